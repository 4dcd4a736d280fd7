// The canvas window procedure and its gesture state machine: every mouse
// message is converted to drawing units (snapped when snapping is on) and
// dispatched on mouseState to selection, moving, creation and the handle
// gestures. Feedback is drawn by inversion on the canvas and erased by drawing
// it again; painting draws the grid, the drawing and the selection marks.
// The canvas has the keyboard focus: Esc cancels the gesture in progress, the
// arrows move the selection (or scroll), the paging keys scroll and Ctrl+A
// selects everything; the wheel goes on to the frame.
#include "canvas/canvas_window.h"

#include "canvas/area_selection.h"
#include "canvas/canvas_dc.h"
#include "canvas/canvas_state.h"
#include "canvas/hit_test.h"
#include "canvas/move_gesture.h"
#include "canvas/selection.h"
#include "model/undo_snapshot.h"
#include "platform/gdi.h"
#include "platform/user.h"
#include "platform/virtual_keys.h"
#include "render/paint_view.h"
#include "render/view_mapping.h"
#include "resources/coord_box_template.h"
#include "resources/main_menu.h"

namespace {

int snapToStep(int v, int step) { return step > 0 ? (step / 2 + v) / step * step : v; }

// A canvas works on the editing state it is created with; without one it is
// not made.
bool createCanvas(HWND window, const CREATESTRUCT* create) {
  auto* editing = static_cast<EditingState*>(create->lpCreateParams);
  if (!editing)
    return false;
  Canvas& c = attachCanvas(window, *editing);
  EditingState& s = c.s;
  HINSTANCE instance = create->hInstance;
  s.arrowCursor = LoadCursor(nullptr, IDC_ARROW);
  s.crossCursor = LoadCursor(instance, "CROSS_CUR");
  c.gesture.moveCursor = LoadCursor(instance, "MOVE_HAND");
  c.gesture.stretchCursor = LoadCursor(instance, "STRETCH_HAND");
  s.canvasCursor = s.toolCursor = s.arrowCursor;
  SetCursor(s.canvasCursor);
  return true;
}

void paintCanvas(HWND window) {
  const EditingState& s = editingOf(window);
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  paintView(dc, s.document, s.view,
            s.document.settings.showGrid ? GridDots::SHOWN : GridDots::HIDDEN);
  if (s.document.selectionHead) {
    setViewMapping(dc, s.view);
    drawSelectionMarks(dc, s, s.document.selectionHead, MarkScope::WHOLE_CHAIN);
  }
  EndPaint(window, &paint);
}

// Remembers the pointer as the previous position and converts the message's.
void convertPointer(Canvas& c, LPARAM lParam) {
  CanvasState& g = c.gesture;
  g.previousX = g.pointerX;
  g.previousY = g.pointerY;
  POINT p = canvasPointerPosition(c.s, lParam, c.s.document.settings.snapToGrid != 0);
  g.pointerX = static_cast<int16_t>(p.x);
  g.pointerY = static_cast<int16_t>(p.y);
}

// A press that ends a gesture whose release was lost (the button went up
// outside the canvas): the canvas gets that release now, at this position.
void pressAsRelease(HWND window, WPARAM wParam, LPARAM lParam) {
  SendMessage(window, WM_LBUTTONUP, wParam, lParam);
}

void pressInIdle(HWND window, Canvas& c) {
  if (c.s.currentTool != PTR) {
    beginCreation(window);
    return;
  }
  if (DrawObject* obj =
          objectAt(c.s.document, c.gesture.pressX, c.gesture.pressY, c.s.view.zoomFactor)) {
    selectOnly(window, obj);
    updateSelectionState(c.s);
    return;
  }
  beginAreaSelection(window);
}

// The press decision in a selection; the first rule that applies wins.
void pressInSelection(HWND window, Canvas& c, WPARAM wParam) {
  bool shift = (wParam & MK_SHIFT) != 0;
  int x = c.gesture.pressX, y = c.gesture.pressY;
  if (beginHandleGesture(window)) // vertex, arc end, corner handle
    return;
  if (DrawObject* obj = hitSelection(c.s.document.selectionHead, x, y, c.s.view.zoomFactor)) {
    if (shift)
      removeFromSelection(window, obj);
    else
      beginMove(window);
    return;
  }
  if (DrawObject* obj = objectAt(c.s.document, x, y, c.s.view.zoomFactor)) {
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
void updateDuplicatePlacement(EditingState& s, bool startedMove) {
  int16_t& mode = s.duplicateMode;
  if (mode == 1)
    mode = startedMove ? 2 : 0;
  else if (mode == 2 && !startedMove)
    mode = 0;
}

void onPress(HWND window, WPARAM wParam, LPARAM lParam) {
  Canvas& c = canvasOf(window);
  discardUndo(c.s.document);
  convertPointer(c, lParam);
  POINT raw = canvasPointerPosition(c.s, lParam, false);
  c.gesture.pressX = static_cast<int16_t>(raw.x);
  c.gesture.pressY = static_cast<int16_t>(raw.y);
  int16_t before = c.s.mouseState;
  switch (before) {
  case IDLE:
    pressInIdle(window, c);
    break;
  case ONE_SELECTED:
  case MANY_SELECTED:
    pressInSelection(window, c, wParam);
    break;
  case CREATING:
    if (isPointKind(c.s.currentTool))
      addCreationPoint(window, wParam, lParam);
    else
      pressAsRelease(window, wParam, lParam);
    break;
  default: // AREA_SELECT, MOVING and the handle gestures
    pressAsRelease(window, wParam, lParam);
    break;
  }
  updateDuplicatePlacement(c.s, before != MOVING && c.s.mouseState == MOVING);
  checkDocumentLinks(c.s.document);
}

void onMove(HWND window, LPARAM lParam) {
  Canvas& c = canvasOf(window);
  SetCursor(c.s.canvasCursor);
  convertPointer(c, lParam);
  switch (c.s.mouseState) {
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
  if (c.s.coordBox)
    SendMessage(c.s.coordBox, WM_COMMAND, COORD_SHOW_POSITION,
                MAKELPARAM(c.gesture.pointerX, c.gesture.pointerY));
}

void onRelease(HWND window, LPARAM lParam) {
  Canvas& c = canvasOf(window);
  convertPointer(c, lParam);
  switch (c.s.mouseState) {
  case AREA_SELECT:
    releaseAreaSelection(window);
    break;
  case MOVING:
    releaseMove(window);
    break;
  case STRETCHING:
    releaseHandleGesture(window);
    updateSelectionState(c.s);
    break;
  case VERTEX_DRAG:
  case SPLINE_VERTEX_DRAG:
  case ARC_END_DRAG:
    releaseHandleGesture(window);
    c.s.mouseState = ONE_SELECTED;
    break;
  case CREATING:
    releaseCreation(window);
    break;
  default:
    break;
  }
  c.s.canvasCursor = c.s.toolCursor;
  SetCursor(c.s.canvasCursor);
  checkDocumentLinks(c.s.document);
}

// A double click or a right press: the text editor for a selected text on a
// double click, else the description editor for a selection, and the end of
// a polygon being drawn.
void onDoubleClickOrRightPress(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  EditingState& s = editingOf(window);
  HWND frame = GetParent(window);
  if (message == WM_LBUTTONDBLCLK && s.mouseState == ONE_SELECTED && s.document.selectionHead &&
      s.document.selectionHead->kind == ABC) {
    SendMessage(frame, WM_COMMAND, CMD_EDIT_TEXT, 0);
    return;
  }
  if (selectionExists(s))
    SendMessage(frame, WM_COMMAND, CMD_EDIT_DESCRIPTION, 0);
  if (isPointKind(s.currentTool) && s.mouseState == CREATING) {
    // The double click's point came with its first press; a right press brings its own.
    if (message == WM_RBUTTONDOWN)
      SendMessage(window, WM_LBUTTONDOWN, wParam, lParam);
    finishPolygon(window);
  }
}

bool gestureRuns(const EditingState& s) { return s.mouseState != IDLE && !selectionExists(s); }

// Draws the feedback of the gesture in progress once more: erases it, or after
// a scroll shows it again where it belongs.
void invertGestureFeedback(HWND window) {
  switch (editingOf(window).mouseState) {
  case AREA_SELECT:
    invertAreaFeedback(window);
    break;
  case MOVING:
    invertMoveFeedback(window);
    break;
  case STRETCHING:
  case VERTEX_DRAG:
  case SPLINE_VERTEX_DRAG:
  case ARC_END_DRAG:
    invertHandleFeedback(window);
    break;
  case CREATING:
    invertCreationFeedback(window);
    break;
  default:
    break;
  }
}

// Esc: the gesture in progress ends as if it had never begun. The feedback goes,
// the drawing and the undo snapshot stay as they are, the capture ends, and the
// state is what a click would leave.
void cancelGesture(HWND window) {
  EditingState& s = editingOf(window);
  switch (s.mouseState) {
  case AREA_SELECT:
    cancelAreaSelection(window);
    break;
  case MOVING:
    cancelMove(window);
    break;
  case STRETCHING:
  case VERTEX_DRAG:
  case SPLINE_VERTEX_DRAG:
  case ARC_END_DRAG:
    cancelHandleGesture(window);
    break;
  case CREATING:
    cancelCreation(window);
    break;
  default:
    return;
  }
  if (GetCapture() == window)
    ReleaseCapture();
  s.canvasCursor = s.toolCursor;
  SetCursor(s.canvasCursor);
}

// Asks the frame to scroll. The frame scrolls the canvas's pixels, so the
// feedback of a gesture in progress is taken off first and drawn again after.
void scrollBy(HWND window, UINT message, int code) {
  HWND frame = GetParent(window);
  if (!frame)
    return;
  const bool gesture = gestureRuns(editingOf(window));
  if (gesture)
    invertGestureFeedback(window);
  SendMessage(frame, message, static_cast<WPARAM>(code), 0);
  if (gesture)
    invertGestureFeedback(window);
}

bool keyHeld(int virtualKey) { return GetKeyState(virtualKey) < 0; }

// The arrow keys move the selection by a drawing unit, with Shift by the minor
// grid spacing; without a selection they scroll by a line.
void arrowKey(HWND window, int dx, int dy) {
  EditingState& s = editingOf(window);
  if (selectionExists(s)) {
    const DrawingSettings& d = s.document.settings;
    const bool byGrid = keyHeld(VK_SHIFT);
    nudgeSelection(window, dx * (byGrid ? d.minorGridX : 1), dy * (byGrid ? d.minorGridY : 1));
    checkDocumentLinks(s.document);
  } else if (s.mouseState == IDLE) {
    scrollBy(window, dx ? WM_HSCROLL : WM_VSCROLL, dx + dy < 0 ? SB_LINEUP : SB_LINEDOWN);
  }
}

void onKeyDown(HWND window, WPARAM key) {
  const bool shift = keyHeld(VK_SHIFT), control = keyHeld(VK_CONTROL);
  switch (key) {
  case VK_ESCAPE:
    cancelGesture(window);
    checkDocumentLinks(editingOf(window).document);
    break;
  case VK_LEFT:
    arrowKey(window, -1, 0);
    break;
  case VK_RIGHT:
    arrowKey(window, 1, 0);
    break;
  case VK_UP:
    arrowKey(window, 0, -1);
    break;
  case VK_DOWN:
    arrowKey(window, 0, 1);
    break;
  case VK_PRIOR:
  case VK_NEXT:
    scrollBy(window, shift ? WM_HSCROLL : WM_VSCROLL, key == VK_PRIOR ? SB_PAGEUP : SB_PAGEDOWN);
    break;
  case VK_HOME:
  case VK_END:
    scrollBy(window, WM_VSCROLL, key == VK_HOME ? SB_TOP : SB_BOTTOM);
    if (control)
      scrollBy(window, WM_HSCROLL, key == VK_HOME ? SB_LEFT : SB_RIGHT);
    break;
  default:
    break;
  }
}

constexpr WPARAM CTRL_A = 1; // the character Ctrl+A types

void onChar(HWND window, WPARAM character) {
  EditingState& s = editingOf(window);
  if (character == CTRL_A && !gestureRuns(s)) {
    selectEverything(window);
    checkDocumentLinks(s.document);
  }
}

// The wheel goes on to the frame, which scrolls or zooms; a gesture's feedback
// is taken off while the canvas's pixels move.
LRESULT onWheel(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const bool gesture = gestureRuns(editingOf(window));
  if (gesture)
    invertGestureFeedback(window);
  LRESULT result = DefWindowProc(window, message, wParam, lParam);
  if (gesture)
    invertGestureFeedback(window);
  return result;
}

} // namespace

POINT canvasPointerPosition(const EditingState& s, LPARAM lParam, bool snap) {
  POINT p = toDrawingPoint(s.view, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  if (snap) {
    p.x = snapToStep(p.x, s.document.settings.minorGridX);
    p.y = snapToStep(p.y, s.document.settings.minorGridY);
  }
  return p;
}

LRESULT CALLBACK PAPERWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_CREATE:
    return createCanvas(window, reinterpret_cast<const CREATESTRUCT*>(lParam)) ? 0 : -1;
  case WM_DESTROY:
    detachCanvas(window);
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
  case WM_KEYDOWN:
    onKeyDown(window, wParam);
    return 0;
  case WM_CHAR:
    onChar(window, wParam);
    return 0;
  case WM_MOUSEWHEEL:
  case WM_MOUSEHWHEEL:
    return onWheel(window, message, wParam, lParam);
  default:
    return DefWindowProc(window, message, wParam, lParam);
  }
}
