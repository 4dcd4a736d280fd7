/*
 * Turns device drawing calls (figures, lines, pixels, blits and text) into paths in centre space
 * and passes them to a derived device through drawPath, drawText and drawImage. Every figure goes
 * through figure(), which takes the fill and stroke from the drawing style; with a null pen it
 * fills a shape whose far edges are moved in by one pixel. Hatch and pattern brushes become 8×8
 * tiles, kept once each in tiles_ with ids by first use; layoutOf and tileRects split a tile into
 * a background colour and rectangles per colour for the device to write. clipOf hands out a clip
 * only when the style's clip leaves part of the surface out. The shortest-form number writers used
 * by the SVG device are here too.
 */
#include "platform/gdi/vector_backend.h"

#include <QImage>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <numbers>

#include "platform/gdi/coverage_mask.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/figure_geometry.h"
#include "platform/gdi/rop.h"

namespace gdi {

namespace {

constexpr double kPi = std::numbers::pi;

// The colour a document can show under `rop2` (R2_NOP is handled by the callers).
COLORREF ropColor(int rop2, COLORREF color) {
  // R2_NOTCOPYPEN inverts the colour, so red 0x0000FF becomes 0xFFFF00 (cyan); every other code,
  // including those that would read the destination, gives the colour itself. The mask drops the
  // top byte.
  switch (rop2) {
  case R2_BLACK:
    return RGB(0, 0, 0);
  case R2_WHITE:
    return RGB(255, 255, 255);
  case R2_NOTCOPYPEN:
    return ~color & 0xFFFFFF;
  default:
    return color & 0xFFFFFF;
  }
}

// 0xRRGGBB, the reverse of COLORREF's 0x00BBGGRR byte order.
uint32_t rgbOf(COLORREF c) {
  return uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | uint32_t(GetBValue(c));
}

// Left/right and top/bottom in order, less one pixel on the far sides: the box
// of a figure drawn with a null pen.
RECT shrunk(RECT box) {
  // A reversed box is put in order first: {10, 5, 2, 1} gives {2, 1, 9, 4}.
  if (box.left > box.right)
    std::swap(box.left, box.right);
  if (box.top > box.bottom)
    std::swap(box.top, box.bottom);
  return {box.left, box.top, box.right - 1, box.bottom - 1};
}

// The ellipse centred at (cx, cy) from angle a0 to a1 (counter-clockwise on screen,
// radians, y up) as cubic curves of at most a quarter turn each.
void appendArc(VectorPath& path, double cx, double cy, double rx, double ry, double a0, double a1,
               bool move) {
  // The sine is subtracted, so positive angles go up the screen.
  auto at = [&](double a) { return std::pair{cx + rx * std::cos(a), cy - ry * std::sin(a)}; };
  auto [x0, y0] = at(a0);
  if (move)
    path.moveTo(x0, y0);
  else
    path.lineTo(x0, y0);
  // The epsilon keeps a sweep of exactly a quarter turn at one segment despite rounding, and the
  // minimum of one gives a zero sweep one curve: a half turn gives 2, 100 degrees gives 2.
  const int n = std::max(1, static_cast<int>(std::ceil((a1 - a0) / (kPi / 2) - 1e-9)));
  // k = 4/3·tan(step/4) is the usual cubic control distance for a circular arc, scaled on each
  // axis by rx and ry.
  const double step = (a1 - a0) / n, k = 4.0 / 3.0 * std::tan(step / 4);
  for (int i = 0; i < n; ++i) {
    const double t0 = a0 + step * i, t1 = t0 + step;
    auto [px, py] = at(t0);
    auto [qx, qy] = at(t1);
    // Each control point lies along the tangent at its end of the segment; the derivative of (cos
    // a, −sin a) is (−sin a, −cos a).
    path.curveTo(px - k * rx * std::sin(t0), py - k * ry * std::cos(t0), qx + k * rx * std::sin(t1),
                 qy + k * ry * std::cos(t1), qx, qy);
  }
}

} // namespace

void appendInt(std::string& out, long v) {
  // 24 characters hold any 64-bit long, which needs at most 20.
  char buffer[24];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  out.append(buffer, end);
}

// Rounds to hundredths and writes no exponent, no leading zero and no trailing zero: 0.5 gives
// ".5", -0.05 gives "-.05", -1.25 gives "-1.25", 2.999 gives "3".
void appendNumber(std::string& out, double v) {
  const long hundredths = std::lround(v * 100);
  // Whole values, negative ones included, go out as integers, since % of a multiple of 100 is 0.
  if (hundredths % 100 == 0) {
    appendInt(out, hundredths / 100);
    return;
  }
  long magnitude = std::abs(hundredths);
  if (hundredths < 0)
    out += '-';
  if (magnitude >= 100)
    appendInt(out, magnitude / 100);
  out += '.';
  const int fraction = static_cast<int>(magnitude % 100);
  out += static_cast<char>('0' + fraction / 10);
  if (fraction % 10)
    out += static_cast<char>('0' + fraction % 10);
}

// Only an unfilled, stroked path of one move followed by at least one line qualifies; these are
// the paths a device may join end to end.
bool continuesLines(const VectorPath& path, const VectorFill& fill, const VectorStroke& stroke) {
  if (fill.kind != VectorFill::None || !stroke.on || path.ops.size() < 2 ||
      path.ops[0] != VectorPath::Move)
    return false;
  for (size_t i = 1; i < path.ops.size(); ++i)
    if (path.ops[i] != VectorPath::Line)
      return false;
  return true;
}

// No points give an empty path and one point a lone move; `closed` adds z only when there is at
// least one point.
VectorPath polylineShape(const POINT* points, int count, bool closed) {
  VectorPath path;
  path.ops.reserve(count + 1);
  path.xy.reserve(2 * count);
  for (int i = 0; i < count; ++i) {
    if (i == 0)
      path.moveTo(points[i].x, points[i].y);
    else
      path.lineTo(points[i].x, points[i].y);
  }
  if (closed && count > 0)
    path.close();
  return path;
}

// Right and bottom are exclusive, so the outline runs through the last pixels inside: {0, 0, 10,
// 5} gives corners (0, 0), (9, 0), (9, 4), (0, 4).
VectorPath rectangleShape(RECT b) {
  const POINT corners[] = {
      {b.left, b.top}, {b.right - 1, b.top}, {b.right - 1, b.bottom - 1}, {b.left, b.bottom - 1}};
  return polylineShape(corners, 4, true);
}

// Quarter arcs counter-clockwise from the top-right corner; each after the first starts with a
// line from the one before, which makes the straight sides.
VectorPath roundRectShape(RECT b, int ellipseWidth, int ellipseHeight) {
  const auto [rx, ry] = cornerRadii(b, ellipseWidth, ellipseHeight);
  const double l = b.left, t = b.top, r = b.right - 1, bt = b.bottom - 1;
  VectorPath path;
  appendArc(path, r - rx, t + ry, rx, ry, 0, kPi / 2, true);
  appendArc(path, l + rx, t + ry, rx, ry, kPi / 2, kPi, false);
  appendArc(path, l + rx, bt - ry, rx, ry, kPi, 1.5 * kPi, false);
  appendArc(path, r - rx, bt - ry, rx, ry, 1.5 * kPi, 2 * kPi, false);
  path.close();
  return path;
}

// An ellipse is a rounded rectangle whose corner ellipse is the whole box.
VectorPath ellipseShape(RECT b) { return roundRectShape(b, b.right - b.left, b.bottom - b.top); }

// arcSweep gives the centre, radii and angles; the centre moves half a pixel into centre space. A
// pie gets a line to the centre, and every kind except Arc is closed.
VectorPath arcShape(ArcKind kind, RECT b, POINT start, POINT end) {
  const ArcSweep s = arcSweep(b, start, end);
  VectorPath path;
  appendArc(path, s.cx - 0.5, s.cy - 0.5, s.rx, s.ry, s.a0, s.a1, true);
  if (kind == ArcKind::Pie)
    path.lineTo(s.cx - 0.5, s.cy - 0.5);
  if (kind != ArcKind::Arc)
    path.close();
  return path;
}

// Groups the 64 pixels by colour into masks, bit p being pixel (p % 8, p / 8). With no clear
// pixel, the colour with the most pixels becomes the background square; a tie goes to the lowest
// colour value, since the map runs in ascending order and the test is strict. The other colours,
// except clear, become layers.
TileLayout layoutOf(const VectorTile& tile) {
  std::map<uint32_t, uint64_t> colours;
  for (int p = 0; p < 64; ++p)
    colours[tile.pixels[p]] |= uint64_t{1} << p;
  TileLayout layout;
  if (!colours.count(VectorTile::kClear)) {
    int most = -1;
    for (const auto& [colour, bits] : colours)
      if (std::popcount(bits) > most)
        most = std::popcount(bits), layout.square = colour;
  }
  for (const auto& [colour, bits] : colours)
    if (colour != layout.square && colour != VectorTile::kClear)
      layout.layers.emplace_back(colour, bits);
  return layout;
}

std::vector<TileRect> tileRects(uint64_t bits) {
  // Row y is byte y of the mask, and pixel x is bit x of that byte.
  auto row = [&](int y) { return static_cast<unsigned>((bits >> (8 * y)) & 0xFF); };
  auto pixel = [&](int x, int y) { return (row(y) >> x) & 1; };
  std::vector<TileRect> rects;
  uint64_t done = 0;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8;) {
      // Skips clear pixels and those already covered by a rectangle begun in an earlier row.
      if (!pixel(x, y) || (done >> (8 * y + x)) & 1) {
        ++x;
        continue;
      }
      int end = x + 1;
      while (end < 8 && pixel(end, y))
        ++end;
      // Bits x through end − 1: x = 2, end = 5 gives 0b11100.
      const unsigned run = ((1u << end) - 1) & ~((1u << x) - 1);
      // The same run in a lower row, with clear pixels (or the edge) beside it.
      const unsigned bounded =
          ((1u << std::min(end + 1, 8)) - 1) & ~((1u << std::max(x - 1, 0)) - 1);
      int bottom = y + 1;
      // The rectangle grows down only while the row has exactly this run, with its neighbours
      // clear.
      while (bottom < 8 && (row(bottom) & bounded) == run)
        ++bottom;
      for (int r = y; r < bottom; ++r)
        done |= uint64_t{run} << (8 * r);
      rects.push_back({x, y, end - x, bottom - y});
      x = end;
    }
  return rects;
}

