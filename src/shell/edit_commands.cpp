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
  RECT client = toClientRect(editorState.view, area);
  InvalidateRect(canvas, &client, TRUE);
}

} // namespace

void undoCommand(HWND canvas) {
  EditorState& s = editorState;
  if (!s.document.undoList)
    return;
  // Copies that would not be exchanged must never reach the drawing or the
  // selection, so a snapshot that does not pair up goes as a whole.
  if (!snapshotFitsSelection(s.document)) {
    discardUndo(s.document);
    return;
  }
  RECT a = chainBounds(s.document.selectionHead), b = chainBounds(s.document.undoList);
  RECT area = {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
               std::max(a.bottom, b.bottom)};
  s.document.undoList = swapUndo(s.document, s.document.undoList);
  invalidateDrawingArea(canvas, area);
}

void deleteCommand(HWND canvas) {
  EditorState& s = editorState;
  discardUndo(s.document);
  s.document.isDirty = 1;
  if (s.document.selectionHead) {
    RECT area = chainBounds(s.document.selectionHead);
    deleteSelection(s.document);
    invalidateDrawingArea(canvas, area);
  }
  s.mouseState = IDLE;
}
