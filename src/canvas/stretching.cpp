#include "canvas/stretching.h"

#include <algorithm>
#include <cstdlib>

#include "canvas/canvas_dc.h"
#include "canvas/canvas_state.h"
#include "canvas/hit_test.h"
#include "canvas/selection.h"
#include "dialogs/notices.h"
#include "model/arc_geometry.h"
#include "model/coord.h"
#include "model/object_list.h"
#include "model/stretch_geometry.h"
#include "platform/user.h"
#include "render/feedback.h"
#include "render/text_font.h"
#include "render/view_mapping.h"

namespace {

// The feedback on the screen was drawn for the pointer at feedbackAt. Nothing
// is drawn at the press (the object itself stands there); the first move draws
// the feedback and each later one moves it, so the release erases exactly
// what is shown.

// A stretched text is measured unmapped, one drawing unit to the pixel.
void fitStretchedText(DrawObject* text) { fitTextBounds(nullptr, text); }

// The object being reshaped: the first selected one, owned by the drawing list.
DrawObject* target(const Canvas& c) { return c.s.document.selectionHead; }

Point16 pointer(const Canvas& c) { return {c.gesture.pointerX, c.gesture.pointerY}; }

void setPointer(Canvas& c, Point16 p) {
  c.gesture.pointerX = p.x;
  c.gesture.pointerY = p.y;
}

void drawLine(HDC dc, const CanvasState& g, Point16 from, Point16 to) {
  drawBand(dc, LINE, from.x, from.y, to.x, to.y, g.dashDotPen, g.nullBrush, R2_XORPEN);
}

// The arc as it would be with its dragged end at `p`, on its unchanged ellipse.
void drawArcEndFeedback(HDC dc, const CanvasState& g, const DrawObject* arc, Point16 p) {
  POINT start{arc->startX, arc->startY}, end{arc->endX, arc->endY};
  (g.hitPart == 1 ? start : end) = POINT{p.x, p.y};
  drawArcBand(dc, arc->kind, toRect(arc->ellipse), start, end, g.dotPen, g.nullBrush, R2_XORPEN);
}

// The feedback of the current gesture for the pointer at `p`.
void drawFeedback(Canvas& c, Point16 p) {
  CanvasDC canvasDC(c.window, c.s.view);
  HDC dc = canvasDC.get();
  if (!dc)
    return;
  const CanvasState& g = c.gesture;
  const DrawObject* obj = target(c);
  const Point16* points = obj->points();
  switch (c.s.mouseState) {
  case STRETCHING:
    drawStretchOutline(dc, obj, POINT{g.anchorX, g.anchorY}, POINT{p.x, p.y}, g.dotPen, g.nullBrush,
                       R2_XORPEN);
    break;
  case VERTEX_DRAG:
    drawLine(dc, g, points[g.prevVertex], p);
    drawLine(dc, g, p, points[g.nextVertex]);
    break;
  case SPLINE_VERTEX_DRAG:
    drawLine(dc, g, points[g.hitPart], p);
    break;
  case ARC_END_DRAG:
    drawArcEndFeedback(dc, g, obj, p);
    break;
  default:
    break;
  }
}

void showFeedback(Canvas& c, Point16 p) {
  CanvasState& g = c.gesture;
  if (g.feedbackShown && p == g.feedbackAt)
    return;
  if (g.feedbackShown)
    drawFeedback(c, g.feedbackAt);
  drawFeedback(c, p);
  g.feedbackShown = true;
  g.feedbackAt = p;
}

void hideFeedback(Canvas& c) {
  if (c.gesture.feedbackShown)
    drawFeedback(c, c.gesture.feedbackAt);
  c.gesture.feedbackShown = false;
}

void enterGesture(Canvas& c, int state, Point16 handle) {
  c.s.mouseState = static_cast<int16_t>(state);
  setPointer(c, handle);
  c.gesture.feedbackShown = false;
  c.s.toolCursor = c.s.canvasCursor;
  c.s.canvasCursor = c.gesture.stretchCursor;
  SetCursor(c.s.canvasCursor);
}

void beginVertexDrag(Canvas& c, const DrawObject* obj, int vertex) {
  int last = obj->pointCount - 1;
  c.gesture.hitPart = static_cast<int16_t>(vertex);
  // Neighbours are cyclic, for an open polyline too.
  c.gesture.prevVertex = static_cast<int16_t>(vertex == 0 ? last : vertex - 1);
  c.gesture.nextVertex = static_cast<int16_t>(vertex == last ? 0 : vertex + 1);
  enterGesture(c, obj->kind == SPLINE ? SPLINE_VERTEX_DRAG : VERTEX_DRAG, obj->points()[vertex]);
}

void beginArcEndDrag(Canvas& c, const DrawObject* arc, int end) {
  c.gesture.hitPart = static_cast<int16_t>(end);
  Point16 p = end == 1 ? Point16{arc->startX, arc->startY} : Point16{arc->endX, arc->endY};
  enterGesture(c, ARC_END_DRAG, p);
}

// The dragged handle k (1 top-left, 2 bottom-left, 3 bottom-right, 4 top-right)
// becomes the pointer, the opposite corner the anchor.
void beginStretch(Canvas& c, const DrawObject* obj, int handle) {
  Bounds16 b = handleBox(obj);
  bool left = handle == 1 || handle == 2, top = handle == 1 || handle == 4;
  c.gesture.hitPart = static_cast<int16_t>(handle);
  c.gesture.anchorX = left ? b.right : b.left;
  c.gesture.anchorY = top ? b.bottom : b.top;
  enterGesture(c, STRETCHING, Point16{left ? b.left : b.right, top ? b.top : b.bottom});
}

void constrainStretchPointer(Canvas& c) {
  if (c.s.constrain)
    constrainStretch(c.gesture.anchorX, c.gesture.anchorY, c.gesture.pointerX, c.gesture.pointerY,
                     target(c));
}

void repaint(Canvas& c, const RECT& drawingArea) {
  RECT client = toClientRect(c.s.view, drawingArea);
  InvalidateRect(c.window, &client, TRUE);
}

// Takes the undo snapshot (or the user's leave to go on without one) and
// erases the feedback. False when the change is abandoned.
bool prepareChange(Canvas& c) {
  if (!takeUndoSnapshotOrAsk(c.window, c.s.document)) {
    hideFeedback(c);
    return false;
  }
  c.s.document.isDirty = 1;
  hideFeedback(c);
  return true;
}

void releaseStretch(Canvas& c) {
  constrainStretchPointer(c);
  if (!prepareChange(c))
    return;
  RECT area = stretchObject(target(c), POINT{c.gesture.anchorX, c.gesture.anchorY},
                            POINT{c.gesture.pointerX, c.gesture.pointerY}, fitStretchedText);
  repaint(c, area);
}

void releaseVertexDrag(Canvas& c) {
  if (!prepareChange(c))
    return;
  DrawObject* obj = target(c);
  Bounds16 b = obj->bounds;
  Point16 p = pointer(c);
  // The whole pen width: the old and new joins of a wide pen stick out.
  int w = obj->penWidth;
  RECT area{std::min<int>(b.left, p.x) - w, std::min<int>(b.top, p.y) - w,
            std::max<int>(b.right, p.x) + w, std::max<int>(b.bottom, p.y) + w};
  obj->points()[c.gesture.hitPart] = p;
  updatePointBounds(obj);
  repaint(c, area);
}

void releaseArcEndDrag(Canvas& c) {
  if (!prepareChange(c))
    return;
  DrawObject* arc = target(c);
  moveArcEnd(arc, POINT{c.gesture.pointerX, c.gesture.pointerY}, c.gesture.hitPart);
  repaint(c, updateArcBounds(arc));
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

bool beginHandleGesture(HWND canvas) {
  Canvas& c = canvasOf(canvas);
  const DrawObject* obj = target(c);
  if (!obj)
    return false;
  int x = c.gesture.pressX, y = c.gesture.pressY, zoom = c.s.view.zoomFactor;
  bool single = c.s.mouseState == ONE_SELECTED;
  if (single && c.s.editPoly && isPointKind(obj->kind)) {
    if (int vertex = vertexAt(obj, x, y, zoom); vertex >= 0) {
      beginVertexDrag(c, obj, vertex);
      return true;
    }
  }
  if (single && c.s.extendCurve && isArcKind(obj->kind)) {
    if (int end = arcEndAt(obj, x, y, zoom)) {
      beginArcEndDrag(c, obj, end);
      return true;
    }
  }
  if (int handle = handleAt(obj, x, y, zoom)) {
    beginStretch(c, obj, handle);
    return true;
  }
  return false;
}

void trackHandleGesture(HWND canvas) {
  Canvas& c = canvasOf(canvas);
  if (c.s.mouseState == STRETCHING)
    constrainStretchPointer(c);
  showFeedback(c, pointer(c));
}

void releaseHandleGesture(HWND canvas) {
  Canvas& c = canvasOf(canvas);
  switch (c.s.mouseState) {
  case STRETCHING:
    releaseStretch(c);
    updateSelectionState(c.s);
    break;
  case VERTEX_DRAG:
  case SPLINE_VERTEX_DRAG:
    releaseVertexDrag(c);
    c.s.mouseState = ONE_SELECTED;
    break;
  case ARC_END_DRAG:
    releaseArcEndDrag(c);
    c.s.mouseState = ONE_SELECTED;
    break;
  default:
    break;
  }
}

void cancelHandleGesture(HWND canvas) {
  Canvas& c = canvasOf(canvas);
  hideFeedback(c);
  updateSelectionState(c.s);
}

void invertHandleFeedback(HWND canvas) {
  Canvas& c = canvasOf(canvas);
  if (c.gesture.feedbackShown)
    drawFeedback(c, c.gesture.feedbackAt);
}
