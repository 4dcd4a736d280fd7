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

// Shapes `text` from the font's face into `entry` when that gives the pixels of the
// QFont path: false for a control character, or a character the face lacks that
// the QFont path would take from another face.
bool shapeFromFace(const QString& text, const RealizedFont& font, CachedText& entry) {
  for (const QChar c : text)
    if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0))
      return false;
  if (font.layout && font.layout->placesAlike(text)) {
    PlacedGlyphs placed = font.layout->place(text, font.face);
    if (!placed.glyphs.isEmpty()) {
      QGlyphRun run;
      run.setRawFont(font.face);
      run.setGlyphIndexes(placed.glyphs);
      run.setPositions(placed.positions);
      entry.glyphs = {run};
      entry.advance = placed.advance;
      entry.width = qRound(placed.advance);
      entry.baseline = -font.face.ascent();
      return true;
    }
  }
  // The layout would look for a missing character in every other face, realizing
  // each at this size; the QFont path has them realized once.
  if (font.face.glyphIndexesForString(text).contains(0u))
    return false;
  return layOutFromFace(text, font.face, entry);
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
