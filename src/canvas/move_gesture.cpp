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

// A completed move of the selection by (dx, dy), dragged or by keys: the undo
// snapshot first (the user may decline to go on without one, and nothing
// moves), the outline erased, the displacement added to the duplicate offset,
// the old and new place repainted; then mouseState from the selection.
void moveSelection(Canvas& c, int dx, int dy) {
  EditingState& s = c.s;
  HWND canvas = c.window;
  if (!takeUndoSnapshotOrAsk(canvas, s.document)) {
    hideOutline(c);
    updateSelectionState(s);
    return;
  }
  hideOutline(c);
  s.document.isDirty = 1;
  RECT before = chainBounds(s.document.selectionHead);
  s.duplicateOffsetX = int16_t(s.duplicateOffsetX + dx);
  s.duplicateOffsetY = int16_t(s.duplicateOffsetY + dy);
  moveObjects(s.document.selectionHead, dx, dy);
  RECT area = toClientRect(s.view, unionOf(before, chainBounds(s.document.selectionHead)));
  InvalidateRect(canvas, &area, TRUE);
  updateSelectionState(s);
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
  Point16 at = outlineTarget(c);
  moveSelection(c, at.x - firstSelected(c)->bounds.left, at.y - firstSelected(c)->bounds.top);
}

void cancelMove(HWND canvas) {
  Canvas& c = canvasOf(canvas);
  hideOutline(c);
  updateSelectionState(c.s);
}

void invertMoveFeedback(HWND canvas) {
  Canvas& c = canvasOf(canvas);
  if (c.gesture.feedbackShown)
    drawOutline(c, c.gesture.feedbackAt);
}

void nudgeSelection(HWND canvas, int dx, int dy) {
  Canvas& c = canvasOf(canvas);
  EditingState& s = c.s;
  if (!s.document.selectionHead)
    return;
  // As a drag cannot take what it holds off the drawing, a nudge stops at its
  // edges; what already lies beyond one is not pushed further out.
  RECT e = selectionExtent(s.document.selectionHead);
  for (const DrawObject* obj = s.document.selectionHead; obj; obj = obj->selNext) {
    RECT o = selectionExtent(obj);
    e = unionOf(e, o);
  }
  const DrawingSettings& d = s.document.settings;
  if (dx < 0)
    dx = std::max<int>(dx, std::min<int>(0, -e.left));
  else
    dx = std::min<int>(dx, std::max<int>(0, d.drawingWidth - 1 - e.right));
  if (dy < 0)
    dy = std::max<int>(dy, std::min<int>(0, -e.top));
  else
    dy = std::min<int>(dy, std::max<int>(0, d.drawingHeight - 1 - e.bottom));
  if (dx == 0 && dy == 0)
    return; // against an edge: nothing to move, nothing to undo
  // A duplicate moved by keys is being placed, as one dragged into place is.
  if (s.duplicateMode == 1)
    s.duplicateMode = 2;
  moveSelection(c, dx, dy);
}
