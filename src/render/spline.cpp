#include "render/spline.h"

#include <algorithm>
#include <array>

namespace {

// One coordinate of a span's cubic, as integer coefficients of
// (c3 t^3 + c2 t^2 + c1 t + c0) / 6.
struct Cubic {
  float c3, c2, c1, c0;
};

// Computed in int rather than 16 bits: the products of far-off coordinates
// would wrap and throw the curve across the drawing.
Cubic spanCubic(int k0, int k1, int k2, int k3) {
  return {float(-k0 + 3 * k1 - 3 * k2 + k3), float(3 * k0 - 6 * k1 + 3 * k2),
          float(-3 * k0 + 3 * k2), float(k0 + 4 * k1 + k2)};
}

int evaluate(const Cubic& c, float t, float t2, float t3) {
  float sum = c.c3 * t3 + c.c2 * t2 + c.c1 * t + c.c0;
  return static_cast<int>(static_cast<float>(sum / 6.0));
}

} // namespace

std::vector<POINT> splineVertices(const Point16* points, int count) {
  std::vector<POINT> out;
  if (count < 2)
    return out;
  out.reserve(1 + SPLINE_STEPS * static_cast<size_t>(count));
  out.push_back({points[0].x, points[0].y});
  // The control polygon with both ends tripled: index k of it is point k - 2,
  // clamped to the real points. Span j (1..count) uses polygon points j..j+3;
  // span 0 (the tripled first point) is the straight start at points[0].
  auto control = [&](int k) { return points[std::clamp(k - 2, 0, count - 1)]; };
  for (int j = 1; j <= count; ++j) {
    std::array<Point16, 4> k{control(j), control(j + 1), control(j + 2), control(j + 3)};
    Cubic cx = spanCubic(k[0].x, k[1].x, k[2].x, k[3].x);
    Cubic cy = spanCubic(k[0].y, k[1].y, k[2].y, k[3].y);
    // t is stepped in single precision like the samples themselves; the span
    // ends before t = 1, which is the next span's t = 0.
    float t = 0.0f;
    for (int step = 0; step < SPLINE_STEPS; ++step, t += 0.1f) {
      float t2 = t * t;
      float t3 = t2 * t;
      out.push_back({evaluate(cx, t, t2, t3), evaluate(cy, t, t2, t3)});
    }
  }
  return out;
}

void drawSpline(HDC dc, const Point16* points, int count) {
  std::vector<POINT> vertices = splineVertices(points, count);
  if (vertices.empty())
    return;
  MoveTo(dc, vertices[0].x, vertices[0].y);
  for (size_t i = 1; i < vertices.size(); ++i)
    LineTo(dc, vertices[i].x, vertices[i].y);
}