// The style's clip is copied into clip_ and its address returned, so each call overwrites what the
// previous pointer shows; callers use it straight away.
const RECT* VectorBackend::clipOf(const DrawStyle& style) {
  const RECT& c = style.clip;
  if (c.left <= 0 && c.top <= 0 && c.right >= width_ && c.bottom >= height_)
    return nullptr;
  clip_ = c;
  return &clip_;
}

// A hatch takes the brush colour for its lines and the background colour, or clear, for its gaps;
// a monochrome pattern gives set bits the background colour and clear bits the text colour; a
// colour pattern uses its own colours.
int VectorBackend::tileFor(const DrawStyle& style, bool opaqueHatch) {
  const DeviceBrush& brush = style.brush;
  const bool hatch = brush.style == BS_HATCHED;
  const bool clearGaps = hatch && style.bkMode != OPAQUE && !opaqueHatch;
  const uint32_t ink = rgbOf(hatch ? brush.color : style.textColor);
  const uint32_t background = clearGaps ? VectorTile::kClear : rgbOf(style.bkColor);
  VectorTile tile;
  // & 7 keeps the origin in 0..7 for negative values too: -3 & 7 is 5.
  tile.originX = brush.origin.x & 7;
  tile.originY = brush.origin.y & 7;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      uint32_t& pixel = tile.pixels[y * 8 + x];
      if (hatch)
        pixel = hatchBit(brush.hatch, x, y) ? ink : background;
      else if (brush.monoPattern || !brush.colors)
        pixel = brush.bits[y] & (0x80 >> x) ? background : ink;
      else
        pixel = rgbOf(brush.colors[y * 8 + x]);
    }
  auto [it, added] = tileIds_.try_emplace(tile, static_cast<int>(tiles_.size()));
  if (added)
    tiles_.push_back(tile);
  return it->second;
}

