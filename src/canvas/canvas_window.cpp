#include "canvas/canvas_window.h"

#include "canvas/canvas_state.h"
#include "platform/gdi.h"
#include "platform/gdi_raii.h"
#include "platform/user.h"
#include "render/grid.h"
#include "render/object_renderer.h"
#include "render/view_mapping.h"
#include "shell/editor_state.h"

namespace {

// The readout box's "show this position" command.
constexpr WPARAM COORD_SHOW_POSITION = 101;

int snapToStep(int v, int step) { return step > 0 ? (step / 2 + v) / step * step : v; }

void createCanvas(HWND, const CREATESTRUCT* create) {
  HINSTANCE instance = create->hInstance;
  editorState.arrowCursor = LoadCursor(nullptr, IDC_ARROW);
  editorState.crossCursor = LoadCursor(instance, "CROSS_CUR");
  canvasState.moveCursor = LoadCursor(instance, "MOVE_HAND");
  canvasState.stretchCursor = LoadCursor(instance, "STRETCH_HAND");
  editorState.canvasCursor = editorState.toolCursor = editorState.arrowCursor;
  SetCursor(editorState.canvasCursor);
  canvasState.newPointCount = 0;
  canvasState.nullBrush = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  canvasState.dotPen = CreatePen(PS_DOT, 0, RGB(0, 0, 0));
  canvasState.dashDotPen = CreatePen(PS_DASHDOT, 0, RGB(0, 0, 0));
}

void destroyCanvas() {
  DeleteObject(canvasState.dotPen);
  DeleteObject(canvasState.dashDotPen);
  canvasState.dotPen = canvasState.dashDotPen = nullptr;
}

void paintCanvas(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  setViewMapping(dc);
  if (editorState.settings.showGrid)
    drawGrid(dc);
  if (editorState.drawingHead) {
    SavedDC saved(dc);
    drawObjects(window, editorState.drawingHead, true, false, true, dc);
  }
  // FIXME: the selection marks of the whole selection chain (drawMarks into `dc`)
  // join here with the selection code.
  EndPaint(window, &paint);
}

void trackPointer(LPARAM lParam) {
  SetCursor(editorState.canvasCursor);
  canvasState.previousX = canvasState.pointerX;
  canvasState.previousY = canvasState.pointerY;
  POINT p = canvasPointerPosition(lParam, editorState.settings.snapToGrid != 0);
  canvasState.pointerX = static_cast<int16_t>(p.x);
  canvasState.pointerY = static_cast<int16_t>(p.y);
  // FIXME: the gesture feedback of the current mouseState goes here.
  if (editorState.coordBox)
    SendMessage(editorState.coordBox, WM_COMMAND, COORD_SHOW_POSITION,
                MAKELPARAM(canvasState.pointerX, canvasState.pointerY));
}

} // namespace

POINT canvasPointerPosition(LPARAM lParam, bool snap) {
  POINT p = toDrawingPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  if (snap) {
    p.x = snapToStep(p.x, editorState.settings.minorGridX);
    p.y = snapToStep(p.y, editorState.settings.minorGridY);
  }
  return p;
}

LRESULT CALLBACK PAPERWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_CREATE:
    createCanvas(window, reinterpret_cast<const CREATESTRUCT*>(lParam));
    return 0;
  case WM_DESTROY:
    destroyCanvas();
    return 0;
  case WM_PAINT:
    paintCanvas(window);
    return 0;
  case WM_MOUSEMOVE:
    trackPointer(lParam);
    return 0;
  default:
    return DefWindowProc(window, message, wParam, lParam);
  }
}
