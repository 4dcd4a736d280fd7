#include "model/undo_snapshot.h"

#include <utility>

#include "model/object_list.h"
#include "platform/message_box.h"
#include "shell/editor_state.h"

namespace {
int chainLength(const DrawObject* first) {
  int n = 0;
  for (; first; first = first->selNext)
    ++n;
  return n;
}
} // namespace

bool takeUndoSnapshot() {
  discardUndo();
  editorState.undoList = copySelectionChain(editorState.selectionHead);
  if (editorState.undoList || !editorState.selectionHead)
    return true;
  return MessageBox(nullptr, "Insufficient Memory for Undo, make changes anyway?", "QUILLORA",
                    MB_YESNO | MB_ICONQUESTION) == IDYES;
}

DrawObject* swapUndo(DrawObject* snapshot) {
  EditorState& s = editorState;
  DrawObject* oldHead = s.selectionHead;
  s.selectionHead = snapshot;
  DrawObject* q = oldHead;
  DrawObject* p = snapshot;
  while (q && p) {
    q->prev->next = p;
    if (p->prev)
      p->prev->next = q;
    std::swap(q->prev, p->prev);

    if (q->next)
      q->next->prev = p;
    else
      s.drawingTail = p;
    if (p->next)
      p->next->prev = q;
    std::swap(q->next, p->next);

    if (!q->selNext)
      s.selectionTail = p;
    q = q->selNext;
    p = p->selNext;
  }
  return oldHead;
}

bool snapshotFitsSelection() {
  return editorState.undoList && editorState.selectionHead &&
         chainLength(editorState.undoList) == chainLength(editorState.selectionHead);
}

void discardUndo() {
  freeObjects(editorState.undoList, true, true);
  editorState.undoList = nullptr;
}
