#include "canvas/stretching.h"

#include <algorithm>
#include <cstdlib>

#include "canvas/canvas_state.h"
#include "canvas/hit_test.h"
#include "canvas/selection.h"
#include "model/arc_geometry.h"
#include "model/coord.h"
#include "model/object_list.h"
#include "model/stretch_geometry.h"
#include "model/undo_snapshot.h"
#include "platform/user.h"
#include "render/feedback.h"
#include "render/text_font.h"
#include "render/view_mapping.h"
#include "shell/editor_state.h"

namespace {

// The pointer position the feedback on the screen was drawn for. Nothing is
// drawn at the press (the object itself stands there); the first move draws
// the feedback and each later one moves it, so the release erases exactly
// what is shown.
bool feedbackShown = false;
Point16 feedbackPointer;

// The window a stretched text is measured on.
HWND measuringCanvas = nullptr;

void fitCanvasText(DrawObject* text) { fitTextBounds(measuringCanvas, text); }

// The object being reshaped: the first selected one, owned by the drawing list.
DrawObject* target() { return editorState.selectionHead; }

Point16 pointer() { return {canvasState.pointerX, canvasState.pointerY}; }

void setPointer(Point16 p) {
  canvasState.pointerX = p.x;
  canvasState.pointerY = p.y;
}

void drawLine(HWND canvas, Point16 from, Point16 to) {
  drawBand(canvas, LINE, from.x, from.y, to.x, to.y, canvasState.dashDotPen, canvasState.nullBrush,
           R2_XORPEN);
}

// The arc as it would be with its dragged end at `p`, on its unchanged ellipse.
void drawArcEndFeedback(HWND canvas, const DrawObject* arc, Point16 p) {
  POINT start{arc->startX, arc->startY}, end{arc->endX, arc->endY};
  (canvasState.hitPart == 1 ? start : end) = POINT{p.x, p.y};
  drawArcBand(canvas, arc->kind, toRect(arc->ellipse), start, end, canvasState.dotPen,
              canvasState.nullBrush, R2_XORPEN);
}

// The feedback of the current gesture for the pointer at `p`.
void drawFeedback(HWND canvas, Point16 p) {
  const DrawObject* obj = target();
  const Point16* points = obj->points();
  switch (editorState.mouseState) {
  case STRETCHING:
    drawStretchOutline(canvas, obj, POINT{canvasState.anchorX, canvasState.anchorY},
                       POINT{p.x, p.y}, canvasState.dotPen, canvasState.nullBrush, R2_XORPEN);
    break;
  case VERTEX_DRAG:
    drawLine(canvas, points[canvasState.prevVertex], p);
    drawLine(canvas, p, points[canvasState.nextVertex]);
    break;
  case SPLINE_VERTEX_DRAG:
    drawLine(canvas, points[canvasState.hitPart], p);
    break;
  case ARC_END_DRAG:
    drawArcEndFeedback(canvas, obj, p);
    break;
  default:
    break;
  }
}

void showFeedback(HWND canvas, Point16 p) {
  if (feedbackShown && p == feedbackPointer)
    return;
  if (feedbackShown)
    drawFeedback(canvas, feedbackPointer);
  drawFeedback(canvas, p);
  feedbackShown = true;
  feedbackPointer = p;
}

void hideFeedback(HWND canvas) {
  if (feedbackShown)
    drawFeedback(canvas, feedbackPointer);
  feedbackShown = false;
}

void enterGesture(int state, Point16 handle) {
  editorState.mouseState = static_cast<int16_t>(state);
  setPointer(handle);
  feedbackShown = false;
  editorState.toolCursor = editorState.canvasCursor;
  editorState.canvasCursor = canvasState.stretchCursor;
  SetCursor(editorState.canvasCursor);
}

void beginVertexDrag(const DrawObject* obj, int vertex) {
  int last = obj->pointCount - 1;
  canvasState.hitPart = static_cast<int16_t>(vertex);
  // Neighbours are cyclic, for an open polyline too.
  canvasState.prevVertex = static_cast<int16_t>(vertex == 0 ? last : vertex - 1);
  canvasState.nextVertex = static_cast<int16_t>(vertex == last ? 0 : vertex + 1);
  enterGesture(obj->kind == SPLINE ? SPLINE_VERTEX_DRAG : VERTEX_DRAG, obj->points()[vertex]);
}

void beginArcEndDrag(const DrawObject* arc, int end) {
  canvasState.hitPart = static_cast<int16_t>(end);
  Point16 p = end == 1 ? Point16{arc->startX, arc->startY} : Point16{arc->endX, arc->endY};
  enterGesture(ARC_END_DRAG, p);
}

// The dragged handle k (1 top-left, 2 bottom-left, 3 bottom-right, 4 top-right)
// becomes the pointer, the opposite corner the anchor.
void beginStretch(const DrawObject* obj, int handle) {
  Bounds16 b = handleBox(obj);
  bool left = handle == 1 || handle == 2, top = handle == 1 || handle == 4;
  canvasState.hitPart = static_cast<int16_t>(handle);
  canvasState.anchorX = left ? b.right : b.left;
  canvasState.anchorY = top ? b.bottom : b.top;
  enterGesture(STRETCHING, Point16{left ? b.left : b.right, top ? b.top : b.bottom});
}

void constrainStretchPointer() {
  if (editorState.constrain)
    constrainStretch(canvasState.anchorX, canvasState.anchorY, canvasState.pointerX,
                     canvasState.pointerY, target());
}

void repaint(HWND canvas, const RECT& drawingArea) {
  RECT client = toClientRect(drawingArea);
  InvalidateRect(canvas, &client, TRUE);
}

void releaseStretch(HWND canvas) {
  constrainStretchPointer();
  if (!takeUndoSnapshot()) {
    hideFeedback(canvas);
    return;
  }
  editorState.isDirty = 1;
  hideFeedback(canvas);
  measuringCanvas = canvas;
  RECT area = stretchObject(target(), POINT{canvasState.anchorX, canvasState.anchorY},
                            POINT{canvasState.pointerX, canvasState.pointerY}, fitCanvasText);
  repaint(canvas, area);
}

void releaseVertexDrag(HWND canvas) {
  if (!takeUndoSnapshot()) {
    hideFeedback(canvas);
    return;
  }
  editorState.isDirty = 1;
  hideFeedback(canvas);
  DrawObject* obj = target();
  Bounds16 b = obj->bounds;
  Point16 p = pointer();
  // The whole pen width: the old and new joins of a wide pen stick out.
  int w = obj->penWidth;
  RECT area{std::min<int>(b.left, p.x) - w, std::min<int>(b.top, p.y) - w,
            std::max<int>(b.right, p.x) + w, std::max<int>(b.bottom, p.y) + w};
  obj->points()[canvasState.hitPart] = p;
  updatePointBounds(obj);
  repaint(canvas, area);
}

void releaseArcEndDrag(HWND canvas) {
  if (!takeUndoSnapshot()) {
    hideFeedback(canvas);
    return;
  }
  editorState.isDirty = 1;
  hideFeedback(canvas);
  DrawObject* arc = target();
  moveArcEnd(arc, POINT{canvasState.pointerX, canvasState.pointerY}, canvasState.hitPart);
  repaint(canvas, updateArcBounds(arc));
}

} // namespace

