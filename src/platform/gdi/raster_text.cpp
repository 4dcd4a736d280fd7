// Text on the raster device. Qt draws it (without anti-aliasing, so every pixel is
// either left alone or painted solid); a string drawn again is painted from its
// stamp, the pixels Qt gave it, which saves shaping and rasterising it each time.
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/gdi/coverage_mask.h"
#include "platform/gdi/raster_backend.h"
#include "platform/gdi/text_cache.h"

namespace gdi {

namespace {

// Stamps are made for text near the surface only: far out, Qt's fixed-point glyph
// positions would run out of bits and the pixels could depend on the position.
constexpr int kStampReach = 1 << 20;
constexpr int64_t kMaxStampPixels = int64_t{1} << 20;
constexpr int kMaxStampSide = 1 << 14; // so stamp coordinates fit in 16 bits

// The key colours a stamp is drawn in on its scratch image.
constexpr QRgb kEmptyKey = 0xFF000000u, kCellKey = 0xFF0000FFu, kInkKey = 0xFFFF0000u;

// The underline of glyph runs where the toolkit puts a QFont's: a line of the face's
// thickness below the baseline by its underline position rounded up, kept within
// the descent, from the start to the end of the advance (both rounded down).
void underline(QPainter& painter, const QRawFont& face, double advance, double baseline) {
  QPen pen = painter.pen();
  pen.setStyle(Qt::SolidLine);
  pen.setWidthF(face.lineThickness());
  pen.setCapStyle(Qt::FlatCap);
  const double offset = face.underlinePosition();
  double below = std::ceil(offset) + 0.5;
  if (offset <= face.descent())
    below = std::min(below, face.descent() - 0.5);
  const double y = baseline + below;
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawLine(QLineF(0, y, std::floor(advance), y));
}

// How text is painted, on the surface and on a stamp's scratch image alike, so
// that a stamp holds exactly the pixels drawing afresh touches.
void paintRun(QPainter& painter, const TextRun& run, POINT origin, const QColor* cell,
              const QColor& ink) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, run.antialias);
  QTransform t;
  t.translate(origin.x, origin.y);
  t.rotate(-run.angleDegrees);
  painter.setTransform(t);
  if (cell)
    painter.fillRect(QRectF(0, 0, run.width, run.ascent + run.descent), *cell);
  painter.setPen(ink);
  // Underlines of turned glyph runs come out apart from the toolkit's at angles
  // other than right angles; those are drawn as a QFont.
  const bool asGlyphs = run.cached && !run.cached->glyphs.isEmpty() &&
                        (!run.font.underline() || std::fmod(run.angleDegrees, 90) == 0);
  if (asGlyphs) {
    for (const QGlyphRun& glyphs : run.cached->glyphs)
      painter.drawGlyphRun(QPointF(0, run.ascent + run.cached->baseline), glyphs);
    if (run.font.underline())
      underline(painter, run.cached->glyphs.front().rawFont(), run.cached->advance, run.ascent);
    return;
  }
  painter.setFont(run.font);
  painter.drawText(QPointF(0, run.ascent), run.text);
}

// What painting a run on a scratch image gave.
enum class Scan { Stamped, TooLittleRoom, PartlyCovered };

// Which edges of the scanned region must stay clear of ink: those inside the
// surface. Ink there means the room round the cell was too small.
struct WatchedEdges {
  bool left = true, top = true, right = true, bottom = true;
};

