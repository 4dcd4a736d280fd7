#include "platform/gdi/span_region.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace gdi {

// --- SpanRegion ----------------------------------------------------------------------

bool SpanRegion::contains(int x, int y) const {
  for (const Span* s = rowBegin(y); s != rowEnd(y); ++s)
    if (x >= s->x0 && x <= s->x1)
      return true;
  return false;
}

void SpanRegion::start(int firstRow, int rows) {
  firstRow_ = firstRow;
  rowStart_.assign(1, 0);
  spans_.clear();
  if (rows > 0) {
    rowStart_.reserve(static_cast<size_t>(rows) + 1);
    spans_.reserve(static_cast<size_t>(rows));
  }
}

void SpanRegion::addSpan(int x0, int x1) {
  if (x0 > x1)
    return;
  // Merge with a touching span so that span ends are real edges of the region.
  const size_t rowFirst = rowStart_.back();
  if (spans_.size() > rowFirst && spans_.back().x1 + 1 >= x0) {
    spans_.back().x1 = std::max(spans_.back().x1, x1);
    return;
  }
  spans_.push_back({x0, x1});
}

void SpanRegion::endRow() { rowStart_.push_back(static_cast<uint32_t>(spans_.size())); }

// --- Interior and boundary -----------------------------------------------------------

namespace {

using SpanList = std::vector<Span>;

void intersect(const SpanList& a, const Span* b, const Span* bEnd, SpanList& out) {
  out.clear();
  size_t i = 0;
  while (i < a.size() && b != bEnd) {
    const int lo = std::max(a[i].x0, b->x0);
    const int hi = std::min(a[i].x1, b->x1);
    if (lo <= hi)
      out.push_back({lo, hi});
    if (a[i].x1 < b->x1)
      ++i;
    else
      ++b;
  }
}

} // namespace

// interior(y) = shrink(row y) & row y-1 & row y+1.
void interiorRow(const SpanRegion& region, int y, SpanList& interior, SpanList& scratch) {
  interior.clear();
  for (const Span* s = region.rowBegin(y); s && s != region.rowEnd(y); ++s)
    if (s->x0 + 1 <= s->x1 - 1)
      interior.push_back({s->x0 + 1, s->x1 - 1});
  if (interior.empty())
    return;
  intersect(interior, region.rowBegin(y - 1), region.rowEnd(y - 1), scratch);
  intersect(scratch, region.rowBegin(y + 1), region.rowEnd(y + 1), interior);
}

// --- Figures -------------------------------------------------------------------------

namespace {

int64_t floorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0)))
    --q;
  return q;
}
int64_t ceilDiv(int64_t a, int64_t b) { return -floorDiv(-a, b); }

int clampInt(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, INT_MIN / 4, INT_MAX / 4));
}

struct Interval {
  int lo = INT_MIN / 4, hi = INT_MAX / 4;
  bool empty() const { return lo > hi; }
};

// Pixels x of a row whose doubled centre offset dx = 2x + 1 - cx2 satisfies
// a*dx + b*dy >= m.
Interval halfPlane(int64_t a, int64_t b, int64_t dy, int64_t m, int64_t cx2) {
  Interval iv;
  const int64_t k = m - b * dy;
  if (a == 0) {
    if (0 < k)
      iv.lo = 1, iv.hi = 0;
    return iv;
  }
  if (a > 0)
    iv.lo = clampInt(ceilDiv(ceilDiv(k, a) + cx2 - 1, 2));
  else
    iv.hi = clampInt(floorDiv(floorDiv(k, a) + cx2 - 1, 2));
  return iv;
}

Interval meet(Interval a, Interval b) { return {std::max(a.lo, b.lo), std::min(a.hi, b.hi)}; }

RECT normalised(RECT r) {
  if (r.left > r.right)
    std::swap(r.left, r.right);
  if (r.top > r.bottom)
    std::swap(r.top, r.bottom);
  return r;
}

// The pixels of a row inside a rounded box: the pixel centre px (continuous device
// coordinates) lies within [left + inset, right - inset].
bool roundRectRow(const RECT& b, double rx, double ry, int y, Interval* iv) {
  const double py = y + 0.5;
  if (py < b.top || py > b.bottom)
    return false;
  double inset = 0;
  if (ry > 0) {
    double dy = 0;
    if (py < b.top + ry)
      dy = b.top + ry - py;
    else if (py > b.bottom - ry)
      dy = py - (b.bottom - ry);
    if (dy > 0) {
      const double q = 1.0 - (dy * dy) / (ry * ry);
      if (q < 0)
        return false;
      inset = rx - rx * std::sqrt(q);
    }
  }
  // A tiny tolerance keeps pixels whose centre lies on the curve mathematically.
  const double eps = 1e-9;
  iv->lo = ceilToInt(b.left + inset - 0.5 - eps);
  iv->hi = floorToInt(b.right - inset - 0.5 + eps);
  return iv->lo <= iv->hi;
}

