/*
 * Computes where curved outlines run: arcSweep measures each point's angle on the box's ellipse,
 * scaled by the radii, and cornerRadii halves the corner size, capped at the box.
 */
#include "platform/gdi/figure_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace gdi {

ArcSweep arcSweep(RECT b, POINT start, POINT end) {
  ArcSweep s{};
  s.cx = (b.left + b.right) / 2.0, s.cy = (b.top + b.bottom) / 2.0;
  s.rx = std::max(0.0, (b.right - b.left) / 2.0 - 0.5);
  s.ry = std::max(0.0, (b.bottom - b.top) / 2.0 - 0.5);
  auto angleOf = [&](POINT p) {
    const double u = (p.x - s.cx) / std::max(s.rx, 0.5), v = -(p.y - s.cy) / std::max(s.ry, 0.5);
    return std::atan2(v, u);
  };
  s.a0 = angleOf(start);
  s.a1 = angleOf(end);
  // Equal angles give a whole ellipse: with a1 equal to a0, a1 becomes a0 + 2 pi.
  while (s.a1 <= s.a0 + 1e-12)
    s.a1 += 2 * std::numbers::pi;
  return s;
}

CornerRadii cornerRadii(RECT b, int ellipseWidth, int ellipseHeight) {
  return {std::max(0.0, std::min(std::abs(ellipseWidth), b.right - b.left) / 2.0 - 0.5),
          std::max(0.0, std::min(std::abs(ellipseHeight), b.bottom - b.top) / 2.0 - 0.5)};
}

} // namespace gdi
