// Text on the raster device. Qt draws it (without anti-aliasing, so every pixel is
// either left alone or painted solid); a string drawn again is painted from its
// stamp, the pixels Qt gave it, which saves shaping and rasterising it each time.
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cstdlib>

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
  painter.setFont(run.font);
  painter.setPen(ink);
  painter.drawText(QPointF(0, run.ascent), run.text);
}

// The runs of key colours on the scratch image, relative to `origin`; false when
// a pixel has any other colour (a glyph drawn with partial coverage, which only
// drawing afresh blends right).
bool collectSpans(const QImage& scratch, POINT origin, TextStamp& stamp) {
  for (int y = 0; y < scratch.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    for (int x = 0; x < scratch.width();) {
      const QRgb key = line[x];
      int end = x + 1;
      while (end < scratch.width() && line[end] == key)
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

bool borderTouched(const QImage& scratch) {
  const int w = scratch.width(), h = scratch.height();
  for (int x = 0; x < w; ++x)
    if (scratch.pixel(x, 0) != kEmptyKey || scratch.pixel(x, h - 1) != kEmptyKey)
      return true;
  for (int y = 0; y < h; ++y)
    if (scratch.pixel(0, y) != kEmptyKey || scratch.pixel(w - 1, y) != kEmptyKey)
      return true;
  return false;
}

// The run painted on a scratch image with room round its cell; the room grows
// until no glyph reaches the image's edge. Null when the text cannot be stamped.
std::unique_ptr<TextStamp> buildStamp(const TextRun& run) {
  const int cellHeight = run.ascent + run.descent;
  const QColor cell = QColor::fromRgb(kCellKey), ink = QColor::fromRgb(kInkKey);
  for (int margin = cellHeight + 4; margin <= 4 * (cellHeight + 4); margin *= 2) {
    QTransform turn;
    turn.rotate(-run.angleDegrees);
    const QRect box =
        turn.mapRect(QRectF(-margin, -margin, run.width + 2.0 * margin, cellHeight + 2.0 * margin))
            .toAlignedRect();
    if (int64_t{box.width()} * box.height() > kMaxStampPixels || box.width() > kMaxStampSide ||
        box.height() > kMaxStampSide)
      return nullptr;
    QImage scratch(box.size(), QImage::Format_RGB32);
    if (scratch.isNull())
      return nullptr;
    scratch.fill(kEmptyKey);
    // Never (0, 0), so the transform is a translation as on most surfaces.
    const POINT origin{-box.left(), -box.top()};
    {
      QPainter painter(&scratch);
      paintRun(painter, run, origin, &cell, ink);
    }
    if (borderTouched(scratch))
      continue;
    auto stamp = std::make_unique<TextStamp>();
    if (!collectSpans(scratch, origin, *stamp))
      return nullptr;
    stamp->cell.shrink_to_fit();
    stamp->ink.shrink_to_fit();
    return stamp;
  }
  return nullptr;
}

} // namespace

// A string gets its stamp the second time it is drawn at a rotation: most text
// drawn once (rubber bands of text, dialogs) never pays for one.
const TextStamp* RasterBackend::stampOf(const TextRun& run) {
  const int slot = stampSlotOf(run.angleDegrees);
  if (!run.cached || slot < 0 || std::abs(run.origin.x) > kStampReach ||
      std::abs(run.origin.y) > kStampReach)
    return nullptr;
  CachedText& text = *run.cached;
  using Stamp = CachedText::Stamp;
  switch (text.stampState[slot]) {
  case Stamp::Unseen:
    text.stampState[slot] = Stamp::SeenOnce;
    return nullptr;
  case Stamp::SeenOnce: {
    std::unique_ptr<TextStamp> stamp = buildStamp(run);
    const bool kept = stamp && TextCache::keepStamp(text, slot, std::move(stamp));
    text.stampState[slot] = kept ? Stamp::Ready : Stamp::Unusable;
    break;
  }
  default:
    break;
  }
  return text.stampState[slot] == Stamp::Ready ? text.stamps[slot].get() : nullptr;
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
  QPainter painter(image_);
  painter.setClipRect(clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top);
  const auto toQColor = [&](COLORREF c) { return QColor::fromRgb(deviceColor(c, monochrome_)); };
  const QColor cell = toQColor(style.bkColor);
  paintRun(painter, run, run.origin, style.bkMode == OPAQUE ? &cell : nullptr,
           toQColor(style.textColor));
}

} // namespace gdi