template <typename RowFn>
void buildRows(SpanRegion& region, int rowFrom, int rowTo, RowFn&& rowFn) {
  region.start(rowFrom, std::max(0, rowTo - rowFrom + 1));
  for (int y = rowFrom; y <= rowTo; ++y) {
    rowFn(y, region);
    region.endRow();
  }
}

} // namespace

void roundRectRegion(SpanRegion& out, RECT box, int ellipseWidth, int ellipseHeight, int rowFrom,
                     int rowTo) {
  box = normalised(box);
  rowFrom = std::max(rowFrom, box.top);
  rowTo = std::min(rowTo, box.bottom - 1);
  const double rx = std::min(std::abs(ellipseWidth), box.right - box.left) / 2.0;
  const double ry = std::min(std::abs(ellipseHeight), box.bottom - box.top) / 2.0;
  buildRows(out, rowFrom, rowTo, [&](int y, SpanRegion& region) {
    Interval iv;
    if (roundRectRow(box, rx, ry, y, &iv))
      region.addSpan(iv.lo, iv.hi);
  });
}

void ellipseRegion(SpanRegion& out, RECT box, int rowFrom, int rowTo) {
  box = normalised(box);
  roundRectRegion(out, box, box.right - box.left, box.bottom - box.top, rowFrom, rowTo);
}

namespace {
int64_t ccw(int64_t ax, int64_t ay, int64_t bx, int64_t by) { return ay * bx - ax * by; }
} // namespace

bool ArcSector::contains(int64_t dx, int64_t dy) const {
  if (full)
    return true;
  const int64_t c = ccw(sx, sy, ex, ey);
  if (c > 0)
    return ccw(sx, sy, dx, dy) >= 0 && ccw(dx, dy, ex, ey) >= 0;
  if (c < 0)
    return !(ccw(ex, ey, dx, dy) > 0 && ccw(dx, dy, sx, sy) > 0);
  return ccw(sx, sy, dx, dy) >= 0; // a half ellipse
}

ArcSector arcSector(RECT box, POINT start, POINT end) {
  box = normalised(box);
  ArcSector s;
  s.sx = 2 * int64_t{start.x} - (box.left + box.right);
  s.sy = 2 * int64_t{start.y} - (box.top + box.bottom);
  s.ex = 2 * int64_t{end.x} - (box.left + box.right);
  s.ey = 2 * int64_t{end.y} - (box.top + box.bottom);
  const bool degenerate = (s.sx == 0 && s.sy == 0) || (s.ex == 0 && s.ey == 0);
  s.full = degenerate || (ccw(s.sx, s.sy, s.ex, s.ey) == 0 && s.sx * s.ex + s.sy * s.ey > 0);
  return s;
}

namespace {

// The pie's pixels of one row inside the ellipse span `row`.
void pieRow(const ArcSector& sec, int64_t cx2, int64_t dy, Interval row, SpanRegion& region) {
  const int64_t c = ccw(sec.sx, sec.sy, sec.ex, sec.ey);
  if (c > 0) {
    // ccw(S, d) >= 0 and ccw(d, E) >= 0
    Interval iv = meet(row, halfPlane(sec.sy, -sec.sx, dy, 0, cx2));
    iv = meet(iv, halfPlane(-sec.ey, sec.ex, dy, 0, cx2));
    region.addSpan(iv.lo, iv.hi);
  } else if (c < 0) {
    // everything but the open cone ccw(E, d) > 0 and ccw(d, S) > 0
    Interval cone =
        meet(halfPlane(sec.ey, -sec.ex, dy, 1, cx2), halfPlane(-sec.sy, sec.sx, dy, 1, cx2));
    if (cone.empty() || cone.hi < row.lo || cone.lo > row.hi) {
      region.addSpan(row.lo, row.hi);
    } else {
      region.addSpan(row.lo, std::min(row.hi, cone.lo - 1));
      region.addSpan(std::max(row.lo, cone.hi + 1), row.hi);
    }
  } else {
    Interval iv = meet(row, halfPlane(sec.sy, -sec.sx, dy, 0, cx2));
    region.addSpan(iv.lo, iv.hi);
  }
}

// Where the ray from the centre along the doubled direction (dx, dy) meets the
// ellipse, in doubled offsets.
void rayPoint(int64_t dx, int64_t dy, double a2, double b2, double* px, double* py) {
  const double q = (dx * dx) / (a2 * a2) + (dy * dy) / (b2 * b2);
  const double t = q > 0 ? 1.0 / std::sqrt(q) : 0.0;
  *px = dx * t;
  *py = dy * t;
}

} // namespace

