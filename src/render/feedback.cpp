/*
 * Draws selection marks under R2_NOT, and bands and outlines with the caller's pen, brush and
 * raster operation, which a BandTools scope holds. Marks walk one object or the selNext chain,
 * picking vertex, arc-end, line-end or corner marks, and can be culled to a rectangle. Bands turn
 * a drag's two points into a figure by kind, and move and stretch outlines reuse that with an
 * offset or a fixed anchor.
 */
#include "render/feedback.h"

#include <algorithm>

#include "platform/gdi.h"
#include "platform/gdi_raii.h"

namespace {

// Selects the band's pen, brush and raster operation for the scope.
class BandTools {
public:
  // SetROP2 returns the mode it replaced, and the destructor body puts it back before the members
  // are destroyed in reverse order.
  BandTools(HDC dc, HPEN pen, HBRUSH brush, int rop)
      : dc_(dc), pen_(dc, pen), brush_(dc, brush), rop_(SetROP2(dc, rop)) {}
  ~BandTools() { SetROP2(dc_, rop_); }
  BandTools(const BandTools&) = delete;
  BandTools& operator=(const BandTools&) = delete;

private:
  HDC dc_;
  SelectedObject pen_, brush_;
  int rop_;
};

// Where the marks go: their half size, and the area outside which a mark is
// skipped (null: none is).
struct MarkTarget {
  HDC dc;
  int h;
  const RECT* within;
};

void markAt(const MarkTarget& t, int x, int y) {
  const int h = t.h;
  const RECT* w = t.within;
  // The mark spans x-h to x+h, and it is skipped only when that whole square lies beyond one edge
  // of the area.
  if (w && (x + h < w->left || x - h > w->right || y + h < w->top || y - h > w->bottom))
    return;
  // Rectangle leaves out its right and bottom edges, so the +1 gives 2h+1 pixels centred on the
  // point: h 4 at x 10 covers 6 to 14.
  Rectangle(t.dc, x - h, y - h, x + h + 1, y + h + 1);
}

void drawObjectMarks(const MarkTarget& t, const DrawObject* obj, MarkStyle style) {
  if (style.vertices && isPointKind(obj->kind)) {
    // Coincident vertices are not merged: their two inversions cancel.
    for (const Point16& p : obj->pointList())
      markAt(t, p.x, p.y);
    return;
  }
  if (style.arcEnds && isArcKind(obj->kind)) {
    markAt(t, obj->startX, obj->startY);
    // An end on the start is marked once, because a second inversion would erase the first.
    if (obj->endX != obj->startX || obj->endY != obj->startY)
      markAt(t, obj->endX, obj->endY);
    return;
  }
  if (obj->kind == LINE) {
    markAt(t, obj->x1, obj->y1);
    if (obj->x2 != obj->x1 || obj->y2 != obj->y1)
      markAt(t, obj->x2, obj->y2);
    return;
  }
  // Corners in the order top-left, bottom-left, bottom-right, top-right, each
  // once: a flat or empty box must not invert a corner twice.
  const Bounds16& b = obj->bounds;
  const POINT corners[4] = {
      {b.left, b.top}, {b.left, b.bottom}, {b.right, b.bottom}, {b.right, b.top}};
  // In a flat box with top equal to bottom, bottom-left repeats top-left and top-right repeats
  // bottom-right, so it gets two marks.
  for (int i = 0; i < 4; ++i) {
    bool seen = false;
    for (int j = 0; j < i; ++j)
      seen = seen || (corners[j].x == corners[i].x && corners[j].y == corners[i].y);
    if (!seen)
      markAt(t, corners[i].x, corners[i].y);
  }
}

// The ellipse rectangle of which the drag rectangle is the quarter that runs
// counter-clockwise from (x1, y1) to the opposite corner.
RECT quarterEllipse(int x1, int y1, int left, int top, int right, int bottom) {
  // With left 0, top 0, right 10, bottom 10 and (x1, y1) at (0, 0), the ellipse is {0, -10, 20,
  // 10}, centred at (10, 0), and the drag rectangle is its lower-left quarter.
  bool atLeft = x1 == left, atTop = y1 == top;
  if (atLeft && atTop)
    return {left, 2 * top - bottom, 2 * right - left, bottom};
  if (atLeft)
    return {2 * left - right, 2 * top - bottom, right, bottom};
  if (atTop)
    return {left, top, 2 * right - left, 2 * bottom - top};
  return {2 * left - right, top, right, 2 * bottom - top};
}

void arcFigure(HDC dc, int kind, const RECT& e, int xs, int ys, int xe, int ye) {
  if (kind == CURVE)
    Arc(dc, e.left, e.top, e.right + 1, e.bottom + 1, xs, ys, xe, ye);
  else if (kind == SLICE)
    Chord(dc, e.left, e.top, e.right + 1, e.bottom + 1, xs, ys, xe, ye);
  else if (kind == PIE)
    Pie(dc, e.left, e.top, e.right + 1, e.bottom + 1, xs, ys, xe, ye);
}

void bandFigure(HDC dc, int kind, int x1, int y1, int x2, int y2) {
  if (x1 == x2 && y1 == y2)
    return;
  int left = std::min(x1, x2), top = std::min(y1, y2);
  int right = std::max(x1, x2) + 1, bottom = std::max(y1, y2) + 1;
  switch (kind) {
  case LINE:
  case POLY:
  case UNPOLY:
  case SPLINE:
    MoveTo(dc, x1, y1);
    LineTo(dc, x2, y2);
    break;
  case BOX:
    Rectangle(dc, left, top, right, bottom);
    break;
  case CRVBOX: {
    // The corner is a quarter of the longer side: 40 wide by 20 high gives 10.
    int r = std::max((right - left) / 4, (bottom - top) / 4);
    RoundRect(dc, left, top, right, bottom, r, r);
    break;
  }
  case ELLIPSE:
    Ellipse(dc, left, top, right, bottom);
    break;
  case CURVE:
  case SLICE:
  case PIE:
    arcFigure(dc, kind, quarterEllipse(x1, y1, left, top, right, bottom), x1, y1, x2, y2);
    break;
  default:
    break;
  }
}

// Arcs move their stored ellipse and ends. Any kind not listed, BOX included, is outlined as its
// bounds box.
void outlineOf(HDC dc, const DrawObject* obj, int dx, int dy) {
  const Bounds16& b = obj->bounds;
  switch (obj->kind) {
  case CRVBOX:
  case ELLIPSE:
    bandFigure(dc, obj->kind, b.left + dx, b.top + dy, b.right + dx, b.bottom + dy);
    break;
  case LINE:
    bandFigure(dc, LINE, obj->x1 + dx, obj->y1 + dy, obj->x2 + dx, obj->y2 + dy);
    break;
  case CURVE:
  case SLICE:
  case PIE: {
    const Bounds16& e = obj->ellipse;
    RECT moved = {e.left + dx, e.top + dy, e.right + dx, e.bottom + dy};
    arcFigure(dc, obj->kind, moved, obj->startX + dx, obj->startY + dy, obj->endX + dx,
              obj->endY + dy);
    break;
  }
  default:
    bandFigure(dc, BOX, b.left + dx, b.top + dy, b.right + dx, b.bottom + dy);
    break;
  }
}

// Only lines, rounded boxes and ellipses keep their figure while stretched; every other kind shows
// a box.
int stretchKind(int kind) { return kind == LINE || kind == CRVBOX || kind == ELLIPSE ? kind : BOX; }

} // namespace

