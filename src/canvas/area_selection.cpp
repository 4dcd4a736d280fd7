/*
 * Draws the area-selection rectangle with an XOR pen, so drawing the same band twice erases it.
 * bandEnd always records the band now on the screen, so each erase repeats exactly what was drawn.
 * beginAreaSelection anchors the band and captures the mouse. Each move erases the old band,
 * scrolls if the pointer has left the canvas, then draws to the clamped pointer. Release and Esc
 * erase the band and end the capture; release then selects through finishAreaSelection.
 */
#include "canvas/area_selection.h"

#include <algorithm>

#include "canvas/canvas_dc.h"
#include "canvas/canvas_state.h"
#include "canvas/selection.h"
#include "platform/user.h"
#include "render/feedback.h"

namespace {

// R2_XORPEN inverts the pixels, so a second call with the same end restores them.
void drawRectangleTo(Canvas& c, Point16 end) {
  CanvasDC dc(c.window, c.s.view);
  if (dc.get())
    drawBand(dc.get(), BOX, c.gesture.anchorX, c.gesture.anchorY, end.x, end.y,
             c.gesture.dashDotPen, c.gesture.nullBrush, R2_XORPEN);
}

void hideRectangle(Canvas& c) {
  drawRectangleTo(c, c.gesture.bandEnd);
  // After erasing, the band runs from the anchor to itself, so a later hideRectangle draws nothing
  // and erasing twice does no harm.
  c.gesture.bandEnd = {c.gesture.anchorX, c.gesture.anchorY};
}

// Keeps the pointer on the drawing: 0 .. size + `beyond` - 1 on each axis.
void clampPointer(Canvas& c, int beyond) {
  const DrawingSettings& d = c.s.document.settings;
  // For example, with drawingWidth 1000 and beyond 0, x is kept in 0..999; beyond 1 lets it reach
  // 1000.
  c.gesture.pointerX = int16_t(std::clamp<int>(c.gesture.pointerX, 0, d.drawingWidth - 1 + beyond));
  c.gesture.pointerY =
      int16_t(std::clamp<int>(c.gesture.pointerY, 0, d.drawingHeight - 1 + beyond));
}

// One line of scrolling per axis towards a pointer outside the canvas. The
// frame scrolls and repaints the canvas before SendMessage returns.
void scrollTowards(Canvas& c, int deviceX, int deviceY) {
  HWND frame = GetParent(c.window);
  if (!frame)
    return;
  // A pointer past the left or right edge scrolls one line that way; inside the canvas nothing
  // scrolls on that axis.
  if (deviceX < 0)
    SendMessage(frame, WM_HSCROLL, SB_LINEUP, 0);
  else if (deviceX > c.s.view.canvasWidth)
    SendMessage(frame, WM_HSCROLL, SB_LINEDOWN, 0);
  if (deviceY < 0)
    SendMessage(frame, WM_VSCROLL, SB_LINEUP, 0);
  else if (deviceY > c.s.view.canvasHeight)
    SendMessage(frame, WM_VSCROLL, SB_LINEDOWN, 0);
}

} // namespace

void beginAreaSelection(HWND canvas) {
  Canvas& c = canvasOf(canvas);
  c.gesture.anchorX = c.gesture.pointerX;
  c.gesture.anchorY = c.gesture.pointerY;
  c.gesture.bandEnd = {c.gesture.anchorX, c.gesture.anchorY};
  c.s.mouseState = AREA_SELECT;
  SetCapture(canvas);
  // A pending repaint would wipe the rectangle and leave its erasure behind.
  UpdateWindow(canvas);
}

void trackAreaSelection(HWND canvas, int deviceX, int deviceY) {
  Canvas& c = canvasOf(canvas);
  clampPointer(c, 0);
  // The band must come off before the scroll, because the scroll moves the canvas's pixels and
  // would carry the band along with them.
  hideRectangle(c);
  scrollTowards(c, deviceX, deviceY);
  c.gesture.bandEnd = {c.gesture.pointerX, c.gesture.pointerY};
  drawRectangleTo(c, c.gesture.bandEnd);
}

void releaseAreaSelection(HWND canvas) {
  Canvas& c = canvasOf(canvas);
  // The release allows one unit more than tracking, so the final corner may lie on the drawing's
  // far edge.
  clampPointer(c, 1);
  ReleaseCapture();
  hideRectangle(c);
  finishAreaSelection(canvas, c.gesture.anchorX, c.gesture.anchorY, c.gesture.pointerX,
                      c.gesture.pointerY);
}

void cancelAreaSelection(HWND canvas) {
  Canvas& c = canvasOf(canvas);
  ReleaseCapture();
  hideRectangle(c);
  updateSelectionState(c.s);
}

void invertAreaFeedback(HWND canvas) {
  Canvas& c = canvasOf(canvas);
  drawRectangleTo(c, c.gesture.bandEnd);
}