bool edgesClear(const QImage& scratch, const QRect& r, WatchedEdges watched) {
  for (int y = r.top(); y <= r.bottom(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    const bool edgeRow = (watched.top && y == r.top()) || (watched.bottom && y == r.bottom());
    for (int x = r.left(); x <= r.right(); ++x)
      if (line[x] != kEmptyKey &&
          (edgeRow || (watched.left && x == r.left()) || (watched.right && x == r.right())))
        return false;
  }
  return true;
}

// The runs of key colours in `region`, relative to `origin`; false when a pixel has
// any other colour (a glyph drawn with partial coverage, which only drawing afresh
// blends right).
bool collectSpans(const QImage& scratch, const QRect& region, POINT origin, TextStamp& stamp) {
  for (int y = region.top(); y <= region.bottom(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    for (int x = region.left(); x <= region.right();) {
      const QRgb key = line[x];
      int end = x + 1;
      while (end <= region.right() && line[end] == key)
        ++end;
      if (key == kCellKey || key == kInkKey)
        (key == kCellKey ? stamp.cell : stamp.ink)
            .push_back({static_cast<int16_t>(y - origin.y), static_cast<int16_t>(x - origin.x),
                        static_cast<int16_t>(end - 1 - origin.x)});
      else if (key != kEmptyKey)
        return false;
      x = end;
    }
  }
  return true;
}

// The run painted with its origin at `origin` of a scratch image of `size`, of
// which only `region` is cleared, painted and read.
Scan scanRun(const TextRun& run, QSize size, POINT origin, const QRect& region,
             WatchedEdges watched, TextStamp& stamp) {
  QImage scratch(size, QImage::Format_RGB32);
  if (scratch.isNull())
    return Scan::PartlyCovered;
  for (int y = region.top(); y <= region.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(scratch.scanLine(y));
    std::fill(line + region.left(), line + region.right() + 1, kEmptyKey);
  }
  {
    QPainter painter(&scratch);
    painter.setClipRect(region);
    const QColor cell = QColor::fromRgb(kCellKey);
    paintRun(painter, run, origin, &cell, QColor::fromRgb(kInkKey));
  }
  if (!edgesClear(scratch, region, watched))
    return Scan::TooLittleRoom;
  return collectSpans(scratch, region, origin, stamp) ? Scan::Stamped : Scan::PartlyCovered;
}

// The device box of the run's cell grown by `margin` on every side and turned.
QRect turnedBox(const TextRun& run, POINT origin, int margin) {
  QTransform t;
  t.translate(origin.x, origin.y);
  t.rotate(-run.angleDegrees);
  const int cellHeight = run.ascent + run.descent;
  return t.mapRect(QRectF(-margin, -margin, run.width + 2.0 * margin, cellHeight + 2.0 * margin))
      .toAlignedRect();
}

bool tooLarge(const QRect& box) {
  return int64_t{box.width()} * box.height() > kMaxStampPixels || box.width() > kMaxStampSide ||
         box.height() > kMaxStampSide;
}

// Tries growing room round the cell until no glyph reaches the edge of what is
// painted. `attempt(margin, stamp)` paints with that room. Null when the text
// cannot be stamped.
template <typename Attempt>
std::unique_ptr<TextStamp> withGrowingRoom(const TextRun& run, Attempt&& attempt) {
  const int cellHeight = run.ascent + run.descent;
  for (int margin = cellHeight + 4; margin <= 4 * (cellHeight + 4); margin *= 2) {
    auto stamp = std::make_unique<TextStamp>();
    const std::optional<Scan> scan = attempt(margin, *stamp);
    if (!scan || *scan == Scan::PartlyCovered)
      return nullptr;
    if (*scan == Scan::TooLittleRoom)
      continue;
    stamp->cell.shrink_to_fit();
    stamp->ink.shrink_to_fit();
    return stamp;
  }
  return nullptr;
}

// A stamp that holds wherever the run lies (the exact rotations): painted round an
// origin of its own on an image of just its size (never at (0, 0), so the transform
// is a translation as on most surfaces).
std::unique_ptr<TextStamp> buildStamp(const TextRun& run) {
  return withGrowingRoom(run, [&](int margin, TextStamp& stamp) -> std::optional<Scan> {
    const QRect box = turnedBox(run, POINT{0, 0}, margin);
    if (tooLarge(box))
      return std::nullopt;
    const POINT origin{-box.left(), -box.top()};
    return scanRun(run, box.size(), origin, QRect(QPoint(0, 0), box.size()), WatchedEdges{}, stamp);
  });
}

// A stamp for the run's own origin (other angles): painted at the very device
// coordinates, so every rounding is the same, on an image as large as the surface
// up to the text, of which only the text's part within the surface is touched.
std::unique_ptr<TextStamp> buildPlacedStamp(const TextRun& run, QSize surface) {
  return withGrowingRoom(run, [&](int margin, TextStamp& stamp) -> std::optional<Scan> {
    const QRect box = turnedBox(run, run.origin, margin);
    if (tooLarge(box))
      return std::nullopt;
    const QRect region = box.intersected(QRect(QPoint(0, 0), surface));
    if (region.isEmpty())
      return Scan::Stamped; // nothing of it shows
    const WatchedEdges inside{region.left() == box.left(), region.top() == box.top(),
                              region.right() == box.right(), region.bottom() == box.bottom()};
    return scanRun(run, QSize(region.right() + 1, region.bottom() + 1), run.origin, region, inside,
                   stamp);
  });
}

// A holder's stamp, made the second time it is asked for.
template <typename Build> const TextStamp* stampIn(StampHolder& holder, Build&& build) {
  using State = StampHolder::State;
  if (holder.state == State::Unseen) {
    holder.state = State::SeenOnce;
    return nullptr;
  }
  if (holder.state == State::SeenOnce)
    TextCache::keep(holder, build());
  return holder.state == State::Ready ? holder.stamp.get() : nullptr;
}

} // namespace

const TextStamp* RasterBackend::stampOf(const TextRun& run) {
  if (!run.cached || std::abs(run.origin.x) > kStampReach || std::abs(run.origin.y) > kStampReach)
    return nullptr;
  CachedText& text = *run.cached;
  const int slot = stampSlotOf(run.angleDegrees);
  if (slot >= 0)
    return stampIn(text.stamps[slot], [&] { return buildStamp(run); });
  const QSize surface(width(), height());
  auto same = [&](const PlacedStamp& p) {
    return p.origin == run.origin && p.angleDegrees == run.angleDegrees &&
           p.surfaceWidth == surface.width() && p.surfaceHeight == surface.height();
  };
  auto it = std::find_if(text.placed.begin(), text.placed.end(), same);
  if (it == text.placed.end()) {
    if (text.placed.size() == CachedText::kMaxPlacedStamps) {
      TextCache::drop(text.placed.front().holder);
      text.placed.erase(text.placed.begin());
    }
    text.placed.push_back(
        PlacedStamp{run.origin, run.angleDegrees, surface.width(), surface.height(), {}});
    it = text.placed.end() - 1;
  }
  return stampIn(it->holder, [&] { return buildPlacedStamp(run, surface); });
}

void RasterBackend::paintStamp(const TextStamp& stamp, POINT origin, RECT clip,
                               const DrawStyle& style) {
  uchar* bits = image_->bits();
  const qsizetype stride = image_->bytesPerLine();
  auto fill = [&](const std::vector<TextStamp::Span>& spans, COLORREF color) {
    const uint32_t pixel = 0xFF000000u | deviceColor(color, monochrome_);
    for (const TextStamp::Span& s : spans) {
      const int y = origin.y + s.y;
      const int x0 = std::max(origin.x + s.x0, static_cast<int>(clip.left));
      const int x1 = std::min(origin.x + s.x1, static_cast<int>(clip.right) - 1);
      if (y < clip.top || y >= clip.bottom || x0 > x1)
        continue;
      auto* line = reinterpret_cast<uint32_t*>(bits + y * stride);
      std::fill(line + x0, line + x1 + 1, pixel);
    }
  };
  if (style.bkMode == OPAQUE)
    fill(stamp.cell, style.bkColor);
  fill(stamp.ink, style.textColor);
}

namespace {

// Text is measured at the toolkit's resolution, and the toolkit spaces tab stops by
// the resolution of the surface it draws on. A surface made before the toolkit started
// says another one (100 dots per inch instead of the screen's), so it is told the
// toolkit's before text is drawn on it: tabs then land where they were measured.
void matchToolkitResolution(QImage& surface) {
  static const QImage reference(1, 1, QImage::Format_RGB32); // the toolkit runs by now
  if (surface.dotsPerMeterX() != reference.dotsPerMeterX())
    surface.setDotsPerMeterX(reference.dotsPerMeterX());
  if (surface.dotsPerMeterY() != reference.dotsPerMeterY())
    surface.setDotsPerMeterY(reference.dotsPerMeterY());
}

} // namespace

void RasterBackend::text(const TextRun& run, const DrawStyle& style) {
  if (!image_ || run.text.isEmpty())
    return;
  const RECT clip = clipOf(style);
  if (clip.left >= clip.right || clip.top >= clip.bottom)
    return;
  if (const TextStamp* stamp = stampOf(run)) {
    paintStamp(*stamp, run.origin, clip, style);
    return;
  }
  matchToolkitResolution(*image_);
  QPainter painter(image_);
  painter.setClipRect(clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top);
  const auto toQColor = [&](COLORREF c) { return QColor::fromRgb(deviceColor(c, monochrome_)); };
  const QColor cell = toQColor(style.bkColor);
  paintRun(painter, run, run.origin, style.bkMode == OPAQUE ? &cell : nullptr,
           toQColor(style.textColor));
}

} // namespace gdi
