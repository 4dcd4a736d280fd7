// The creation gestures of the drawing tools: shapes dragged from corner to
// corner (or given by two clicks), polygons clicked point by point, texts
// placed at a point. The window procedure has converted the pointer into the
// canvas's gesture state before each call.
//
// The rubber band is an inversion from the anchor to the pointer. The gesture
// state remembers where the band on the screen ends, so that it is always
// erased exactly as it was drawn, even when a press or release comes at a
// place no mouse move reported.
#include "canvas/canvas_dc.h"
#include "canvas/canvas_state.h"
#include "canvas/object_creation.h"
#include "canvas/text_placement.h"
#include "platform/user.h"
#include "render/feedback.h"

namespace {

int tool(const Canvas& c) { return c.s.currentTool; }
Point16 anchor(const Canvas& c) { return {c.gesture.anchorX, c.gesture.anchorY}; }
Point16 pointer(const Canvas& c) { return {c.gesture.pointerX, c.gesture.pointerY}; }

void drawBandBetween(Canvas& c, Point16 from, Point16 to) {
  CanvasDC dc(c.window, c.s.view);
  if (dc.get())
    drawBand(dc.get(), tool(c), from.x, from.y, to.x, to.y, c.gesture.dotPen, c.gesture.nullBrush,
             R2_XORPEN);
}

// Moves the band's end to `end`: erase the old band, draw the new one.
void showBandTo(Canvas& c, Point16 end) {
  if (end == c.gesture.bandEnd)
    return;
  drawBandBetween(c, anchor(c), c.gesture.bandEnd);
  drawBandBetween(c, anchor(c), end);
  c.gesture.bandEnd = end;
}

void hideBand(Canvas& c) { showBandTo(c, anchor(c)); }

void setAnchor(Canvas& c, Point16 p) {
  c.gesture.anchorX = p.x;
  c.gesture.anchorY = p.y;
  c.gesture.bandEnd = p;
}

void constrainPointer(Canvas& c) {
  if (c.s.constrain)
    constrainPoint(c.gesture.anchorX, c.gesture.anchorY, c.gesture.pointerX, c.gesture.pointerY,
                   tool(c));
}

bool drawsPolygon(const Canvas& c) { return isPointKind(tool(c)); }

// The polygon's edges between its collected points, left on the screen as the
// band reached each point; drawn again they go.
void eraseFixedEdges(Canvas& c) {
  const Point16* p = c.gesture.newPoints;
  for (int i = 1; i < c.gesture.newPointCount; ++i)
    drawBandBetween(c, p[i - 1], p[i]);
}

} // namespace

void beginCreation(HWND canvas) {
  Canvas& c = canvasOf(canvas);
  if (tool(c) == ABC) {
    placeText(canvas);
    return;
  }
  if (tool(c) < LINE || tool(c) > SPLINE)
    return;
  c.gesture.dirtyBefore = c.s.document.isDirty;
  setAnchor(c, pointer(c));
  if (drawsPolygon(c)) {
    c.gesture.newPoints[0] = pointer(c);
    c.gesture.newPointCount = 1;
  }
  c.s.mouseState = CREATING;
}

void addCreationPoint(HWND canvas, WPARAM wParam, LPARAM lParam) {
  Canvas& c = canvasOf(canvas);
  CanvasState& g = c.gesture;
  if (!drawsPolygon(c) || g.newPointCount <= 0 || g.newPointCount >= MAX_NEW_POINTS)
    return;
  constrainPointer(c);
  Point16 p = pointer(c);
  if (p == g.newPoints[g.newPointCount - 1])
    return;
  // The band up to the press stays as the edge to the new point.
  showBandTo(c, p);
  g.newPoints[g.newPointCount++] = p;
  setAnchor(c, p);
  // The band and the readout start again from the new point.
  SendMessage(canvas, WM_MOUSEMOVE, wParam, lParam);
}

void trackCreation(HWND canvas) {
  Canvas& c = canvasOf(canvas);
  constrainPointer(c);
  showBandTo(c, pointer(c));
}

void releaseCreation(HWND canvas) {
  Canvas& c = canvasOf(canvas);
  c.s.document.isDirty = 1;
  constrainPointer(c);
  if (drawsPolygon(c)) {
    showBandTo(c, pointer(c));
    return;
  }
  hideBand(c);
  createObject(canvas, c.gesture.anchorX, c.gesture.anchorY, c.gesture.pointerX, c.gesture.pointerY,
               0, nullptr, 0, nullptr);
  // Nothing made (a release at the anchor, or no memory): the band follows the
  // pointer until the next press ends the shape.
  if (c.s.mouseState == CREATING)
    showBandTo(c, pointer(c));
}

void finishPolygon(HWND canvas) {
  Canvas& c = canvasOf(canvas);
  if (!drawsPolygon(c) || c.s.mouseState != CREATING)
    return;
  hideBand(c);
  eraseFixedEdges(c);
  int count = c.gesture.newPointCount;
  const Point16* points = c.gesture.newPoints;
  if (count > 0)
    createObject(canvas, points[0].x, points[0].y, points[count - 1].x, points[count - 1].y, count,
                 points, 0, nullptr);
  c.gesture.newPointCount = 0;
  if (c.s.mouseState == CREATING)
    c.s.mouseState = IDLE;
}

void invertCreationFeedback(HWND canvas) {
  Canvas& c = canvasOf(canvas);
  drawBandBetween(c, anchor(c), c.gesture.bandEnd);
  if (drawsPolygon(c))
    eraseFixedEdges(c);
}

void cancelCreation(HWND canvas) {
  Canvas& c = canvasOf(canvas);
  invertCreationFeedback(canvas);
  c.gesture.bandEnd = anchor(c);
  c.gesture.newPointCount = 0;
  // A release on the way marked the drawing changed; nothing was made after all.
  c.s.document.isDirty = c.gesture.dirtyBefore;
  c.s.mouseState = IDLE;
}
