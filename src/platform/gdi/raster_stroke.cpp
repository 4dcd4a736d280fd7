#include "platform/gdi/raster_stroke.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/gdi/figure_geometry.h"
#include "platform/gdi/span_region.h"

namespace gdi {

void markThinPolyline(CoverageMask& mask, const POINT* points, int count, bool closed,
                      const DevicePen& pen, bool opaqueGaps, long* stylePosition) {
  long pos = stylePosition ? *stylePosition : 0;
  auto plot = [&](int x, int y) { markPenPixel(mask, pen, opaqueGaps, pos++, x, y); };
  for (int i = 0; i + 1 < count; ++i)
    bresenham(points[i], points[i + 1], false, plot);
  if (closed && count > 1)
    bresenham(points[count - 1], points[0], false, plot);
  if (stylePosition)
    *stylePosition = pos;
}

namespace {

struct Range {
  double lo = -1e300, hi = 1e300;
  bool empty() const { return lo > hi; }
};

// Keeps pixels whose centres lie on the pen's edge mathematically.
constexpr double kCapsuleTolerance = 1e-7;

// The px with lo <= coef*px + constant <= hi.
Range linearRange(double coef, double constant, double lo, double hi) {
  Range r;
  if (std::abs(coef) < 1e-12) {
    if (constant < lo - 1e-9 || constant > hi + 1e-9)
      r.lo = 1, r.hi = 0;
    return r;
  }
  double a = (lo - constant) / coef, b = (hi - constant) / coef;
  if (a > b)
    std::swap(a, b);
  r.lo = a;
  r.hi = b;
  return r;
}

Range discRow(double cx, double cy, double radius, double py) {
  const double dy = py - cy;
  const double q = radius * radius - dy * dy;
  if (q < -1e-9)
    return {1, 0};
  const double h = std::sqrt(std::max(0.0, q));
  return {cx - h, cx + h};
}

// One segment of a wide path, with what its rows share worked out once.
struct Capsule {
  PathPoint a, b;
  double radius; // the pen's half width with the tolerance
  double dx, dy, len2, len;
  Capsule(PathPoint from, PathPoint to, double r)
      : a(from), b(to), radius(r), dx(to.x - from.x), dy(to.y - from.y), len2(dx * dx + dy * dy),
        len(len2 > 1e-9 ? std::sqrt(len2) : 0) {}
  // The band between the end discs along row py; empty for segments shorter than
  // that, which their end discs cover.
  Range bandRow(double py) const {
    if (len2 <= 1e-9)
      return {1, 0};
    // cross(d, P - A) = dx*(py - ay) - dy*(px - ax), within +-radius*len
    const Range across = linearRange(-dy, dx * (py - a.y) + dy * a.x, -radius * len, radius * len);
    // dot(d, P - A) = dx*(px - ax) + dy*(py - ay), within [0, len2]
    const Range along = linearRange(dx, dy * (py - a.y) - dx * a.x, 0, len2);
    return {std::max(across.lo, along.lo), std::min(across.hi, along.hi)};
  }
};

// The hull of the non-empty ranges among the three (a capsule's row is one interval).
Range unite(Range first, Range second, Range third) {
  Range out{1, 0};
  for (const Range& r : {first, second, third}) {
    if (r.empty())
      continue;
    out = out.empty() ? r : Range{std::min(out.lo, r.lo), std::max(out.hi, r.hi)};
  }
  return out;
}

// A wide path's pen spans gathered row by row over its segments. Neighbouring
// segments cover mostly the same pixels of a row, so a span that meets the row's
// gathered one joins it; only a span apart from it has the gathered one marked.
// Marking is idempotent, so the pixels come out the same, each marked about once.
class RowSpans {
public:
  explicit RowSpans(CoverageMask& mask) : mask_(mask), top_(mask.area().top) {
    pending_.assign(static_cast<size_t>(std::max(0, mask.area().bottom - top_)), Span{1, 0});
  }
  RowSpans(const RowSpans&) = delete;
  RowSpans& operator=(const RowSpans&) = delete;

  // Marks what is still gathered; call once, after the last add().
  void finish() {
    for (size_t i = 0; i < pending_.size(); ++i)
      markPending(top_ + static_cast<int>(i));
  }