Bounds16 handleBox(const DrawObject* obj) {
  Bounds16 b = obj->bounds;
  if (obj->kind == LINE)
    b = {std::min(obj->x1, obj->x2), std::min(obj->y1, obj->y2), std::max(obj->x1, obj->x2),
         std::max(obj->y1, obj->y2)};
  return b;
}

void constrainStretch(int anchorX, int anchorY, int16_t& px, int16_t& py, const DrawObject* obj) {
  if (obj->kind == LINE) {
    constrainPoint(anchorX, anchorY, px, py, LINE);
    return;
  }
  float w = float(obj->bounds.right - obj->bounds.left);
  float h = float(obj->bounds.bottom - obj->bounds.top);
  if (w == 0 && h == 0)
    return;
  float rx = w != 0 ? float(std::abs(px - anchorX)) / w : 1e10f;
  float ry = h != 0 ? float(std::abs(py - anchorY)) / h : 1e10f;
  // A zero side follows the other one and so stays zero.
  if (h == 0 || (w != 0 && rx >= ry))
    py = truncCoord(py > anchorY ? float(anchorY) + rx * h : float(anchorY) - rx * h);
  else
    px = truncCoord(px > anchorX ? float(anchorX) + ry * w : float(anchorX) - ry * w);
}

bool beginHandleGesture(HWND) {
  const DrawObject* obj = target();
  if (!obj)
    return false;
  int x = canvasState.pressX, y = canvasState.pressY;
  bool single = editorState.mouseState == ONE_SELECTED;
  if (single && editorState.editPoly && isPointKind(obj->kind)) {
    if (int vertex = vertexAt(obj, x, y); vertex >= 0) {
      beginVertexDrag(obj, vertex);
      return true;
    }
  }
  if (single && editorState.extendCurve && isArcKind(obj->kind)) {
    if (int end = arcEndAt(obj, x, y)) {
      beginArcEndDrag(obj, end);
      return true;
    }
  }
  if (int handle = handleAt(obj, x, y)) {
    beginStretch(obj, handle);
    return true;
  }
  return false;
}

void trackHandleGesture(HWND canvas) {
  if (editorState.mouseState == STRETCHING)
    constrainStretchPointer();
  showFeedback(canvas, pointer());
}

void releaseHandleGesture(HWND canvas) {
  switch (editorState.mouseState) {
  case STRETCHING:
    releaseStretch(canvas);
    updateSelectionState();
    break;
  case VERTEX_DRAG:
  case SPLINE_VERTEX_DRAG:
    releaseVertexDrag(canvas);
    editorState.mouseState = ONE_SELECTED;
    break;
  case ARC_END_DRAG:
    releaseArcEndDrag(canvas);
    editorState.mouseState = ONE_SELECTED;
    break;
  default:
    break;
  }
}
