/*
 * Turns the device-independent drawing calls into QPainter work on a device that cannot read back
 * its pixels. Every call goes through prepare, which resets clipping and sets pen, brush and
 * background from the DrawStyle, or returns false when there is no active painter or the ROP is
 * R2_NOP. Filled shapes then go through figure, which receives both the outline and a path one
 * unit smaller that is used when the pen is null. Hatched and pattern brushes are drawn by
 * fillWithPattern, as a cached texture brush on PDF engines or as per-row rectangle runs
 * elsewhere. finish ends an owned painter once and then runs the finisher.
 */
#include "platform/gdi/painter_backend.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <numbers>

#include "platform/gdi/coverage_mask.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/raster_stroke.h"
#include "platform/gdi/rop.h"

namespace gdi {

namespace {

// Only the three colour components reach Qt, so the COLORREF's high byte is dropped and the result
// is always fully opaque.
QColor qColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// The colour a vector device can show for the pen under `rop2`; invalid for R2_NOP.
QColor ropColor(int rop2, COLORREF color) {
  // Only these ROPs have a meaning without the destination; every other code draws the pen colour
  // as R2_COPYPEN would. For example, pen 0x0000FF (red in COLORREF order) under R2_NOTCOPYPEN
  // becomes 0xFFFF00, which is cyan.
  switch (rop2) {
  case R2_NOP:
    return {};
  case R2_BLACK:
    return Qt::black;
  case R2_WHITE:
    return Qt::white;
  case R2_NOTCOPYPEN:
    return qColor(~color & 0xFFFFFF);
  default:
    return qColor(color);
  }
}

// Any style not listed here, PS_SOLID included, draws as a solid line.
Qt::PenStyle qtPenStyle(int style) {
  switch (style) {
  case PS_DASH:
    return Qt::DashLine;
  case PS_DOT:
    return Qt::DotLine;
  case PS_DASHDOT:
    return Qt::DashDotLine;
  case PS_DASHDOTDOT:
    return Qt::DashDotDotLine;
  case PS_NULL:
    return Qt::NoPen;
  default:
    return Qt::SolidLine;
  }
}

// Qt measures dash lengths in pen widths; prepare uses these only for styled pens, whose width it
// forces to 1, so the lengths come out in device units. They are the same lengths the PDF device
// writes as its dash arrays. Solid and unknown styles return an empty pattern.
QVector<qreal> dashPattern(int style) {
  switch (style) {
  case PS_DASH:
    return {18, 6};
  case PS_DOT:
    return {3, 3};
  case PS_DASHDOT:
    return {9, 6, 3, 6};
  case PS_DASHDOTDOT:
    return {9, 3, 3, 3, 3, 3};
  default:
    return {};
  }
}

// Builds the path from points that are already centred; empty input gives an empty path, and a
// single point gives a path holding only a move.
QPainterPath pathOf(const std::vector<PathPoint>& points, bool closed) {
  QPainterPath path;
  if (points.empty())
    return path;
  path.moveTo(points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i)
    path.lineTo(points[i].x, points[i].y);
  if (closed)
    path.closeSubpath();
  return path;
}

// Normalises the box so that left <= right and top <= bottom, then pulls the right and bottom
// edges in by one unit. For example, {10,20,0,5} becomes {0,5,9,19}. Callers pass this smaller box
// as the shape that is filled when the pen is null.
RECT shrunk(RECT box) {
  if (box.left > box.right)
    std::swap(box.left, box.right);
  if (box.top > box.bottom)
    std::swap(box.top, box.bottom);
  return {box.left, box.top, box.right - 1, box.bottom - 1};
}

} // namespace

// Drawing uses the owned painter when one is given, otherwise the borrowed one; createPainterDC
// passes only a borrowed painter and no finisher.
PainterBackend::PainterBackend(std::unique_ptr<QPainter> ownedPainter, QPainter* painter, int width,
                               int height, int dpi, std::function<bool()> finisher)
    : owned_(std::move(ownedPainter)), painter_(owned_ ? owned_.get() : painter), width_(width),
      height_(height), dpi_(dpi), finisher_(std::move(finisher)) {}

PainterBackend::~PainterBackend() { finish(); }

// Runs at most once, so the destructor's call after an explicit finish does nothing and returns
// true. The finisher still runs when ending the painter failed, and the result is false if either
// step failed.
bool PainterBackend::finish() {
  if (finished_)
    return true;
  finished_ = true;
  bool ok = true;
  if (owned_ && owned_->isActive())
    ok = owned_->end();
  if (finisher_)
    ok = finisher_() && ok;
  return ok;
}

bool PainterBackend::prepare(const DrawStyle& style, bool withPen, bool withBrush) {
  // Each call starts from scratch: clipping is switched off and then set again, so a clip from an
  // earlier call never carries into this one.
  if (!painter_ || !painter_->isActive() || style.rop2 == R2_NOP)
    return false;
  painter_->setClipping(false);
  // A clip 2^28 units wide or wider is treated as no clip at all; doing the subtraction in 64 bits
  // keeps a very wide clip from overflowing int.
  if (int64_t{style.clip.right} - style.clip.left < (int64_t{1} << 28)) // clipped at all?
    painter_->setClipRect(QRect(style.clip.left, style.clip.top, style.clip.right - style.clip.left,
                                style.clip.bottom - style.clip.top));
  painter_->setRenderHint(QPainter::Antialiasing, true);
  painter_->setBackgroundMode(style.bkMode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
  painter_->setBackground(qColor(style.bkColor));
  // Styled (dashed or dotted) pens are always one unit wide with flat caps, so each dash keeps its
  // length; other pens use their own width with round caps and joins.
  if (withPen && !style.pen.isNull()) {
    QPen pen(ropColor(style.rop2, style.pen.color));
    pen.setWidthF(style.pen.isStyled() ? 1.0 : style.pen.width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (style.pen.isStyled()) {
      pen.setStyle(qtPenStyle(style.pen.style));
      pen.setDashPattern(dashPattern(style.pen.style));
      pen.setCapStyle(Qt::FlatCap);
    }
    painter_->setPen(pen);
  } else {
    painter_->setPen(Qt::NoPen);
  }
  if (withBrush && !style.brush.isHollow()) {
    // Hatches and patterns are filled by fillWithPattern.
    if (style.brush.style == BS_SOLID)
      painter_->setBrush(ropColor(style.rop2, style.brush.color));
    else
      painter_->setBrush(Qt::NoBrush);
  } else {
    painter_->setBrush(Qt::NoBrush);
  }
  return true;
}

// A patterned brush is painted first, over the outline when there is a pen or over the smaller
// path when there is none. The Qt brush is then cleared, so the later drawPath only strokes. With
// a null pen, the smaller path is filled with the solid brush; for patterned brushes nothing
// further is drawn.
void PainterBackend::figure(const QPainterPath& outline, const QPainterPath& nullPenFill,
                            const DrawStyle& style) {
  if (!prepare(style, true, true))
    return;
  const bool patterned = style.brush.style == BS_HATCHED || style.brush.style == BS_PATTERN;
  if (patterned) {
    fillWithPattern(style.pen.isNull() ? nullPenFill : outline, style);
    painter_->setBrush(Qt::NoBrush);
  }
  if (style.pen.isNull()) {
    if (!patterned)
      painter_->drawPath(nullPenFill);
    return;
  }
  painter_->drawPath(outline);
}

namespace {

// The brush's 8x8 tile of device pixels: ink, background, and clear where a
// transparent hatch leaves its gaps.
QImage patternTile(const DrawStyle& style) {
  // Pattern bits follow the GDI rule: a set bit takes the background colour and a clear bit the
  // text colour, with 0x80 as the leftmost column. Colour patterns take their 64 colours row by
  // row.
  const DeviceBrush& brush = style.brush;
  const bool hatch = brush.style == BS_HATCHED;
  const bool clearGaps = hatch && style.bkMode != OPAQUE;
  const QRgb ink = qColor(hatch ? brush.color : style.textColor).rgb();
  const QRgb background = clearGaps ? qRgba(0, 0, 0, 0) : qColor(style.bkColor).rgb();
  // Only a transparent hatch needs an alpha channel, so only that case uses ARGB32.
  QImage tile(8, 8, clearGaps ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      QRgb pixel;
      if (hatch)
        pixel = hatchBit(brush.hatch, x, y) ? ink : background;
      else if (brush.monoPattern || !brush.colors)
        pixel = brush.bits[y] & (0x80 >> x) ? background : ink;
      else
        pixel = qColor(brush.colors[y * 8 + x]).rgb();
      tile.setPixel(x, y, pixel);
    }
  return tile;
}

} // namespace

void PainterBackend::fillWithPattern(const QPainterPath& area, const DrawStyle& style) {
  if (painter_->paintEngine()->type() == QPaintEngine::Pdf) {
    // PDF tiles a texture brush as a tiling pattern, so a fill is one pattern
    // instead of a run of pixels per row. Equal tiles share one pixmap, which the
    // engine writes as one image, kept lossless.
    const QImage tile = patternTile(style);
    // Tiles are keyed by their raw pixel bytes, so identical tiles reuse the first pixmap made for
    // them for as long as the backend lives.
    auto [it, added] = tiles_.try_emplace(
        QByteArray(reinterpret_cast<const char*>(tile.constBits()), tile.sizeInBytes()));
    if (added)
      it->second = QPixmap::fromImage(tile);
    QBrush brush(it->second);
    // Shifts the texture so that its tile grid starts at the brush origin rather than at the
    // device origin.
    brush.setTransform(QTransform::fromTranslate(style.brush.origin.x, style.brush.origin.y));
    // save and restore keep the cleared pen and the render hints from reaching figure, which
    // strokes afterwards with its own pen.
    painter_->save();
    painter_->setPen(Qt::NoPen);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::LosslessImageRendering, true);
    painter_->fillPath(area, brush);
    painter_->restore();
    return;
  }
  // Only the part of the bounding box that lies on the device is scanned; a figure wholly off the
  // device draws nothing.
  const QRect box = area.boundingRect().toAlignedRect().intersected(QRect(0, 0, width_, height_));
  if (box.isEmpty())
    return;
  // The figure's device pixels, then one path per colour from the runs of pixels
  // inside it with equal bits; a vector device (SVG) need not support clipping.
  QImage inside(box.size(), QImage::Format_Grayscale8);
  inside.fill(0);
  {
    // A pixel belongs to the figure when its mask value is non-zero; the inner scope ends this
    // painter before the mask is read.
    QPainter mask(&inside);
    mask.translate(-box.topLeft());
    mask.fillPath(area, Qt::white);
  }
  const bool hatch = style.brush.style == BS_HATCHED;
  // Patterns and opaque hatches paint their background pixels; a transparent hatch leaves its gaps
  // untouched.
  const bool withBackground = !hatch || style.bkMode == OPAQUE;
  QPainterPath ink, background;
  for (int row = 0; row < box.height(); ++row) {
    const uchar* in = inside.constScanLine(row);
    const int y = box.top() + row;
    const int patternY = patternRow(style.brush, y);
    int runStart = -1, runKind = 0; // 1 ink, 2 background
    // The loop runs one column past the width, where kind stays 0, so the last run of each row is
    // closed. Each run of equal kind becomes a rectangle one unit high. For example, kinds 1,1,2,0
    // at columns 0 to 3 with box.left 10 give an ink rectangle at x 10, width 2, and a background
    // rectangle at x 12, width 1.
    for (int col = 0; col <= box.width(); ++col) {
      int kind = 0;
      if (col < box.width() && in[col]) {
        const int column = patternColumn(style.brush, box.left() + col);
        // A colour pattern leaves on as true for every pixel, so the whole figure is drawn in one
        // flat colour.
        bool on = true;
        if (hatch)
          on = hatchBit(style.brush.hatch, column, patternY);
        else if (style.brush.monoPattern)
          on = !(style.brush.bits[patternY] & (0x80 >> column));
        kind = on ? 1 : withBackground ? 2 : 0;
      }
      if (kind != runKind) {
        if (runKind)
          (runKind == 1 ? ink : background).addRect(box.left() + runStart, y, col - runStart, 1);
        runStart = col;
        runKind = kind;
      }
    }
  }
  QColor inkColor = hatch ? qColor(style.brush.color) : qColor(style.textColor);
  if (!hatch && !style.brush.monoPattern && style.brush.colors)
    inkColor = qColor(style.brush.colors[0]); // colour patterns: their first colour
  painter_->save();
  painter_->setPen(Qt::NoPen);
  painter_->setRenderHint(QPainter::Antialiasing, false);
  // Background is filled first so that the ink lies on top; antialiasing is off so the one-unit
  // rectangles are not blended at their edges.
  if (!background.isEmpty())
    painter_->fillPath(background, qColor(style.bkColor));
  if (!ink.isEmpty())
    painter_->fillPath(ink, inkColor);
  painter_->restore();
}

// The style position argument is not used by this device.
void PainterBackend::polyline(const POINT* points, int count, const DrawStyle& style, long*) {
  if (!prepare(style, true, false))
    return;
  painter_->drawPath(pathOf(centresOf(points, count), false));
}

void PainterBackend::polygon(const POINT* points, int count, const DrawStyle& style) {
  QPainterPath path = pathOf(centresOf(points, count), true);
  // Polygons fill by the odd-even rule, and the same path serves as both outline and null-pen
  // fill, so no one-unit shrink applies.
  path.setFillRule(Qt::OddEvenFill);
  figure(path, path, style);
}

void PainterBackend::roundRect(RECT box, int ellipseWidth, int ellipseHeight,
                               const DrawStyle& style) {
  // A zero corner width or height draws a plain rectangle instead of a rounded one.
  const bool square = ellipseWidth == 0 || ellipseHeight == 0;
  auto pathFor = [&](RECT b) {
    return pathOf(square ? rectanglePath(b) : roundRectPath(b, ellipseWidth, ellipseHeight), true);
  };
  figure(pathFor(box), pathFor(shrunk(box)), style);
}

void PainterBackend::ellipse(RECT box, const DrawStyle& style) {
  // An ellipse is drawn as a rounded rectangle whose corner ellipse spans the whole box.
  auto pathFor = [](RECT b) {
    return pathOf(roundRectPath(b, b.right - b.left, b.bottom - b.top), true);
  };
  figure(pathFor(box), pathFor(shrunk(box)), style);
}

void PainterBackend::arc(ArcKind kind, RECT box, POINT start, POINT end, const DrawStyle& style) {
  // An open arc is only stroked, so it needs no fill path; chords and pies are closed figures, and
  // arcPath receives the pie flag.
  if (kind == ArcKind::Arc) {
    if (prepare(style, true, false))
      painter_->drawPath(pathOf(arcPath(box, start, end, false), false));
    return;
  }
  const bool pie = kind == ArcKind::Pie;
  figure(pathOf(arcPath(box, start, end, pie), true),
         pathOf(arcPath(shrunk(box), start, end, pie), true), style);
}

// The pixel is written in the given colour whatever the ROP, and the requested colour is returned
// unchanged.
COLORREF PainterBackend::setPixel(int x, int y, COLORREF color, const DrawStyle& style) {
  DrawStyle copy = style;
  copy.rop2 = R2_COPYPEN;
  if (!prepare(copy, false, false))
    return CLR_INVALID;
  painter_->fillRect(QRectF(x, y, 1, 1), qColor(color));
  return color;
}

// Nothing can be read back from a painter device, so every read returns CLR_INVALID.
COLORREF PainterBackend::getPixel(int, int, const DrawStyle&) { return CLR_INVALID; }

void PainterBackend::patBlt(RECT box, DWORD rop, const DrawStyle& style) {
  DrawStyle copy = style;
  copy.rop2 = R2_COPYPEN;
  if (!prepare(copy, false, true))
    return;
  const QRect r(box.left, box.top, box.right - box.left, box.bottom - box.top);
  // Only WHITENESS, BLACKNESS and PATCOPY draw anything here, and PATCOPY with a hollow brush
  // draws nothing.
  if (rop == WHITENESS)
    painter_->fillRect(r, Qt::white);
  else if (rop == BLACKNESS)
    painter_->fillRect(r, Qt::black);
  else if (rop == PATCOPY && style.brush.style == BS_SOLID)
    painter_->fillRect(r, qColor(style.brush.color));
  else if (rop == PATCOPY && !style.brush.isHollow()) {
    QPainterPath area;
    area.addRect(r);
    DrawStyle opaque = style;
    opaque.bkMode = OPAQUE; // a blit's hatch gaps take the background colour
    fillWithPattern(area, opaque);
  }
  // Operations that read the destination have nothing to read on a vector device.
}

void PainterBackend::bitBlt(RECT dest, const QImage& source, bool sourceMonochrome,
                            POINT sourceOrigin, COLORREF, DWORD rop, const DrawStyle& style) {
  DrawStyle copy = style;
  copy.rop2 = R2_COPYPEN;
  if (!prepare(copy, false, false))
    return;
  // The source part is the size of the destination box; QImage::copy fills any area that lies
  // outside the source with zero.
  QImage part =
      source.copy(sourceOrigin.x, sourceOrigin.y, dest.right - dest.left, dest.bottom - dest.top);
  const uint32_t text = 0xFF000000u | deviceColor(style.textColor, false);
  const uint32_t back = 0xFF000000u | deviceColor(style.bkColor, false);
  // A monochrome source is recoloured the GDI way: non-zero pixels take the background colour and
  // zero pixels the text colour. Every pixel then goes through applyRop3 with the ROP and a fixed
  // destination argument, and is drawn fully opaque.
  for (int y = 0; y < part.height(); ++y) {
    auto* line = reinterpret_cast<uint32_t*>(part.scanLine(y));
    for (int x = 0; x < part.width(); ++x) {
      uint32_t s = line[x] & kColorBits;
      if (sourceMonochrome)
        s = (s ? back : text) & kColorBits;
      line[x] = 0xFF000000u | applyRop3(rop, 0, s, kColorBits); // over white paper
    }
  }
  painter_->drawImage(QPoint(dest.left, dest.top), part);
}

// The painter is moved to the run's origin and rotated by the negated angle, because Qt rotates
// clockwise with y pointing down. The opaque box and the baseline at the ascent are therefore laid
// out in the run's own axes.
void PainterBackend::text(const TextRun& run, const DrawStyle& style) {
  DrawStyle copy = style;
  copy.rop2 = R2_COPYPEN;
  if (run.text.isEmpty() || !prepare(copy, false, false))
    return;
  painter_->save();
  painter_->translate(run.origin.x, run.origin.y);
  painter_->rotate(-run.angleDegrees);
  if (style.bkMode == OPAQUE)
    painter_->fillRect(QRectF(0, 0, run.width, run.ascent + run.descent), qColor(style.bkColor));
  painter_->setFont(run.font);
  painter_->setPen(qColor(style.textColor));
  painter_->drawText(QPointF(0, run.ascent), run.text);
  painter_->restore();
}

} // namespace gdi

// Returns null for a missing or inactive painter. The backend does not own the painter and has no
// finisher, so deleting the DC leaves the painter active.
HDC createPainterDC(QPainter* painter, int width, int height, int dpi) {
  if (!painter || !painter->isActive())
    return nullptr;
  auto* dc = new DeviceContext(DeviceContext::Kind::Painter);
  dc->backend = std::make_unique<gdi::PainterBackend>(nullptr, painter, width, height, dpi,
                                                      std::function<bool()>{});
  dc->reportsScreen = false;
  return dc;
}