  void add(int y, int x0, int x1) {
    Span& p = pending_[y - top_];
    if (p.x0 <= p.x1 && x0 <= p.x1 + 1 && x1 >= p.x0 - 1) {
      p = {std::min(p.x0, x0), std::max(p.x1, x1)};
      return;
    }
    markPending(y);
    p = {x0, x1};
  }

private:
  void markPending(int y) {
    const Span& p = pending_[y - top_];
    if (p.x0 <= p.x1)
      mask_.markSpan(y, p.x0, p.x1, kPen);
  }
  CoverageMask& mask_;
  int top_;
  // One wide path at a time: the storage is reused.
  static thread_local std::vector<Span> pending_;
};

thread_local std::vector<Span> RowSpans::pending_;

// Every pixel whose centre lies within the radius of the segment: its two end discs
// and the band between them, row by row.
void markCapsule(RowSpans& spans, const RECT& area, const Capsule& c, double halfWidth) {
  // Rows whose centres lie half a pixel or more beyond the pen's reach hold nothing,
  // also in floating point.
  const int y0 =
      std::max(area.top, static_cast<int>(std::floor(std::min(c.a.y, c.b.y) - halfWidth)));
  const int y1 = std::min(area.bottom - 1,
                          static_cast<int>(std::ceil(std::max(c.a.y, c.b.y) + halfWidth)) - 1);
  for (int y = y0; y <= y1; ++y) {
    const double py = y + 0.5;
    const Range r = unite(discRow(c.a.x, c.a.y, c.radius, py), discRow(c.b.x, c.b.y, c.radius, py),
                          c.bandRow(py));
    if (r.empty())
      continue;
    // The range lies about the segment, well inside the int range: rounded through
    // int conversions rather than the generic (slower) ceil and floor.
    const int lo = ceilToInt(r.lo - 0.5), hi = floorToInt(r.hi - 0.5);
    if (hi < area.left || lo >= area.right)
      continue;
    spans.add(y, std::max(lo, static_cast<int>(area.left)),
              std::min(hi, static_cast<int>(area.right) - 1));
  }
}

} // namespace

void markWidePath(CoverageMask& mask, const std::vector<PathPoint>& path, bool closed, int width) {
  if (path.empty() || mask.isEmpty())
    return;
  const double halfWidth = width / 2.0;
  const double shift = (width % 2 == 0) ? -0.5 : 0.0;
  auto at = [&](size_t i) { return PathPoint{path[i].x + shift, path[i].y + shift}; };
  RowSpans spans(mask);
  auto segment = [&](size_t from, size_t to) {
    markCapsule(spans, mask.area(), Capsule(at(from), at(to), halfWidth + kCapsuleTolerance),
                halfWidth);
  };
  if (path.size() == 1)
    segment(0, 0);
  for (size_t i = 0; i + 1 < path.size(); ++i)
    segment(i, i + 1);
  if (closed && path.size() > 2)
    segment(path.size() - 1, 0);
  spans.finish();
}

std::vector<PathPoint> centresOf(const POINT* points, int count) {
  std::vector<PathPoint> path;
  path.reserve(count);
  for (int i = 0; i < count; ++i)
    path.push_back({points[i].x + 0.5, points[i].y + 0.5});
  return path;
}

std::vector<PathPoint> rectanglePath(RECT b) {
  const double l = b.left + 0.5, t = b.top + 0.5, r = b.right - 0.5, bt = b.bottom - 0.5;
  return {{l, t}, {r, t}, {r, bt}, {l, bt}};
}

namespace {

int segmentsFor(double rx, double ry) {
  const double perimeter = 2 * std::numbers::pi * std::sqrt((rx * rx + ry * ry) / 2);
  return std::clamp(static_cast<int>(perimeter / 3), 8, 720);
}

// Points of the ellipse centred at (cx, cy) from angle a0 to a1 (counter-clockwise on
// screen, radians, y up), both ends included.
void appendEllipseArc(std::vector<PathPoint>& path, double cx, double cy, double rx, double ry,
                      double a0, double a1) {
  const int n =
      std::max(2, static_cast<int>(segmentsFor(rx, ry) * (a1 - a0) / (2 * std::numbers::pi)) + 1);
  for (int i = 0; i <= n; ++i) {
    const double a = a0 + (a1 - a0) * i / n;
    path.push_back({cx + rx * std::cos(a), cy - ry * std::sin(a)});
  }
}

} // namespace

std::vector<PathPoint> roundRectPath(RECT b, int ellipseWidth, int ellipseHeight) {
  const auto [rx, ry] = cornerRadii(b, ellipseWidth, ellipseHeight);
  const double l = b.left + 0.5, t = b.top + 0.5, r = b.right - 0.5, bt = b.bottom - 0.5;
  const double pi = std::numbers::pi;
  std::vector<PathPoint> path;
  appendEllipseArc(path, r - rx, t + ry, rx, ry, 0, pi / 2);
  appendEllipseArc(path, l + rx, t + ry, rx, ry, pi / 2, pi);
  appendEllipseArc(path, l + rx, bt - ry, rx, ry, pi, 1.5 * pi);
  appendEllipseArc(path, r - rx, bt - ry, rx, ry, 1.5 * pi, 2 * pi);
  return path;
}

std::vector<PathPoint> arcPath(RECT b, POINT start, POINT end, bool throughCentre) {
  const ArcSweep s = arcSweep(b, start, end);
  std::vector<PathPoint> path;
  appendEllipseArc(path, s.cx, s.cy, s.rx, s.ry, s.a0, s.a1);
  if (throughCentre)
    path.push_back({s.cx, s.cy});
  return path;
}

} // namespace gdi
