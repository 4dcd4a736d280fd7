/*
 * Draws each figure on a 32-bit surface by marking a coverage mask over the part of the clip its
 * bounds and pen can reach, with fill and pen classes, then compositing the mask onto the image
 * with the style's colours and raster op. Rounded rectangles, ellipses, chords and pies share
 * closedFigure, which builds a span region per row, marks its inside as fill, and outlines it
 * thin, wide or dashed. Dashed outlines are sorted by angle about the centre so the pattern walks
 * round the figure. Plain rectangles and single copy-pen segments take shorter routes. Pixel reads
 * and writes and the blits work on scanlines directly.
 */
#include "platform/gdi/raster_backend.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/coverage_mask.h"
#include "platform/gdi/raster_stroke.h"
#include "platform/gdi/rop.h"
#include "platform/gdi/span_region.h"

namespace gdi {

namespace {

// Boxes that do not meet give an inverted result, e.g. {0,0,10,10} and {20,0,30,10} give left 20
// and right 10; isEmptyRect is what catches it.
RECT intersectRect(RECT a, RECT b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

bool isEmptyRect(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

// Half-open bounds: right and bottom are one past the largest coordinate, so the single point
// (3,4) gives {3,4,4,5}. Needs count of at least one; the callers here only pass two or more.
RECT boundsOf(const POINT* points, int count) {
  RECT r{points[0].x, points[0].y, points[0].x + 1, points[0].y + 1};
  for (int i = 1; i < count; ++i) {
    r.left = std::min(r.left, points[i].x);
    r.top = std::min(r.top, points[i].y);
    r.right = std::max(r.right, points[i].x + 1);
    r.bottom = std::max(r.bottom, points[i].y + 1);
  }
  return r;
}

// Dash styles are laid along whole outlines of figures up to this size; larger ones
// (absurd mappings) lay them along the part in the clip only.
constexpr int kWholeOutline = 1 << 16;

// One primitive at a time builds its region here, reusing the storage.
SpanRegion& scratchRegion() {
  // Thread-local and kept between calls, so each thread reuses one region's storage rather than
  // allocating per primitive.
  thread_local SpanRegion region;
  return region;
}

void markRegion(CoverageMask& mask, const SpanRegion& region, uint8_t cls) {
  const RECT& a = mask.area();
  // Rows run from the later of the mask's top and the region's first row, and stop at the mask's
  // bottom or the first row the region does not hold.
  for (int y = std::max(a.top, region.firstRow()); y < a.bottom && region.hasRow(y); ++y)
    for (const Span* s = region.rowBegin(y); s != region.rowEnd(y); ++s)
      mask.markSpan(y, s->x0, s->x1, cls);
}

struct OutlinePixel {
  int x, y;
  double angle, distance;
};

// A number that grows with the angle of (u, v) counter-clockwise from the x axis,
// in [0, 4): cheaper than atan2 and enough for ordering.
double pseudoAngle(double u, double v) {
  // Traced: (1,0) gives 0, (0,1) gives 1, (-1,0) gives 2, (0,-1) gives 3 and (1,-1) gives 3.5,
  // rising counter-clockwise.
  const double d = std::abs(u) + std::abs(v);
  if (d == 0)
    return 0;
  const double t = v / d; // -1 .. 1
  return u >= 0 ? (t >= 0 ? t : 4 + t) : 2 - t;
}

// Boundary pixels in walking order: counter-clockwise about `centre` from the
// direction `start`.
// Only pixels inside `limit` for which keep(x, y) holds are listed (leaving the others
// out before sorting gives the same order as after). The result lives until the next
// call.
template <typename Keep>
const std::vector<OutlinePixel>& orderedBoundary(const SpanRegion& region, PathPoint centre,
                                                 PathPoint start, const RECT& limit, Keep&& keep) {
  // Thread-local and cleared on entry: the reference returned is overwritten by the next call on
  // the same thread.
  thread_local std::vector<OutlinePixel> pixels;
  pixels.clear();
  const double startAngle = pseudoAngle(start.x, start.y);
  const int last = region.firstRow() + region.rowCount() - 1;
  forBoundary(region, std::max(region.firstRow(), limit.top), std::min(last, limit.bottom - 1),
              [&](int y, int x0, int x1) {
                for (int x = std::max(x0, limit.left); x <= std::min(x1, limit.right - 1); ++x) {
                  if (!keep(x, y))
                    continue;
                  // Offsets are taken from pixel centres, with v negated so that y points up and
                  // angles grow counter-clockwise on the screen.
                  const double u = x + 0.5 - centre.x, v = centre.y - (y + 0.5);
                  // Angles are measured from the start direction and wrapped into [0, 4), so the
                  // start direction itself sorts first.
                  double a = pseudoAngle(u, v) - startAngle;
                  if (a < 0)
                    a += 4;
                  pixels.push_back({x, y, a, u * u + v * v});
                }
              });
  // Equal angles fall back to nearer pixels first, then row, then column, giving one fixed order
  // for the same figure.
  std::sort(pixels.begin(), pixels.end(), [](const OutlinePixel& a, const OutlinePixel& b) {
    if (a.angle != b.angle)
      return a.angle < b.angle;
    if (a.distance != b.distance)
      return a.distance < b.distance;
    return a.y != b.y ? a.y < b.y : a.x < b.x;
  });
  return pixels;
}

// The start radial's direction (x right, y up), or the x axis when it has none.
PathPoint radialDirection(RECT box, POINT p) {
  const double u = p.x - (box.left + box.right) / 2.0;
  const double v = (box.top + box.bottom) / 2.0 - p.y;
  if (u == 0 && v == 0)
    return {1, 0};
  return {u, v};
}

RECT normalisedBox(RECT r) {
  if (r.left > r.right)
    std::swap(r.left, r.right);
  if (r.top > r.bottom)
    std::swap(r.top, r.bottom);
  return r;
}

} // namespace

// The style's clip cut down to the surface, so every result indexes existing pixels.
RECT RasterBackend::clipOf(const DrawStyle& style) const {
  return intersectRect(style.clip, RECT{0, 0, width(), height()});
}

RECT RasterBackend::maskArea(RECT bounds, const DrawStyle& style) const {
  // A wide pen reaches half its width past the path, plus two pixels of margin: width 7 grows the
  // bounds by 3 + 2 = 5 on each side. Thin pens stay inside the bounds.
  const int grow = style.pen.isWide() ? style.pen.width / 2 + 2 : 0;
  RECT r{bounds.left - grow, bounds.top - grow, bounds.right + grow, bounds.bottom + grow};
  return intersectRect(r, clipOf(style));
}

template <typename Build, typename Path>
void RasterBackend::closedFigure(RECT box, const DrawStyle& style, Build&& build, Path&& widePath,
                                 PathPoint startDirection) {
  // Nothing is drawn without a surface, or when there is neither an outline nor a fill.
  if (!image_)
    return;
  const bool nullPen = style.pen.isNull();
  const bool hollow = style.brush.isHollow();
  if (nullPen && hollow)
    return;
  RECT figure = normalisedBox(box);
  // E.g. a box 0..10 keeps right 10 with a pen but gets right 9 without one, so the fill covers
  // pixels 0 to 8.
  if (nullPen) {
    // Without an outline the figure is one pixel narrower and shorter.
    figure.right -= 1;
    figure.bottom -= 1;
  }
  if (isEmptyRect(figure))
    return;
  const RECT area = maskArea(figure, style);
  if (isEmptyRect(area))
    return;
  // The surface is handed to the mask only when canPaintDirectly allows it for this style.
  CoverageMask mask(area, CoverageMask::canPaintDirectly(style, true) ? image_ : nullptr, style,
                    monochrome_);
  // A dash pattern walks the whole outline, so its phase does not depend on the clip
  // (figures of absurd height make do with the rows in the clip).
  const bool styled = !nullPen && style.pen.isStyled();
  const bool wholeOutline = styled && figure.bottom - figure.top <= kWholeOutline &&
                            figure.right - figure.left <= kWholeOutline;
  // Dashed outlines get their region built over every row of the figure; otherwise only over the
  // area's rows, one extra each side.
  const int rowFrom = wholeOutline ? figure.top : area.top - 1;
  const int rowTo = wholeOutline ? figure.bottom - 1 : area.bottom;
  SpanRegion& region = scratchRegion();
  build(region, figure, rowFrom, rowTo);
  // Fill is marked before the pen, so outline pixels are marked over it.
  if (!hollow)
    markRegion(mask, region, kFill);
  if (!nullPen) {
    if (style.pen.isWide()) {
      markWidePath(mask, widePath(figure), true, style.pen.width);
    } else if (!styled) {
      // A thin solid pen marks the region's boundary pixels, limited to the area's rows.
      forBoundary(region, area.top, area.bottom - 1,
                  [&](int y, int x0, int x1) { mask.markSpan(y, x0, x1, kPen); });
    } else {
      const PathPoint centre{(figure.left + figure.right) / 2.0,
                             (figure.top + figure.bottom) / 2.0};
      // Pixels are kept within the whole figure or just the area, matching the rows the region was
      // built for; each pixel's place in the walk picks dash or gap.
      const auto& pixels =
          orderedBoundary(region, centre, startDirection, wholeOutline ? figure : area,
                          [](int, int) { return true; });
      long position = 0;
      for (const OutlinePixel& p : pixels)
        markPenPixel(mask, style.pen, style.bkMode == OPAQUE, position++, p.x, p.y);
    }
  }
  mask.composite(*image_, style, monochrome_);
}

namespace {

// A one-pixel segment under R2_COPYPEN, straight onto the surface: a spline is many
// LineTo calls of a pixel or two, for which setting up a mask costs more than the
// pixels. Paints what markThinPolyline marks on a direct mask, and carries the dash
// phase the same way (past invisible segments only for dash styles).
void copyThinSegment(QImage& image, bool monochrome, POINT a, POINT b, RECT clip,
                     const DrawStyle& style, long* stylePosition) {
  // The segment's bounding box (one past its larger ends) cut to the clip.
  const RECT box = intersectRect(
      RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1},
      clip);
  const DevicePen& pen = style.pen;
  long position = stylePosition ? *stylePosition : 0;
  if (isEmptyRect(box)) {
    if (stylePosition && pen.isStyled())
      *stylePosition = position + std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    return;
  }
  // Alpha is forced opaque on every pixel written.
  const uint32_t penColor = 0xFF000000u | deviceColor(pen.color, monochrome);
  const uint32_t gapColor = 0xFF000000u | deviceColor(style.bkColor, monochrome);
  const bool styled = pen.isStyled(), opaqueGaps = style.bkMode == OPAQUE;
  const uint32_t dashes = dashMask(pen.style);
  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  bresenham(a, b, false, [&](int x, int y) {
    // The position advances for clipped pixels too, so the dash phase matches an unclipped draw.
    const long at = position++;
    if (x < box.left || x >= box.right || y < box.top || y >= box.bottom)
      return;
    uint32_t& pixel = reinterpret_cast<uint32_t*>(bits + y * stride)[x];
    // Gap pixels take the background colour only in opaque mode; transparent gaps leave the pixel
    // as it was.
    if (!styled || dashPixelOn(dashes, at))
      pixel = penColor;
    else if (opaqueGaps)
      pixel = gapColor;
  });
  if (stylePosition)
    *stylePosition = position;
}

} // namespace

void RasterBackend::polyline(const POINT* points, int count, const DrawStyle& style,
                             long* stylePosition) {
  // Fewer than two points or a null pen draws nothing and leaves stylePosition untouched.
  if (!image_ || count < 2 || style.pen.isNull())
    return;
  // A thin line of no length paints nothing and leaves the dash phase alone.
  if (count == 2 && points[0] == points[1] && !style.pen.isWide())
    return;
  // Single thin copy-pen segments skip the mask and write the surface directly.
  if (count == 2 && style.rop2 == R2_COPYPEN && !style.pen.isWide()) {
    copyThinSegment(*image_, monochrome_, points[0], points[1], clipOf(style), style,
                    stylePosition);
    return;
  }
  const RECT area = maskArea(boundsOf(points, count), style);
  // Everything clipped: the marking still runs on an empty mask, only to carry stylePosition on.
  if (isEmptyRect(area)) {
    // Keep the dash phase as if the line had been drawn.
    if (stylePosition && style.pen.isStyled()) {
      CoverageMask none(RECT{0, 0, 0, 0});
      markThinPolyline(none, points, count, false, style.pen, false, stylePosition);
    }
    return;
  }
  CoverageMask mask(area, CoverageMask::canPaintDirectly(style, count == 2) ? image_ : nullptr,
                    style, monochrome_);
  // Wide pens do not update stylePosition.
  if (style.pen.isWide())
    markWidePath(mask, centresOf(points, count), false, style.pen.width);
  else
    markThinPolyline(mask, points, count, false, style.pen, style.bkMode == OPAQUE, stylePosition);
  mask.composite(*image_, style, monochrome_);
}

void RasterBackend::polygon(const POINT* points, int count, const DrawStyle& style) {
  if (!image_ || count < 2)
    return;
  const bool nullPen = style.pen.isNull();
  const bool hollow = style.brush.isHollow();
  if (nullPen && hollow)
    return;
  const RECT area = maskArea(boundsOf(points, count), style);
  if (isEmptyRect(area))
    return;
  CoverageMask mask(area, CoverageMask::canPaintDirectly(style) ? image_ : nullptr, style,
                    monochrome_);
  if (!hollow) {
    SpanRegion& region = scratchRegion();
    // The fill region is built only for the area's rows.
    polygonRegion(region, points, count, area.top, area.bottom - 1);
    markRegion(mask, region, kFill);
  }
  if (!nullPen) {
    if (style.pen.isWide()) {
      markWidePath(mask, centresOf(points, count), true, style.pen.width);
    } else {
      // The dash phase starts at zero for every polygon and is not carried to the next call.
      long position = 0;
      markThinPolyline(mask, points, count, true, style.pen, style.bkMode == OPAQUE, &position);
    }
  }
  mask.composite(*image_, style, monochrome_);
}

namespace {

// The border of a box walked once round, clockwise from the top-left corner, each
// pixel once: what a dash style is laid along.
template <typename Visit> void walkBorder(int l, int t, int r, int b, Visit&& visit) {
  // Traced for l=0, t=0, r=2, b=1: (0,0), (1,0), (2,0), then (2,1), then (1,1), (0,1), and the
  // left column adds nothing: six pixels.
  for (int x = l; x <= r; ++x)
    visit(x, t);
  for (int y = t + 1; y <= b; ++y)
    visit(r, y);
  // A single row or column stops after the top and right runs, so no pixel is visited twice.
  if (r == l || b == t)
    return;
  for (int x = r - 1; x >= l; --x)
    visit(x, b);
  for (int y = b - 1; y > t; --y)
    visit(l, y);
}

} // namespace

// False means this path cannot draw the rectangle (wide pens, or dashes on sides over
// kWholeOutline) and the caller must use closedFigure; true means it is handled, even when nothing
// was drawn.
bool RasterBackend::plainRectangle(RECT box, const DrawStyle& style) {
  // Measured before the null-pen shrink below.
  const RECT b0 = normalisedBox(box);
  const bool huge = b0.right - b0.left > kWholeOutline || b0.bottom - b0.top > kWholeOutline;
  if (style.pen.isWide() || (style.pen.isStyled() && huge))
    return false;
  const bool nullPen = style.pen.isNull();
  const bool hollow = style.brush.isHollow();
  RECT figure = normalisedBox(box);
  if (nullPen) {
    figure.right -= 1;
    figure.bottom -= 1;
  }
  if ((nullPen && hollow) || isEmptyRect(figure))
    return true;
  const RECT area = maskArea(figure, style);
  if (isEmptyRect(area))
    return true;
  CoverageMask mask(area, CoverageMask::canPaintDirectly(style, true) ? image_ : nullptr, style,
                    monochrome_);
  // Corners as inclusive pixel coordinates.
  const int l = figure.left, t = figure.top, r = figure.right - 1, b = figure.bottom - 1;
  // With a pen the fill stays inside the one-pixel border.
  const int inset = nullPen ? 0 : 1;
  if (!hollow)
    for (int y = std::max(t + inset, area.top); y <= std::min(b - inset, area.bottom - 1); ++y)
      mask.markSpan(y, l + inset, r - inset, kFill);
  // Dashed borders are walked clockwise from the top-left corner, the phase starting at zero.
  if (style.pen.isStyled()) {
    long position = 0;
    walkBorder(l, t, r, b, [&](int x, int y) {
      markPenPixel(mask, style.pen, style.bkMode == OPAQUE, position++, x, y);
    });
  } else if (!nullPen) {
    mask.markSpan(t, l, r, kPen);
    mask.markSpan(b, l, r, kPen);
    // Side pixels are marked only for rows inside the area; the corners come from the top and
    // bottom spans.
    for (int y = std::max(t + 1, area.top); y <= std::min(b - 1, area.bottom - 1); ++y) {
      mask.mark(l, y, kPen);
      mask.mark(r, y, kPen);
    }
  }
  mask.composite(*image_, style, monochrome_);
  return true;
}

void RasterBackend::roundRect(RECT box, int ellipseWidth, int ellipseHeight,
                              const DrawStyle& style) {
  if (!image_)
    return;
  // The commonest figure needs no region: its border and inside are rectangles.
  if ((ellipseWidth == 0 || ellipseHeight == 0) && plainRectangle(box, style))
    return;
  closedFigure(
      box, style,
      [&](SpanRegion& out, RECT f, int from, int to) {
        roundRectRegion(out, f, ellipseWidth, ellipseHeight, from, to);
      },
      [&](RECT f) {
        return (ellipseWidth == 0 || ellipseHeight == 0)
                   ? rectanglePath(f)
                   : roundRectPath(f, ellipseWidth, ellipseHeight);
      },
      PathPoint{1, 0});
}

void RasterBackend::ellipse(RECT box, const DrawStyle& style) {
  closedFigure(
      box, style,
      [&](SpanRegion& out, RECT f, int from, int to) { ellipseRegion(out, f, from, to); },
      [&](RECT f) { return roundRectPath(f, f.right - f.left, f.bottom - f.top); },
      PathPoint{1, 0});
}

void RasterBackend::arc(ArcKind kind, RECT box, POINT start, POINT end, const DrawStyle& style) {
  if (!image_)
    return;
  // Normalised before the start radial is taken, so the direction is measured from the true
  // centre.
  box = normalisedBox(box);
  const PathPoint startDirection = radialDirection(box, start);
  // Chords and pies are closed figures whose dashes start along the start radial.
  if (kind != ArcKind::Arc) {
    closedFigure(
        box, style,
        [&](SpanRegion& out, RECT f, int from, int to) {
          arcRegion(out, kind, f, start, end, from, to);
        },
        [&](RECT f) { return arcPath(f, start, end, kind == ArcKind::Pie); }, startDirection);
    return;
  }
  // An open arc has no fill, so only the pen matters.
  if (style.pen.isNull() || isEmptyRect(box))
    return;
  const RECT area = maskArea(box, style);
  if (isEmptyRect(area))
    return;
  CoverageMask mask(area, CoverageMask::canPaintDirectly(style, true) ? image_ : nullptr, style,
                    monochrome_);
  if (style.pen.isWide()) {
    markWidePath(mask, arcPath(box, start, end, false), false, style.pen.width);
  } else {
    // The ellipse's outline pixels whose centres lie in the arc's sector.
    const ArcSector sector = arcSector(box, start, end);
    // Doubled coordinates keep half-pixel centres in integers: for a box 0..10, pixel 7 gives 2*7
    // + 1 - 10 = 5, twice its 2.5 offset from the centre.
    const int64_t cx2 = int64_t{box.left} + box.right, cy2 = int64_t{box.top} + box.bottom;
    const bool styled = style.pen.isStyled();
    const bool wholeOutline =
        styled && box.bottom - box.top <= kWholeOutline && box.right - box.left <= kWholeOutline;
    SpanRegion& region = scratchRegion();
    // Rows as in closedFigure: the whole ellipse for dashes, else the area with one row each side.
    ellipseRegion(region, box, wholeOutline ? box.top : area.top - 1,
                  wholeOutline ? box.bottom - 1 : area.bottom);
    auto inSector = [&](int x, int y) {
      return sector.contains(2 * int64_t{x} + 1 - cx2, 2 * int64_t{y} + 1 - cy2);
    };
    if (!styled) {
      // Solid thin arcs mark the ellipse's boundary pixels whose centres fall in the sector.
      forBoundary(region, area.top, area.bottom - 1, [&](int y, int x0, int x1) {
        for (int x = std::max(x0, area.left); x <= std::min(x1, area.right - 1); ++x)
          if (inSector(x, y))
            mask.mark(x, y, kPen);
      });
    } else {
      const PathPoint centre{(box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0};
      // Dashed arcs walk the sector's boundary pixels counter-clockwise from the start radial.
      long position = 0;
      for (const OutlinePixel& p :
           orderedBoundary(region, centre, startDirection, wholeOutline ? box : area, inSector))
        markPenPixel(mask, style.pen, style.bkMode == OPAQUE, position++, p.x, p.y);
    }
  }
  mask.composite(*image_, style, monochrome_);
}

COLORREF RasterBackend::setPixel(int x, int y, COLORREF color, const DrawStyle& style) {
  const RECT clip = clipOf(style);
  // Outside the clip, or with no surface, nothing is written and CLR_INVALID is returned.
  if (!image_ || x < clip.left || x >= clip.right || y < clip.top || y >= clip.bottom)
    return CLR_INVALID;
  const uint32_t device = deviceColor(color, monochrome_);
  reinterpret_cast<uint32_t*>(image_->scanLine(y))[x] = 0xFF000000u | device;
  // Returns the colour actually stored after device conversion, so it can differ from the one
  // asked for.
  return RGB((device >> 16) & 0xFF, (device >> 8) & 0xFF, device & 0xFF);
}

COLORREF RasterBackend::getPixel(int x, int y, const DrawStyle& style) {
  const RECT clip = clipOf(style);
  if (!image_ || x < clip.left || x >= clip.right || y < clip.top || y >= clip.bottom)
    return CLR_INVALID;
  // The pixel's alpha byte is dropped; red, green and blue sit at bits 16, 8 and 0.
  const uint32_t p = reinterpret_cast<const uint32_t*>(image_->constScanLine(y))[x];
  return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

namespace {

// The brush as a blit pattern along one row, for each x & 7: hatch gaps take the
// background colour, and a hollow brush acts as black.
void blitPatternRow(const DrawStyle& style, int y, bool monochrome, uint32_t out[8]) {
  DrawStyle opaque = style;
  // Forcing opaque mode makes hatch gaps take the background colour rather than being skipped.
  opaque.bkMode = OPAQUE;
  // Where brushColorAt yields no colour the pattern entry is 0, black.
  for (int i = 0; i < 8; ++i)
    if (!brushColorAt(opaque, i, y, monochrome, &out[i]))
      out[i] = 0;
}

} // namespace

void RasterBackend::patBlt(RECT box, DWORD rop, const DrawStyle& style) {
  if (!image_)
    return;
  const RECT area = intersectRect(normalisedBox(box), clipOf(style));
  const bool usesPattern = rop3UsesPattern(rop);
  // Stays all zero for raster ops that ignore the pattern.
  uint32_t pattern[8] = {};
  for (int y = area.top; y < area.bottom; ++y) {
    auto* line = reinterpret_cast<uint32_t*>(image_->scanLine(y));
    if (usesPattern)
      blitPatternRow(style, y, monochrome_, pattern);
    // Whiteness and blackness fill the row directly, with no pattern or destination read.
    if (rop == WHITENESS || rop == BLACKNESS) {
      std::fill(line + area.left, line + area.right, rop == WHITENESS ? 0xFFFFFFFFu : 0xFF000000u);
      continue;
    }
    for (int x = area.left; x < area.right; ++x)
      line[x] = 0xFF000000u | applyRop3(rop, pattern[x & 7], 0, line[x] & kColorBits);
  }
}

void RasterBackend::bitBlt(RECT dest, const QImage& source, bool sourceMonochrome,
                           POINT sourceOrigin, COLORREF sourceBkColor, DWORD rop,
                           const DrawStyle& style) {
  if (!image_)
    return;
  RECT area = intersectRect(dest, clipOf(style));
  // Only the part that has source pixels under it.
  const int offX = sourceOrigin.x - dest.left, offY = sourceOrigin.y - dest.top;
  // With that offset, x is kept in [7, width + 7), where source pixels exist.
  area = intersectRect(area, RECT{-offX, -offY, source.width() - offX, source.height() - offY});
  if (isEmptyRect(area))
    return;
  const uint32_t sourceBk = deviceColor(sourceBkColor, false);
  const uint32_t textColour = deviceColor(style.textColor, monochrome_);
  const uint32_t bkColour = deviceColor(style.bkColor, monochrome_);
  const bool usesPattern = rop3UsesPattern(rop);
  // Reading from the surface being written (a blit within one DC) needs a copy.
  const QImage src = (&source == image_) ? source.copy() : source;
  uint32_t pattern[8] = {};
  for (int y = area.top; y < area.bottom; ++y) {
    auto* line = reinterpret_cast<uint32_t*>(image_->scanLine(y));
    if (usesPattern)
      blitPatternRow(style, y, monochrome_, pattern);
    const auto* srcLine = reinterpret_cast<const uint32_t*>(src.constScanLine(y + offY));
    for (int x = area.left; x < area.right; ++x) {
      uint32_t s = srcLine[x + offX] & kColorBits;
      // A monochrome source on a colour surface: set pixels take the background colour and zero
      // pixels the text colour.
      if (sourceMonochrome && !monochrome_)
        s = s ? bkColour : textColour;
      else if (!sourceMonochrome && monochrome_)
        s = (s == sourceBk) ? kColorBits : 0;
      // A plain copy writes the converted source pixel without evaluating the raster op.
      if (rop == SRCCOPY) {
        line[x] = 0xFF000000u | s;
        continue;
      }
      line[x] =
          0xFF000000u | applyRop3(rop, usesPattern ? pattern[x & 7] : 0, s, line[x] & kColorBits);
    }
  }
}

} // namespace gdi
