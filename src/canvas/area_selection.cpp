#include "canvas/area_selection.h"

#include <algorithm>

#include "canvas/canvas_state.h"
#include "canvas/selection.h"
#include "platform/user.h"
#include "render/feedback.h"
#include "shell/editor_state.h"

namespace {

// Where the rectangle on the screen ends; the anchor when none is shown (a
// band between equal points draws nothing).
Point16 bandEnd;

void drawRectangleTo(HWND canvas, Point16 end) {
  drawBand(canvas, BOX, canvasState.anchorX, canvasState.anchorY, end.x, end.y,
           canvasState.dashDotPen, canvasState.nullBrush, R2_XORPEN);
}

void hideRectangle(HWND canvas) {
  drawRectangleTo(canvas, bandEnd);
  bandEnd = {canvasState.anchorX, canvasState.anchorY};
}

// Keeps the pointer on the drawing: 0 .. size + `beyond` - 1 on each axis.
void clampPointer(int beyond) {
  const DrawingSettings& d = editorState.settings;
  canvasState.pointerX =
      int16_t(std::clamp<int>(canvasState.pointerX, 0, d.drawingWidth - 1 + beyond));
  canvasState.pointerY =
      int16_t(std::clamp<int>(canvasState.pointerY, 0, d.drawingHeight - 1 + beyond));
}

// One line of scrolling per axis towards a pointer outside the canvas. The
// frame scrolls and repaints the canvas before SendMessage returns.
void scrollTowards(HWND canvas, int deviceX, int deviceY) {
  HWND frame = GetParent(canvas);
  if (!frame)
    return;
  if (deviceX < 0)
    SendMessage(frame, WM_HSCROLL, SB_LINEUP, 0);
  else if (deviceX > editorState.canvasWidth)
    SendMessage(frame, WM_HSCROLL, SB_LINEDOWN, 0);
  if (deviceY < 0)
    SendMessage(frame, WM_VSCROLL, SB_LINEUP, 0);
  else if (deviceY > editorState.canvasHeight)
    SendMessage(frame, WM_VSCROLL, SB_LINEDOWN, 0);
}

} // namespace

void beginAreaSelection(HWND canvas) {
  canvasState.anchorX = canvasState.pointerX;
  canvasState.anchorY = canvasState.pointerY;
  bandEnd = {canvasState.anchorX, canvasState.anchorY};
  editorState.mouseState = AREA_SELECT;
  SetCapture(canvas);
  // A pending repaint would wipe the rectangle and leave its erasure behind.
  UpdateWindow(canvas);
}

void trackAreaSelection(HWND canvas, int deviceX, int deviceY) {
  clampPointer(0);
  hideRectangle(canvas);
  scrollTowards(canvas, deviceX, deviceY);
  bandEnd = {canvasState.pointerX, canvasState.pointerY};
  drawRectangleTo(canvas, bandEnd);
}

void releaseAreaSelection(HWND canvas) {
  clampPointer(1);
  ReleaseCapture();
  hideRectangle(canvas);
  finishAreaSelection(canvas, canvasState.anchorX, canvasState.anchorY, canvasState.pointerX,
                      canvasState.pointerY);
}
