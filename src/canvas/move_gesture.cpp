#include "canvas/move_gesture.h"

#include <algorithm>

#include "canvas/canvas_dc.h"
#include "canvas/canvas_state.h"
#include "canvas/selection.h"
#include "dialogs/notices.h"
#include "model/object_list.h"
#include "platform/user.h"
#include "render/feedback.h"
#include "render/view_mapping.h"

namespace {

// The outline on the screen puts the first object's top-left corner at
// feedbackAt. Nothing is drawn at the press (the objects themselves stand
// there), so the release erases exactly what the last move drew.

DrawObject* firstSelected(const Canvas& c) { return c.s.document.selectionHead; }

// The first selected object's top-left corner for the current pointer.
Point16 outlineTarget(const Canvas& c) {
  return {int16_t(c.gesture.pointerX - c.gesture.anchorX),
          int16_t(c.gesture.pointerY - c.gesture.anchorY)};
}

void drawOutline(Canvas& c, Point16 at) {
  CanvasDC dc(c.window, c.s.view);
  if (dc.get())
    drawMoveOutline(dc.get(), firstSelected(c), at.x, at.y, c.gesture.dotPen, c.gesture.nullBrush,
                    R2_XORPEN);
}

void hideOutline(Canvas& c) {
  if (c.gesture.feedbackShown)
    drawOutline(c, c.gesture.feedbackAt);
  c.gesture.feedbackShown = false;
}

RECT unionOf(const RECT& a, const RECT& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

} // namespace

void beginMove(HWND canvas) {
  Canvas& c = canvasOf(canvas);
  const Bounds16& b = firstSelected(c)->bounds;
  c.gesture.anchorX = int16_t(c.gesture.pointerX - b.left);
  c.gesture.anchorY = int16_t(c.gesture.pointerY - b.top);
  c.gesture.feedbackShown = false;
  c.s.mouseState = MOVING;
  c.s.toolCursor = c.s.canvasCursor;
  c.s.canvasCursor = c.gesture.moveCursor;
  SetCursor(c.s.canvasCursor);
}

void trackMove(HWND canvas) {
  Canvas& c = canvasOf(canvas);
  Point16 at = outlineTarget(c);
  if (c.gesture.feedbackShown && at == c.gesture.feedbackAt)
    return;
  if (!c.gesture.feedbackShown)
    UpdateWindow(canvas); // a pending repaint would wipe the outline and leave its erasure behind
  hideOutline(c);
  drawOutline(c, at);
  c.gesture.feedbackShown = true;
  c.gesture.feedbackAt = at;
}

void releaseMove(HWND canvas) {
  Canvas& c = canvasOf(canvas);
  EditingState& s = c.s;
  if (!takeUndoSnapshotOrAsk(canvas, s.document)) {
    hideOutline(c);
    updateSelectionState(s);
    return;
  }
  hideOutline(c);
  s.document.isDirty = 1;
  RECT before = chainBounds(s.document.selectionHead);
  Point16 at = outlineTarget(c);
  int dx = at.x - firstSelected(c)->bounds.left, dy = at.y - firstSelected(c)->bounds.top;
  s.duplicateOffsetX = int16_t(s.duplicateOffsetX + dx);
  s.duplicateOffsetY = int16_t(s.duplicateOffsetY + dy);
  moveObjects(s.document.selectionHead, dx, dy);
  RECT area = toClientRect(s.view, unionOf(before, chainBounds(s.document.selectionHead)));
  InvalidateRect(canvas, &area, TRUE);
  updateSelectionState(s);
}