// A hollow brush gives the default fill. Pattern and hatch fills ignore rop2; only a solid fill
// goes through ropColor.
VectorFill VectorBackend::fillOf(const DrawStyle& style, bool opaqueHatch) {
  VectorFill fill;
  const DeviceBrush& brush = style.brush;
  if (brush.isHollow())
    return fill;
  if (brush.style == BS_HATCHED || brush.style == BS_PATTERN) {
    fill.kind = VectorFill::Pattern;
    fill.pattern = tileFor(style, opaqueHatch);
  } else {
    fill.kind = VectorFill::Solid;
    fill.color = ropColor(style.rop2, brush.color);
  }
  return fill;
}

void VectorBackend::figure(const VectorPath& outline, const VectorPath& nullPenFill,
                           const DrawStyle& style) {
  // R2_NOP draws nothing.
  if (style.rop2 == R2_NOP)
    return;
  const RECT* clip = clipOf(style);
  const VectorFill fill = fillOf(style, false);
  if (style.pen.isNull()) {
    if (fill.kind != VectorFill::None)
      drawPath(nullPenFill, fill, {}, true, clip);
    return;
  }
  VectorStroke stroke{true, ropColor(style.rop2, style.pen.color), style.pen.width,
                      style.pen.style};
  if (style.pen.isStyled() && style.bkMode == OPAQUE) {
    // The gaps of a dash style take the background colour, as on the screen.
    stroke.opaqueGaps = true;
    stroke.gapColor = style.bkColor & 0xFFFFFF;
  }
  drawPath(outline, fill, stroke, true, clip);
}

