/*
 * Places an arc, chord or pie on its ellipse. The centre comes from the ellipse box, and each end
 * point is put in a quadrant. updateArcBounds picks the bounds from the two quadrants, and
 * moveArcEnd projects a dragged point onto the ellipse.
 */
#include "model/arc_geometry.h"

#include <algorithm>
#include <cmath>

#include "model/coord.h"

namespace {

Bounds16 box(int l, int t, int r, int b) {
  return {static_cast<int16_t>(l), static_cast<int16_t>(t), static_cast<int16_t>(r),
          static_cast<int16_t>(b)};
}

// Whether an arc that starts and ends in the same quadrant stays inside it
// (its end comes after its start there) rather than running the full circuit.
bool staysInQuadrant(const DrawObject* arc, int quadrant) {
  // In quadrants 1 and 2 the drawing direction runs downward, so an end below the start stays
  // inside; in 3 and 4 it runs upward.
  return quadrant <= 2 ? arc->startY < arc->endY : arc->startY > arc->endY;
}

} // namespace

POINT ellipseCenter(const DrawObject* arc) {
  const Bounds16& e = arc->ellipse;
  // Integer halving: left 10, right 21 gives 5 + 10 = 15.
  return {(e.right - e.left) / 2 + e.left, (e.bottom - e.top) / 2 + e.top};
}

int quadrantOf(POINT center, int x, int y) {
  if (x <= center.x)
    return y <= center.y ? 1 : 2;
  return y > center.y ? 3 : 4;
}

RECT updateArcBounds(DrawObject* arc) {
  const Bounds16 old = arc->bounds;
  const POINT c = ellipseCenter(arc);
  const int L = arc->ellipse.left, T = arc->ellipse.top, R = arc->ellipse.right,
            B = arc->ellipse.bottom;
  const int qs = quadrantOf(c, arc->startX, arc->startY);
  const int qe = quadrantOf(c, arc->endX, arc->endY);

  // Index 0 is unused, so a quadrant number indexes the boxes directly.
  Bounds16 quadrants[5] = {
      {}, box(L, T, c.x, c.y), box(L, c.y, c.x, B), box(c.x, c.y, R, B), box(c.x, T, R, c.y)};
  Bounds16 whole = box(L, T, R, B);
  Bounds16 result = whole;
  // Neighbours are found with qs % 4 + 1, so 4 wraps to 1; any other pair, or a full circuit,
  // keeps the whole ellipse box.
  if (qs == qe) {
    if (staysInQuadrant(arc, qs))
      result = quadrants[qs];
  } else if (qe == qs % 4 + 1) {
    // The arc runs through two neighbouring quadrants.
    const Bounds16& a = quadrants[qs];
    const Bounds16& b = quadrants[qe];
    result = {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
  }
  arc->bounds = result;

  // Widens the area by half the pen width on each side, for example 2 for a pen width of 5.
  const int half = arc->penWidth / 2;
  return {std::min(old.left, result.left) - half, std::min(old.top, result.top) - half,
          std::max(old.right, result.right) + half, std::max(old.bottom, result.bottom) + half};
}

void moveArcEnd(DrawObject* arc, POINT point, int selector) {
  const Bounds16& e = arc->ellipse;
  const float a = (e.right - e.left) / 2.0f;
  const float b = (e.bottom - e.top) / 2.0f;
  const float cx = e.left + a;
  const float cy = e.top + b;
  // A vertical ray gets a huge slope instead of a division by zero. Example: with a = b = 10 and a
  // point on the diagonal (m = 1), u is 200, k is about 0.0707 and dx and dy are about 7.07.
  const float m = point.x == cx ? 1e10f : (point.y - cy) / (point.x - cx);
  const float u = b * b + m * m * a * a;
  const float k = u == 0 ? 1e10f : std::sqrt(1 / u);
  const float dx = a * b * k;
  const float dy = dx * m;
  // The signs come from which side of the centre the point lies.
  const float x = point.x > cx ? cx + std::fabs(dx) : cx - std::fabs(dx);
  const float y = point.y > cy ? cy + std::fabs(dy) : cy - std::fabs(dy);
  // Adding 0.5 before truncCoord rounds the point to the nearest coordinate.
  const auto store = [](float v) { return truncCoord(v + 0.5f); };
  if (selector == 1) {
    arc->startX = store(x);
    arc->startY = store(y);
  } else {
    arc->endX = store(x);
    arc->endY = store(y);
  }
}
