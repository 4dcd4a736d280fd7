// The creation gestures of the drawing tools: shapes dragged from corner to
// corner (or given by two clicks), polygons clicked point by point, texts
// placed at a point. The window procedure has converted the pointer into
// canvasState before each call.
//
// The rubber band is an inversion from the anchor to the pointer. This file
// remembers where the band on the screen ends, so that it is always erased
// exactly as it was drawn, even when a press or release comes at a place no
// mouse move reported.
#include "canvas/canvas_state.h"
#include "canvas/object_creation.h"
#include "canvas/text_placement.h"
#include "platform/user.h"
#include "render/feedback.h"
#include "shell/editor_state.h"

namespace {

// Where the band from the anchor ends on the screen; the anchor itself when no
// band is shown (a band between equal points draws nothing).
Point16 bandEnd;

int tool() { return editorState.currentTool; }

Point16 anchor() { return {canvasState.anchorX, canvasState.anchorY}; }
Point16 pointer() { return {canvasState.pointerX, canvasState.pointerY}; }

void drawBandTo(HWND canvas, Point16 end) {
  drawBand(canvas, tool(), canvasState.anchorX, canvasState.anchorY, end.x, end.y,
           canvasState.dotPen, canvasState.nullBrush, R2_XORPEN);
}

// Moves the band's end to `end`: erase the old band, draw the new one.
void showBandTo(HWND canvas, Point16 end) {
  if (end == bandEnd)
    return;
  drawBandTo(canvas, bandEnd);
  drawBandTo(canvas, end);
  bandEnd = end;
}

void hideBand(HWND canvas) { showBandTo(canvas, anchor()); }

void setAnchor(Point16 p) {
  canvasState.anchorX = p.x;
  canvasState.anchorY = p.y;
  bandEnd = p;
}

void constrainPointer() {
  if (editorState.constrain)
    constrainPoint(canvasState.anchorX, canvasState.anchorY, canvasState.pointerX,
                   canvasState.pointerY, tool());
}

bool drawsPolygon() { return isPointKind(tool()); }

// The polygon's edges between its collected points, left on the screen as the
// band reached each point; drawn again they go.
void eraseFixedEdges(HWND canvas) {
  const Point16* p = canvasState.newPoints;
  for (int i = 1; i < canvasState.newPointCount; ++i)
    drawBand(canvas, tool(), p[i - 1].x, p[i - 1].y, p[i].x, p[i].y, canvasState.dotPen,
             canvasState.nullBrush, R2_XORPEN);
}

} // namespace

void beginCreation(HWND canvas) {
  if (tool() == ABC) {
    placeText(canvas);
    return;
  }
  if (tool() < LINE || tool() > SPLINE)
    return;
  setAnchor(pointer());
  if (drawsPolygon()) {
    canvasState.newPoints[0] = pointer();
    canvasState.newPointCount = 1;
  }
  editorState.mouseState = CREATING;
}

void addCreationPoint(HWND canvas, WPARAM wParam, LPARAM lParam) {
  if (!drawsPolygon() || canvasState.newPointCount <= 0 ||
      canvasState.newPointCount >= MAX_NEW_POINTS)
    return;
  constrainPointer();
  Point16 p = pointer();
  if (p == canvasState.newPoints[canvasState.newPointCount - 1])
    return;
  // The band up to the press stays as the edge to the new point.
  showBandTo(canvas, p);
  canvasState.newPoints[canvasState.newPointCount++] = p;
  setAnchor(p);
  // The band and the readout start again from the new point.
  SendMessage(canvas, WM_MOUSEMOVE, wParam, lParam);
}

void trackCreation(HWND canvas) {
  constrainPointer();
  showBandTo(canvas, pointer());
}

void releaseCreation(HWND canvas) {
  editorState.isDirty = 1;
  constrainPointer();
  if (drawsPolygon()) {
    showBandTo(canvas, pointer());
    return;
  }
  hideBand(canvas);
  createObject(canvas, canvasState.anchorX, canvasState.anchorY, canvasState.pointerX,
               canvasState.pointerY, 0, nullptr, 0, nullptr);
  // Nothing made (a release at the anchor, or no memory): the band follows the
  // pointer until the next press ends the shape.
  if (editorState.mouseState == CREATING)
    showBandTo(canvas, pointer());
}

void finishPolygon(HWND canvas) {
  if (!drawsPolygon() || editorState.mouseState != CREATING)
    return;
  hideBand(canvas);
  eraseFixedEdges(canvas);
  int count = canvasState.newPointCount;
  const Point16* points = canvasState.newPoints;
  if (count > 0)
    createObject(canvas, points[0].x, points[0].y, points[count - 1].x, points[count - 1].y, count,
                 points, 0, nullptr);
  canvasState.newPointCount = 0;
  if (editorState.mouseState == CREATING)
    editorState.mouseState = IDLE;
}