void arcRegion(SpanRegion& out, ArcKind kind, RECT box, POINT start, POINT end, int rowFrom,
               int rowTo) {
  box = normalised(box);
  rowFrom = std::max(rowFrom, box.top);
  rowTo = std::min(rowTo, box.bottom - 1);
  const ArcSector sec = arcSector(box, start, end);
  const int64_t cx2 = int64_t{box.left} + box.right;
  const int64_t cy2 = int64_t{box.top} + box.bottom;
  const double rx = (box.right - box.left) / 2.0, ry = (box.bottom - box.top) / 2.0;
  // Chord: the side of the line through the arc's ends that holds the arc.
  double sX = 0, sY = 0, eX = 0, eY = 0;
  const double a2 = std::max(1, box.right - box.left), b2 = std::max(1, box.bottom - box.top);
  rayPoint(sec.sx, sec.sy, a2, b2, &sX, &sY);
  rayPoint(sec.ex, sec.ey, a2, b2, &eX, &eY);
  const double ax = eX - sX, ay = eY - sY;
  buildRows(out, rowFrom, rowTo, [&](int y, SpanRegion& region) {
    Interval row;
    if (!roundRectRow(box, rx, ry, y, &row))
      return;
    const int64_t dy = 2 * int64_t{y} + 1 - cy2;
    if (sec.full || kind == ArcKind::Arc) {
      region.addSpan(row.lo, row.hi);
    } else if (kind == ArcKind::Pie) {
      pieRow(sec, cx2, dy, row, region);
    } else {
      // -ccw(A, d - S) >= 0  <=>  -ay*dx >= -(ax*dy + ay*sX - ax*sY)
      const double a = -ay;
      const double k = -(ax * dy + ay * sX - ax * sY);
      const double eps = 1e-7;
      if (std::abs(a) < 1e-12) {
        if (k <= eps)
          region.addSpan(row.lo, row.hi);
        return;
      }
      const double bound = k / a;
      Interval iv = row;
      if (a > 0)
        iv.lo = std::max(row.lo, static_cast<int>(std::ceil((bound + cx2 - 1) / 2.0 - eps)));
      else
        iv.hi = std::min(row.hi, static_cast<int>(std::floor((bound + cx2 - 1) / 2.0 + eps)));
      region.addSpan(iv.lo, iv.hi);
    }
  });
}

namespace {

// A polygon side's crossing with the rows it spans: the first pixel centre at or right
// of it, ceil(num / den), stepped from row to row in exact integers (num grows by dx
// per row) rather than divided afresh for every row.
struct SideCrossing {
  int fromRow, toRow;          // rows fromRow .. toRow - 1
  int64_t den, q, rem, dq, dr; // q = ceil(num / den), rem = num - q * den in (-den, 0]

  SideCrossing(POINT a, POINT b, int firstRow) {
    if (a.y > b.y)
      std::swap(a, b);
    fromRow = std::max(a.y, firstRow);
    toRow = b.y;
    den = int64_t{b.y} - a.y;
    const int64_t dx = int64_t{b.x} - a.x;
    const int64_t num = int64_t{a.x} * den + (int64_t{fromRow} - a.y) * dx;
    q = ceilDiv(num, den);
    rem = num - q * den;
    dq = floorDiv(dx, den);
    dr = dx - dq * den; // in [0, den)
  }
  void nextRow() {
    const int64_t t = rem + dr;
    const bool carry = t > 0;
    q += dq + (carry ? 1 : 0);
    rem = carry ? t - den : t;
  }
};

} // namespace

void polygonRegion(SpanRegion& out, const POINT* points, int count, int rowFrom, int rowTo) {
  int top = INT_MAX, bottom = INT_MIN;
  for (int i = 0; i < count; ++i) {
    top = std::min(top, points[i].y);
    bottom = std::max(bottom, points[i].y);
  }
  rowFrom = std::max(rowFrom, top);
  rowTo = std::min(rowTo, bottom - 1);
  thread_local std::vector<SideCrossing> sides;
  thread_local std::vector<int> crossings;
  sides.clear();
  for (int i = 0; i < count; ++i) {
    const POINT a = points[i], b = points[(i + 1) % count];
    if (a.y != b.y && std::max(a.y, b.y) > rowFrom && std::min(a.y, b.y) <= rowTo)
      sides.emplace_back(a, b, rowFrom);
  }
  buildRows(out, rowFrom, rowTo, [&](int y, SpanRegion& region) {
    crossings.clear();
    for (SideCrossing& side : sides) {
      if (y < side.fromRow || y >= side.toRow)
        continue;
      crossings.push_back(clampInt(side.q));
      side.nextRow();
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t i = 0; i + 1 < crossings.size(); i += 2)
      region.addSpan(crossings[i], crossings[i + 1] - 1);
  });
}

} // namespace gdi