// The brush is made hollow, so a polyline is never filled; with a non-null pen the same path
// serves as outline and fill shape.
void VectorBackend::polyline(const POINT* points, int count, const DrawStyle& style, long*) {
  if (count < 2 || style.rop2 == R2_NOP || style.pen.isNull())
    return;
  DrawStyle lineStyle = style;
  lineStyle.brush.style = BS_HOLLOW;
  const VectorPath path = polylineShape(points, count, false);
  figure(path, path, lineStyle);
}

void VectorBackend::polygon(const POINT* points, int count, const DrawStyle& style) {
  // A polygon under a null pen fills its points as given, without moving its edges in.
  if (count < 2)
    return;
  const VectorPath path = polylineShape(points, count, true);
  figure(path, path, style);
}

void VectorBackend::roundRect(RECT box, int ellipseWidth, int ellipseHeight,
                              const DrawStyle& style) {
  // A zero corner width or height gives a plain rectangle.
  const bool square = ellipseWidth == 0 || ellipseHeight == 0;
  auto shape = [&](RECT b) {
    return square ? rectangleShape(b) : roundRectShape(b, ellipseWidth, ellipseHeight);
  };
  if (style.pen.isNull())
    figure({}, shape(shrunk(box)), style);
  else
    figure(shape(box), {}, style);
}

void VectorBackend::ellipse(RECT box, const DrawStyle& style) {
  if (style.pen.isNull())
    figure({}, ellipseShape(shrunk(box)), style);
  else
    figure(ellipseShape(box), {}, style);
}

