/*
 * Fits objects into new rectangles by rescaling their coordinates. stretchObject maps one object
 * into a dragged box about the old top-left with BoxMap. It hands a group's members to scaleChain,
 * which scales every depth about the old and new centres with CentreMap. Texts change font size
 * through textScaleFactor and are refitted by the caller's fitter. The returned rectangle covers
 * old and new bounds.
 */
#include "model/stretch_geometry.h"

#include <algorithm>
#include <cmath>

#include "model/arc_geometry.h"
#include "model/coord.h"
#include "model/object_list.h"

namespace {

void scaleTextSize(DrawObject* text, float sx, float sy) {
  text->textSize = truncCoord(text->textSize * textScaleFactor(sx, sy) + 0.5f);
}

// Maps coordinates of the old bounds' frame into the new rectangle.
struct BoxMap {
  int oldLeft, oldTop, newLeft, newTop;
  float sx, sy;
  // Example: old left 10, new left 50, sx 2: v = 15 gives (15-10)*2+50 = 60.
  int16_t x(int v) const { return truncCoord((v - oldLeft) * sx + newLeft); }
  int16_t y(int v) const { return truncCoord((v - oldTop) * sy + newTop); }
};

// Maps coordinates about an old centre to a new one; the scaled offset is
// truncated before the new centre is added.
struct CentreMap {
  float ox, oy, nx, ny, sx, sy;
  // Example: ox 100, nx 200, sx 1.5: v = 103 gives an offset of 4.5, truncated to 4, so 204.
  int16_t x(int v) const { return truncCoord(nx + std::trunc((v - ox) * sx)); }
  int16_t y(int v) const { return truncCoord(ny + std::trunc((v - oy) * sy)); }
};

template <typename Map> void mapArc(DrawObject* arc, const Map& m) {
  arc->startX = m.x(arc->startX), arc->startY = m.y(arc->startY);
  arc->endX = m.x(arc->endX), arc->endY = m.y(arc->endY);
  Bounds16& e = arc->ellipse;
  e = {m.x(e.left), m.y(e.top), m.x(e.right), m.y(e.bottom)};
  updateArcBounds(arc);
}

RECT unionWidened(const Bounds16& a, const Bounds16& b, int penWidth) {
  const int half = penWidth / 2;
  return {std::min(a.left, b.left) - half, std::min(a.top, b.top) - half,
          std::max(a.right, b.right) + half, std::max(a.bottom, b.bottom) + half};
}

} // namespace

float textScaleFactor(float sx, float sy) {
  // If the area stays or shrinks (sx*sy <= 1), the larger factor is used, otherwise the smaller:
  // (0.5, 1.5) gives 1.5; (2, 0.75) gives 0.75.
  return sx * sy <= 1 ? std::max(sx, sy) : std::min(sx, sy);
}

RECT stretchObject(DrawObject* obj, POINT p, POINT q, const TextFitter& fitText) {
  const int nl = std::min(p.x, q.x), nr = std::max(p.x, q.x);
  const int nt = std::min(p.y, q.y), nb = std::max(p.y, q.y);
  const Bounds16 old = obj->bounds;
  const int oldWidth = old.right - old.left, oldHeight = old.bottom - old.top;
  // A zero old width or height keeps a scale of 1 instead of dividing by zero. Example: width 20
  // stretched to 60 gives sx 3.
  const float sx = oldWidth ? float(nr - nl) / oldWidth : 1.0f;
  const float sy = oldHeight ? float(nb - nt) / oldHeight : 1.0f;
  const Bounds16 target{clampCoord(nl), clampCoord(nt), clampCoord(nr), clampCoord(nb)};
  int penWidth = obj->penWidth;

  switch (obj->kind) {
  case ABC:
    scaleTextSize(obj, sx, sy);
    if (fitText)
      fitText(obj);
    break;
  case LINE:
    // A line takes the two corners directly as its end points, so p becomes (x1, y1).
    obj->x1 = clampCoord(p.x), obj->y1 = clampCoord(p.y);
    obj->x2 = clampCoord(q.x), obj->y2 = clampCoord(q.y);
    updateLineBounds(obj);
    break;
  case CURVE:
  case SLICE:
  case PIE:
    mapArc(obj, BoxMap{old.left, old.top, nl, nt, sx, sy});
    break;
  case POLY:
  case UNPOLY:
  case SPLINE: {
    const BoxMap map{old.left, old.top, nl, nt, sx, sy};
    for (Point16& pt : obj->pointList())
      pt = {map.x(pt.x), map.y(pt.y)};
    // The points are mapped, but the bounds are set to the target box rather than recomputed from
    // them.
    obj->bounds = target;
    break;
  }
  case GROUP: {
    // Every member at any depth scales about these centres, and the widest member pen replaces the
    // group's own for the repaint margin.
    const float ox = oldWidth / 2.0f + old.left, oy = oldHeight / 2.0f + old.top;
    const float nx = (nr - nl) / 2.0f + nl, ny = (nb - nt) / 2.0f + nt;
    penWidth = scaleChain(obj->child, ox, oy, nx, ny, sx, sy, fitText);
    updateGroupBounds(obj);
    break;
  }
  default: // BOX, CRVBOX, ELLIPSE
    obj->bounds = target;
    break;
  }
  return unionWidened(old, obj->bounds, penWidth);
}

int scaleChain(DrawObject* first, float ox, float oy, float nx, float ny, float sx, float sy,
               const TextFitter& fitText) {
  const CentreMap map{ox, oy, nx, ny, sx, sy};
  // Starts from the first object's pen width, or 0 for an empty chain.
  int widest = first ? first->penWidth : 0;
  for (DrawObject* obj = first; obj; obj = obj->selNext) {
    widest = std::max<int>(widest, obj->penWidth);
    Bounds16& b = obj->bounds;
    switch (obj->kind) {
    case ABC:
      scaleTextSize(obj, sx, sy);
      // Only the anchor moves; the fitter, when given, recomputes the rest of the bounds for the
      // new size.
      b.left = map.x(b.left), b.top = map.y(b.top);
      if (fitText)
        fitText(obj);
      break;
    case LINE:
      obj->x1 = map.x(obj->x1), obj->y1 = map.y(obj->y1);
      obj->x2 = map.x(obj->x2), obj->y2 = map.y(obj->y2);
      updateLineBounds(obj);
      break;
    case CURVE:
    case SLICE:
    case PIE:
      mapArc(obj, map);
      break;
    case POLY:
    case UNPOLY:
    case SPLINE:
      for (Point16& pt : obj->pointList())
        pt = {map.x(pt.x), map.y(pt.y)};
      updatePointBounds(obj);
      break;
    case GROUP:
      widest = std::max(widest, scaleChain(obj->child, ox, oy, nx, ny, sx, sy, fitText));
      updateGroupBounds(obj);
      break;
    default: // BOX, CRVBOX, ELLIPSE
      b = {map.x(b.left), map.y(b.top), map.x(b.right), map.y(b.bottom)};
      break;
    }
  }
  return widest;
}
