#include "model/undo_snapshot.h"

#include "model/object_list.h"

namespace {
int chainLength(const DrawObject* first) {
  int n = 0;
  for (; first; first = first->selNext)
    ++n;
  return n;
}
} // namespace

bool takeUndoSnapshot(Document& doc) {
  discardUndo(doc);
  doc.undoList = copySelectionChain(doc.selectionHead);
  return doc.undoList || !doc.selectionHead;
}

DrawObject* swapUndo(Document& doc, DrawObject* snapshot) {
  DrawObject* oldHead = doc.selectionHead;
  doc.selectionHead = snapshot;
  DrawObject* q = oldHead;
  DrawObject* p = snapshot;
  while (q && p) {
    // The copy takes the selected object's place; the object goes to the copy's
    // place in the detached chain, which keeps only its selNext order.
    DrawObject* copyPrev = p->prev;
    DrawObject* copyNext = p->next;
    replaceInDrawing(doc, q, p);
    q->prev = copyPrev;
    q->next = copyNext;
    if (copyPrev)
      copyPrev->next = q;
    if (copyNext)
      copyNext->prev = q;
    if (!q->selNext)
      doc.selectionTail = p;
    q = q->selNext;
    p = p->selNext;
  }
  return oldHead;
}

bool snapshotFitsSelection(const Document& doc) {
  return doc.undoList && doc.selectionHead &&
         chainLength(doc.undoList) == chainLength(doc.selectionHead);
}

void discardUndo(Document& doc) {
  freeObjects(doc.undoList, Links::SEL_NEXT);
  doc.undoList = nullptr;
}
