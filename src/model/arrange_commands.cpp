#include "model/arrange_commands.h"

#include "model/object_list.h"

void deleteSelection(Document& doc) {
  DrawObject* first = doc.selectionHead;
  if (!first || first->kind == LIST_HEAD)
    return;
  for (DrawObject* obj = first; obj; obj = obj->selNext)
    unlinkFromDrawing(doc, obj);
  freeObjects(first, Links::SEL_NEXT);
  doc.selectionHead = doc.selectionTail = nullptr;
}
