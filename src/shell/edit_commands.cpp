#include "shell/edit_commands.h"

#include <algorithm>

#include "model/arrange_commands.h"
#include "model/object_list.h"
#include "model/undo_snapshot.h"
#include "platform/user.h"
#include "render/view_mapping.h"
#include "shell/editor_state.h"

namespace {

void invalidateDrawingArea(HWND canvas, const RECT& area) {
  RECT client = toClientRect(area);
  InvalidateRect(canvas, &client, TRUE);
}

} // namespace

void undoCommand(HWND canvas) {
  EditorState& s = editorState;
  if (!s.undoList)
    return;
  // Copies that would not be exchanged must never reach the drawing or the
  // selection, so a snapshot that does not pair up goes as a whole.
  if (!snapshotFitsSelection()) {
    discardUndo();
    return;
  }
  RECT a = chainBounds(s.selectionHead), b = chainBounds(s.undoList);
  RECT area = {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
               std::max(a.bottom, b.bottom)};
  s.undoList = swapUndo(s.undoList);
  invalidateDrawingArea(canvas, area);
}

void deleteCommand(HWND canvas) {
  EditorState& s = editorState;
  discardUndo();
  s.isDirty = 1;
  if (s.selectionHead) {
    RECT area = chainBounds(s.selectionHead);
    deleteSelection(s.selectionHead);
    s.selectionHead = s.selectionTail = nullptr;
    invalidateDrawingArea(canvas, area);
  }
  s.mouseState = IDLE;
}
