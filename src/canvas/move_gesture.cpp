#include "canvas/move_gesture.h"

#include <algorithm>

#include "canvas/canvas_state.h"
#include "canvas/selection.h"
#include "model/object_list.h"
#include "model/undo_snapshot.h"
#include "platform/user.h"
#include "render/feedback.h"
#include "render/view_mapping.h"
#include "shell/editor_state.h"

namespace {

// Where the outline on the screen puts the first object's top-left corner.
// Nothing is drawn at the press (the objects themselves stand there), so the
// release erases exactly what the last move drew.
bool outlineShown = false;
Point16 outlineAt;

DrawObject* firstSelected() { return editorState.selectionHead; }

// The first selected object's top-left corner for the current pointer.
Point16 outlineTarget() {
  return {int16_t(canvasState.pointerX - canvasState.anchorX),
          int16_t(canvasState.pointerY - canvasState.anchorY)};
}

void drawOutline(HWND canvas, Point16 at) {
  drawMoveOutline(canvas, firstSelected(), at.x, at.y, canvasState.dotPen, canvasState.nullBrush,
                  R2_XORPEN);
}

void hideOutline(HWND canvas) {
  if (outlineShown)
    drawOutline(canvas, outlineAt);
  outlineShown = false;
}

RECT unionOf(const RECT& a, const RECT& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

} // namespace

void beginMove(HWND) {
  const Bounds16& b = firstSelected()->bounds;
  canvasState.anchorX = int16_t(canvasState.pointerX - b.left);
  canvasState.anchorY = int16_t(canvasState.pointerY - b.top);
  outlineShown = false;
  editorState.mouseState = MOVING;
  editorState.toolCursor = editorState.canvasCursor;
  editorState.canvasCursor = canvasState.moveCursor;
  SetCursor(editorState.canvasCursor);
}

void trackMove(HWND canvas) {
  Point16 at = outlineTarget();
  if (outlineShown && at == outlineAt)
    return;
  if (!outlineShown)
    UpdateWindow(canvas); // a pending repaint would wipe the outline and leave its erasure behind
  hideOutline(canvas);
  drawOutline(canvas, at);
  outlineShown = true;
  outlineAt = at;
}

void releaseMove(HWND canvas) {
  EditorState& s = editorState;
  if (!takeUndoSnapshot()) {
    hideOutline(canvas);
    updateSelectionState();
    return;
  }
  hideOutline(canvas);
  s.isDirty = 1;
  RECT before = chainBounds(s.selectionHead);
  Point16 at = outlineTarget();
  int dx = at.x - firstSelected()->bounds.left, dy = at.y - firstSelected()->bounds.top;
  s.duplicateOffsetX = int16_t(s.duplicateOffsetX + dx);
  s.duplicateOffsetY = int16_t(s.duplicateOffsetY + dy);
  moveObjects(s.selectionHead, dx, dy);
  RECT area = toClientRect(unionOf(before, chainBounds(s.selectionHead)));
  InvalidateRect(canvas, &area, TRUE);
  updateSelectionState();
}
