// The canvas window procedure and its gesture state machine: every mouse
// message is converted to drawing units (snapped when snapping is on) and
// dispatched on mouseState to selection, moving, creation and the handle
// gestures. Feedback is drawn by inversion on the canvas and erased by drawing
// it again; painting draws the grid, the drawing and the selection marks.
#include "canvas/canvas_window.h"

#include "canvas/area_selection.h"
#include "canvas/canvas_state.h"
#include "canvas/hit_test.h"
#include "canvas/move_gesture.h"
#include "canvas/selection.h"
#include "dialogs/text_entry_dialog.h"
#include "model/undo_snapshot.h"
#include "platform/gdi.h"
#include "platform/gdi_raii.h"
#include "platform/user.h"
#include "render/feedback.h"
#include "render/grid.h"
#include "render/object_renderer.h"
#include "render/view_mapping.h"
#include "shell/editor_state.h"

namespace {

// The readout box's "show this position" command.
constexpr WPARAM COORD_SHOW_POSITION = 101;
// The frame's commands the canvas asks for.
constexpr WPARAM CMD_EDIT_TEXT_OBJECT = 217;
constexpr WPARAM CMD_EDIT_DESCRIPTION = 220;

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
  discardNewText();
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
  if (editorState.selectionHead)
    drawMarks(window, editorState.selectionHead, true, dc);
  EndPaint(window, &paint);
}

// Remembers the pointer as the previous position and converts the message's.
void convertPointer(LPARAM lParam) {
  canvasState.previousX = canvasState.pointerX;
  canvasState.previousY = canvasState.pointerY;
  POINT p = canvasPointerPosition(lParam, editorState.settings.snapToGrid != 0);
  canvasState.pointerX = static_cast<int16_t>(p.x);
  canvasState.pointerY = static_cast<int16_t>(p.y);
}

// A press that ends a gesture whose release was lost (the button went up
// outside the canvas): the canvas gets that release now, at this position.
void pressAsRelease(HWND window, WPARAM wParam, LPARAM lParam) {
  SendMessage(window, WM_LBUTTONUP, wParam, lParam);
}

void pressInIdle(HWND window) {
  if (editorState.currentTool != PTR) {
    beginCreation(window);
    return;
  }
  if (DrawObject* obj = objectAt(canvasState.pressX, canvasState.pressY)) {
    selectOnly(window, obj);
    updateSelectionState();
    return;
  }
  beginAreaSelection(window);
}

// The press decision in a selection; the first rule that applies wins.
void pressInSelection(HWND window, WPARAM wParam) {
  bool shift = (wParam & MK_SHIFT) != 0;
  int x = canvasState.pressX, y = canvasState.pressY;
  if (beginHandleGesture(window)) // vertex, arc end, corner handle
    return;
  if (DrawObject* obj = hitSelection(editorState.selectionHead, x, y, true)) {
    if (shift)
      removeFromSelection(window, obj);
    else
      beginMove(window);
    return;
  }
  if (DrawObject* obj = objectAt(x, y)) {
    if (shift)
      addToSelection(window, obj);
    else
      selectOnly(window, obj);
    return;
  }
  if (!shift)
    emptySelection(window);
  beginAreaSelection(window);
}

// A duplicate just made is being placed when the next press starts a move;
// any other press ends the placement.
void updateDuplicatePlacement(bool startedMove) {
  int16_t& mode = editorState.duplicateMode;
  if (mode == 1)
    mode = startedMove ? 2 : 0;
  else if (mode == 2 && !startedMove)
    mode = 0;
}

void onPress(HWND window, WPARAM wParam, LPARAM lParam) {
  discardUndo();
  convertPointer(lParam);
  POINT raw = canvasPointerPosition(lParam, false);
  canvasState.pressX = static_cast<int16_t>(raw.x);
  canvasState.pressY = static_cast<int16_t>(raw.y);
  int16_t before = editorState.mouseState;
  switch (before) {
  case IDLE:
    pressInIdle(window);
    break;
  case ONE_SELECTED:
  case MANY_SELECTED:
    pressInSelection(window, wParam);
    break;
  case CREATING:
    if (isPointKind(editorState.currentTool))
      addCreationPoint(window, wParam, lParam);
    else
      pressAsRelease(window, wParam, lParam);
    break;
  default: // AREA_SELECT, MOVING and the handle gestures
    pressAsRelease(window, wParam, lParam);
    break;
  }
  updateDuplicatePlacement(before != MOVING && editorState.mouseState == MOVING);
}

void onMove(HWND window, LPARAM lParam) {
  SetCursor(editorState.canvasCursor);
  convertPointer(lParam);
  switch (editorState.mouseState) {
  case AREA_SELECT:
    trackAreaSelection(window, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    break;
  case MOVING:
    trackMove(window);
    break;
  case STRETCHING:
  case VERTEX_DRAG:
  case SPLINE_VERTEX_DRAG:
  case ARC_END_DRAG:
    trackHandleGesture(window);
    break;
  case CREATING:
    trackCreation(window);
    break;
  default:
    break;
  }
  if (editorState.coordBox)
    SendMessage(editorState.coordBox, WM_COMMAND, COORD_SHOW_POSITION,
                MAKELPARAM(canvasState.pointerX, canvasState.pointerY));
}

void onRelease(HWND window, LPARAM lParam) {
  convertPointer(lParam);
  switch (editorState.mouseState) {
  case AREA_SELECT:
    releaseAreaSelection(window);
    break;
  case MOVING:
    releaseMove(window);
    break;
  case STRETCHING:
    releaseHandleGesture(window);
    updateSelectionState();
    break;
  case VERTEX_DRAG:
  case SPLINE_VERTEX_DRAG:
  case ARC_END_DRAG:
    releaseHandleGesture(window);
    editorState.mouseState = ONE_SELECTED;
    break;
  case CREATING:
    releaseCreation(window);
    break;
  default:
    break;
  }
  editorState.canvasCursor = editorState.toolCursor;
  SetCursor(editorState.canvasCursor);
}

// A double click or a right press: the text editor for a selected text on a
// double click, else the description editor for a selection, and the end of
// a polygon being drawn.
void onDoubleClickOrRightPress(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  EditorState& s = editorState;
  HWND frame = GetParent(window);
  if (message == WM_LBUTTONDBLCLK && s.mouseState == ONE_SELECTED && s.selectionHead &&
      s.selectionHead->kind == ABC) {
    SendMessage(frame, WM_COMMAND, CMD_EDIT_TEXT_OBJECT, 0);
    return;
  }
  if (selectionExists())
    SendMessage(frame, WM_COMMAND, CMD_EDIT_DESCRIPTION, 0);
  if (isPointKind(s.currentTool) && s.mouseState == CREATING) {
    // The double click's point came with its first press; a right press brings its own.
    if (message == WM_RBUTTONDOWN)
      SendMessage(window, WM_LBUTTONDOWN, wParam, lParam);
    finishPolygon(window);
  }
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
    onMove(window, lParam);
    return 0;
  case WM_LBUTTONDOWN:
    onPress(window, wParam, lParam);
    return 0;
  case WM_LBUTTONUP:
    onRelease(window, lParam);
    return 0;
  case WM_LBUTTONDBLCLK:
  case WM_RBUTTONDOWN:
    onDoubleClickOrRightPress(window, message, wParam, lParam);
    return 0;
  default:
    return DefWindowProc(window, message, wParam, lParam);
  }
}
