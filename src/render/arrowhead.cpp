/*
 * Places an arrowhead's barbs by turning the line's direction, the angle from tail to tip, and
 * stepping a fixed length from the tip; drawArrowhead draws the result open or filled.
 */
#include "render/arrowhead.h"

#include <cmath>

namespace {

constexpr double BARB1 = 2.6703537559; // 153 degrees
constexpr double BARB2 = 3.6128315521; // 207 degrees
constexpr double BACK = 3.141592654;
constexpr double NOTCH = 0.65; // the back point's share of the length

// Rounds half away from zero.
int roundAway(double v) { return v > 0 ? static_cast<int>(v + 0.5) : -static_cast<int>(0.5 - v); }

POINT offset(POINT tip, double length, double angle) {
  return {tip.x + roundAway(length * std::cos(angle)), tip.y + roundAway(length * std::sin(angle))};
}

} // namespace

ArrowheadShape arrowheadShape(POINT tip, POINT tail, int style) {
  ArrowheadShape shape;
  if (style < 0 || style >= ARROW_STYLE_COUNT)
    return shape;
  double length = style < 3 ? 12.0 : 24.0;
  double theta = (tip == tail) ? 0.0 : std::atan2(double(tip.y - tail.y), double(tip.x - tail.x));
  // With tip (100, 0), tail (0, 0) and length 12, theta is 0 and the barbs land at (89, 5) and
  // (89, -5).
  shape.points[0] = offset(tip, length, theta + BARB1);
  shape.points[1] = tip;
  shape.points[2] = offset(tip, length, theta + BARB2);
  shape.count = 3;
  int form = style % 3; // 0 open V, 1 triangle, 2 notched
  // Style 2 at length 12 adds (92, 0), 7.8 rounded away to 8 behind the tip, which closes the
  // polygon between the barbs.
  if (form == 2)
    shape.points[shape.count++] = offset(tip, NOTCH * length, theta + BACK);
  shape.filled = form != 0;
  return shape;
}

void drawArrowhead(HDC dc, POINT tip, POINT tail, int style) {
  ArrowheadShape shape = arrowheadShape(tip, tail, style);
  if (shape.count == 0)
    return;
  if (shape.filled)
    Polygon(dc, shape.points, shape.count);
  else
    Polyline(dc, shape.points, shape.count);
}