// A usable factor of 2 gives 4. The floor of 1 keeps a mark visible once 8 divides to 0.
int markHalfSize(int zoomFactor) { return std::max(8 / usableZoomFactor(zoomFactor), 1); }

void drawMarks(HDC dc, const DrawObject* first, MarkScope scope, MarkStyle style, int zoomFactor,
               const RECT* within) {
  int rop = SetROP2(dc, R2_NOT);
  const MarkTarget target{dc, markHalfSize(zoomFactor), within};
  // For ONE_OBJECT the step yields null, so the loop ends after the first object.
  for (const DrawObject* obj = first; obj;
       obj = scope == MarkScope::WHOLE_CHAIN ? obj->selNext : nullptr)
    drawObjectMarks(target, obj, style);
  SetROP2(dc, rop);
}

void drawBand(HDC dc, int kind, int x1, int y1, int x2, int y2, HPEN pen, HBRUSH brush, int rop) {
  BandTools tools(dc, pen, brush, rop);
  bandFigure(dc, kind, x1, y1, x2, y2);
}

void drawArcBand(HDC dc, int kind, const RECT& ellipse, POINT start, POINT end, HPEN pen,
                 HBRUSH brush, int rop) {
  BandTools tools(dc, pen, brush, rop);
  arcFigure(dc, kind, ellipse, start.x, start.y, end.x, end.y);
}

void drawMoveOutline(HDC dc, const DrawObject* first, int x, int y, HPEN pen, HBRUSH brush,
                     int rop) {
  if (!first)
    return;
  BandTools tools(dc, pen, brush, rop);
  // Every object shifts by the same offset, which keeps their layout: a first object at (10, 20)
  // and a pointer at (15, 30) give dx 5, dy 10.
  int dx = x - first->bounds.left, dy = y - first->bounds.top;
  for (const DrawObject* obj = first; obj; obj = obj->selNext)
    outlineOf(dc, obj, dx, dy);
}

void drawStretchOutline(HDC dc, const DrawObject* obj, POINT anchor, POINT pointer, HPEN pen,
                        HBRUSH brush, int rop) {
  drawBand(dc, stretchKind(obj->kind), anchor.x, anchor.y, pointer.x, pointer.y, pen, brush, rop);
}
