// A set of device pixels stored as sorted, disjoint spans per row, and the pixel sets
// of the closed figures. A pixel belongs to a figure when its centre lies inside it;
// coordinates are device pixels, boxes right/bottom exclusive.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/win_types.h"

namespace gdi {

struct Span {
  int x0, x1; // inclusive
};

class SpanRegion {
public:
  // Rows firstRow .. firstRow + rowCount - 1 are stored (possibly empty).
  int firstRow() const { return firstRow_; }
  int rowCount() const { return static_cast<int>(rowStart_.size()) - 1; }
  bool hasRow(int y) const { return y >= firstRow_ && y < firstRow_ + rowCount(); }
  // Null for rows the region does not store.
  const Span* rowBegin(int y) const {
    return hasRow(y) ? spans_.data() + rowStart_[y - firstRow_] : nullptr;
  }
  const Span* rowEnd(int y) const {
    return hasRow(y) ? spans_.data() + rowStart_[y - firstRow_ + 1] : nullptr;
  }
  bool contains(int x, int y) const;
  bool empty() const { return spans_.empty(); }

  // Starts over at `firstRow`, with room for `rows` rows of one span.
  void start(int firstRow, int rows = 0);
  void addSpan(int x0, int x1); // to the current (last) row, left to right
  void endRow();

private:
  int firstRow_ = 0;
  std::vector<uint32_t> rowStart_{0};
  std::vector<Span> spans_;
};

// The interior of row y: the pixels whose four neighbours are in the region too.
void interiorRow(const SpanRegion& region, int y, std::vector<Span>& interior,
                 std::vector<Span>& scratch);

// The boundary of row y when it and its neighbours hold at most one span each (rows
// of convex figures): the span less the part inside both neighbours. False, with
// nothing done, for other rows.
template <typename Out> bool convexBoundaryRow(const SpanRegion& region, int y, Out&& out) {
  const Span* s = region.rowBegin(y);
  if (region.rowEnd(y) - s != 1)
    return false;
  int lo = s->x0 + 1, hi = s->x1 - 1; // the interior, narrowed by the neighbours
  for (int ny : {y - 1, y + 1}) {
    const Span* n = region.rowBegin(ny);
    const std::ptrdiff_t count = n ? region.rowEnd(ny) - n : 0;
    if (count > 1)
      return false;
    if (count == 0) {
      hi = lo - 1;
    } else {
      lo = std::max(lo, n->x0);
      hi = std::min(hi, n->x1);
    }
  }
  if (lo > hi) {
    out(y, s->x0, s->x1);
    return true;
  }
  if (lo > s->x0)
    out(y, s->x0, lo - 1);
  if (hi < s->x1)
    out(y, hi + 1, s->x1);
  return true;
}

// Calls out(y, x0, x1) for the boundary of `region` (its pixels with a 4-neighbour
// outside it) in rows rowFrom..rowTo; the region must hold one row more on each side.
template <typename Out>
void forBoundary(const SpanRegion& region, int rowFrom, int rowTo, Out&& out) {
  thread_local std::vector<Span> interior, scratch;
  for (int y = std::max(rowFrom, region.firstRow()); y <= rowTo && region.hasRow(y); ++y) {
    if (convexBoundaryRow(region, y, out))
      continue;
    interiorRow(region, y, interior, scratch);
    size_t k = 0;
    for (const Span* s = region.rowBegin(y); s != region.rowEnd(y); ++s) {
      int x = s->x0;
      while (k < interior.size() && interior[k].x1 <= s->x1) {
        if (interior[k].x0 > x)
          out(y, x, interior[k].x0 - 1);
        x = interior[k].x1 + 1;
        ++k;
      }
      if (x <= s->x1)
        out(y, x, s->x1);
    }
  }
}

// std::ceil and std::floor to int for values well inside the int range (device
// coordinates are): a conversion each way instead of the generic rounding.
inline int ceilToInt(double v) {
  const int i = static_cast<int>(v);
  return i < v ? i + 1 : i;
}
inline int floorToInt(double v) {
  const int i = static_cast<int>(v);
  return v < i ? i - 1 : i;
}

enum class ArcKind { Arc, Chord, Pie };

// Rows rowFrom..rowTo of the figures (clamped to the box), into `out`, whose storage
// is reused.
void roundRectRegion(SpanRegion& out, RECT box, int ellipseWidth, int ellipseHeight, int rowFrom,
                     int rowTo);
void ellipseRegion(SpanRegion& out, RECT box, int rowFrom, int rowTo);
// The chord or pie cut from the ellipse in `box` counter-clockwise from the radial
// through `start` to the radial through `end`.
void arcRegion(SpanRegion& out, ArcKind kind, RECT box, POINT start, POINT end, int rowFrom,
               int rowTo);
// ALTERNATE fill; vertices are pixel centres, so a pixel is inside when its centre
// is, with the right and bottom edges left out.
void polygonRegion(SpanRegion& out, const POINT* points, int count, int rowFrom, int rowTo);

// Whether the direction (dx, dy) from the box centre lies in the closed sector from the
// start radial counter-clockwise to the end radial (all directions when they coincide).
// Directions are doubled device units (2*x - (left+right), ...), so they are integers.
struct ArcSector {
  int64_t sx, sy, ex, ey;
  bool full;
  bool contains(int64_t dx, int64_t dy) const;
};
ArcSector arcSector(RECT box, POINT start, POINT end);

} // namespace gdi
