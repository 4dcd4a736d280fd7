#include "model/arrange_commands.h"

#include "model/object_list.h"
#include "shell/editor_state.h"

void deleteSelection(DrawObject* first) {
  if (!first || first->kind == LIST_HEAD)
    return;
  for (DrawObject* obj = first; obj; obj = obj->selNext) {
    obj->prev->next = obj->next;
    if (obj->next)
      obj->next->prev = obj->prev;
    else
      editorState.drawingTail = obj->prev;
  }
  freeObjects(first, true, true);
}