void VectorBackend::arc(ArcKind kind, RECT box, POINT start, POINT end, const DrawStyle& style) {
  // An arc is never filled and draws nothing with a null pen.
  if (kind == ArcKind::Arc) {
    DrawStyle lineStyle = style;
    lineStyle.brush.style = BS_HOLLOW;
    if (!style.pen.isNull())
      figure(arcShape(kind, box, start, end), {}, lineStyle);
    return;
  }
  if (style.pen.isNull())
    figure({}, arcShape(kind, shrunk(box), start, end), style);
  else
    figure(arcShape(kind, box, start, end), {}, style);
}

namespace {

// The device pixels of `box` as an area in centre space.
VectorPath pixelArea(RECT box) {
  // Half a pixel outward from the pixel centres, so {x, y, x + 1, y + 1} covers exactly one pixel.
  VectorPath path;
  const double l = box.left - 0.5, t = box.top - 0.5, r = box.right - 0.5, b = box.bottom - 0.5;
  path.moveTo(l, t);
  path.lineTo(r, t);
  path.lineTo(r, b);
  path.lineTo(l, b);
  path.close();
  return path;
}

} // namespace

// Draws the colour as given, ignoring rop2, and returns it unchanged, since a document cannot be
// read back.
COLORREF VectorBackend::setPixel(int x, int y, COLORREF color, const DrawStyle& style) {
  VectorFill fill;
  fill.kind = VectorFill::Solid;
  fill.color = color & 0xFFFFFF;
  drawPath(pixelArea({x, y, x + 1, y + 1}), fill, {}, false, clipOf(style));
  return color;
}

COLORREF VectorBackend::getPixel(int, int, const DrawStyle&) { return CLR_INVALID; }

void VectorBackend::patBlt(RECT box, DWORD rop, const DrawStyle& style) {
  // An empty or inverted box draws nothing.
  if (box.left >= box.right || box.top >= box.bottom)
    return;
  VectorFill fill;
  if (rop == WHITENESS || rop == BLACKNESS) {
    fill.kind = VectorFill::Solid;
    fill.color = rop == WHITENESS ? RGB(255, 255, 255) : RGB(0, 0, 0);
  } else if (rop == PATCOPY) {
    DrawStyle copy = style;
    // R2_COPYPEN keeps ropColor from altering a solid brush colour.
    copy.rop2 = R2_COPYPEN;
    fill = fillOf(copy, true); // a blit's hatch gaps take the background colour
  }
  // Operations that read the destination have nothing to read in a document.
  if (fill.kind != VectorFill::None)
    drawPath(pixelArea(box), fill, {}, false, clipOf(style));
}

void VectorBackend::bitBlt(RECT dest, const QImage& source, bool sourceMonochrome,
                           POINT sourceOrigin, COLORREF, DWORD rop, const DrawStyle& style) {
  // Only the destination-sized part of the source is copied; an empty part draws nothing.
  QImage part =
      source.copy(sourceOrigin.x, sourceOrigin.y, dest.right - dest.left, dest.bottom - dest.top)
          .convertToFormat(QImage::Format_RGB32);
  if (part.isNull())
    return;
  const uint32_t text = 0xFF000000u | deviceColor(style.textColor, false);
  const uint32_t back = 0xFF000000u | deviceColor(style.bkColor, false);
  for (int y = 0; y < part.height(); ++y) {
    auto* line = reinterpret_cast<uint32_t*>(part.scanLine(y));
    for (int x = 0; x < part.width(); ++x) {
      uint32_t s = line[x] & kColorBits;
      // A monochrome source maps nonzero pixels to the background colour and zero pixels to the
      // text colour.
      if (sourceMonochrome)
        s = (s ? back : text) & kColorBits;
      line[x] = 0xFF000000u | applyRop3(rop, 0, s, kColorBits); // over white paper
    }
  }
  drawImage({dest.left, dest.top}, part, clipOf(style));
}

void VectorBackend::text(const TextRun& run, const DrawStyle& style) {
  // Empty text is not handed to the device.
  if (run.text.isEmpty())
    return;
  drawText(run, style, clipOf(style));
}

} // namespace gdi
