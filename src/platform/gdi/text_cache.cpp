#include "platform/gdi/text_cache.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QTextCharFormat>
#include <QTextLayout>

#include "platform/gdi/font_mapper.h"

namespace gdi {

namespace {

// A drawing shows a few dozen strings per font; a font that met more starts over.
constexpr size_t kMaxEntries = 512;

// All stamps of all fonts together stay below this many bytes; past it, text is
// drawn afresh each time.
constexpr size_t kStampBudget = size_t{16} << 20;
size_t stampBytes = 0;

// A string whose characters the face has, shaped from the face as the QFont path
// would (no kerning, one line) into `entry`; false when the layout took some from
// other faces, which the copies do not draw as the QFont path does.
bool layOutFromFace(const QString& text, const QRawFont& face, CachedText& entry) {
  QTextLayout layout(text);
  layout.setRawFont(face);
  QTextCharFormat format;
  format.setFontKerning(false);
  layout.setFormats({QTextLayout::FormatRange{0, static_cast<int>(text.size()), format}});
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (!line.isValid())
    return false;
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  for (const QGlyphRun& run : runs)
    if (run.rawFont().familyName() != face.familyName() ||
        run.rawFont().styleName() != face.styleName())
      return false;
  entry.glyphs = runs;
  entry.advance = line.horizontalAdvance();
  entry.width = qRound(entry.advance);
  entry.baseline = -line.ascent();
  return true;
}

// A string drawn with some of the face's missing glyph, placed by the glyphs'
// advances as the layout places them. (The layout would look for the missing
// characters in every other face, realizing each at this size.)
void placeFromFace(const QList<quint32>& glyphs, const QRawFont& face, CachedText& entry) {
  const QList<QPointF> advances = face.advancesForGlyphIndexes(glyphs);
  QList<QPointF> positions;
  positions.reserve(glyphs.size());
  const double ascent = face.ascent();
  double x = 0;
  for (const QPointF& advance : advances) {
    positions.append(QPointF(x, ascent));
    x += advance.x();
  }
  QGlyphRun run;
  run.setRawFont(face);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  entry.glyphs = {run};
  entry.advance = x;
  entry.width = qRound(x);
  entry.baseline = -ascent;
}

// Shapes `text` from the font's face into `entry` when that gives the pixels of the
// QFont path: false for a control character, or a character the face lacks that
// the QFont path would take from another face.
bool shapeFromFace(const QString& text, const RealizedFont& font, CachedText& entry) {
  for (const QChar c : text)
    if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0))
      return false;
  const QList<quint32> glyphs = font.face.glyphIndexesForString(text);
  if (!glyphs.contains(0u))
    return layOutFromFace(text, font.face, entry);
  if (!font.coverage || !font.coverage->drawsFromFaceAlone(text, glyphs))
    return false;
  placeFromFace(glyphs, font.face, entry);
  return true;
}

} // namespace

int stampSlotOf(double angleDegrees) {
  if (angleDegrees == 0)
    return 0;
  if (angleDegrees == 90 || angleDegrees == -270)
    return 1;
  if (angleDegrees == 270 || angleDegrees == -90)
    return 2;
  return -1;
}

TextCache::~TextCache() { clear(); }

void TextCache::clear() {
  for (auto& [bytes, entry] : entries_) {
    for (StampHolder& holder : entry.stamps)
      drop(holder);
    for (PlacedStamp& placed : entry.placed)
      drop(placed.holder);
  }
  entries_.clear();
}

CachedText& TextCache::lookup(std::string_view bytes, const RealizedFont& font) {
  if (auto it = entries_.find(bytes); it != entries_.end())
    return it->second;
  if (entries_.size() >= kMaxEntries)
    clear();
  CachedText& entry = entries_[std::string(bytes)];
  entry.text = decodeText(bytes.data(), static_cast<int>(bytes.size()), font);
  if (font.face.isValid() && shapeFromFace(entry.text, font, entry))
    return entry;
  entry.width = QFontMetrics(font.font).horizontalAdvance(entry.text);
  return entry;
}

void TextCache::keep(StampHolder& holder, std::unique_ptr<TextStamp> stamp) {
  drop(holder);
  if (!stamp || stampBytes + stamp->bytes() > kStampBudget) {
    holder.state = StampHolder::State::Unusable;
    return;
  }
  stampBytes += stamp->bytes();
  holder.stamp = std::move(stamp);
  holder.state = StampHolder::State::Ready;
}

void TextCache::drop(StampHolder& holder) {
  if (holder.stamp)
    stampBytes -= holder.stamp->bytes();
  holder.stamp.reset();
  holder.state = StampHolder::State::Unseen;
}

} // namespace gdi
