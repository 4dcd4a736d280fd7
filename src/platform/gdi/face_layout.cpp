/*
 * Places a string's glyphs from the face's own hmtx advances, scaled and rounded the FreeType way,
 * and checks whether the toolkit's own text layout gives the same glyphs and positions. The
 * constructor reads unitsPerEm and the advance table from the raw head, hhea and hmtx tables, and
 * place returns nothing if they could not be read. placesAlike keeps its answer per string in
 * known_.
 */
#include "platform/gdi/face_layout.h"

#include <QGlyphRun>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace gdi {

namespace {

// No bounds check here; the constructor checks the table sizes before reading.
uint16_t bigEndian16(const QByteArray& table, qsizetype at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(table[at]) << 8 |
                               static_cast<uint8_t>(table[at + 1]));
}

// A face meets a few dozen strings in a drawing; one that met more starts over.
constexpr qsizetype kMaxKnownStrings = 4096;

// FreeType's fixed-point division and multiply-divide, rounding as it does, for
// values that are not negative.
int64_t divFix(int64_t a, int64_t b) { return ((a << 16) + b / 2) / b; }
int64_t mulDiv(int64_t a, int64_t b, int64_t c) { return (a * b + c / 2) / c; }

} // namespace

FaceLayout::FaceLayout(const QFont& font, const QRawFont& face)
    : font_(font), large_(QRawFont::fromFont(font)) {
  const QByteArray head = face.fontTable("head"), hhea = face.fontTable("hhea"),
                   hmtx = face.fontTable("hmtx");
  // Short tables leave advances_ empty, which makes place return an empty result.
  if (head.size() < 54 || hhea.size() < 36)
    return;
  const int metrics = bigEndian16(hhea, 34); // numberOfHMetrics
  if (metrics == 0 || hmtx.size() < 4 * qsizetype{metrics})
    return;
  // unitsPerEm is at offset 18 of the head table.
  unitsPerEm_ = bigEndian16(head, 18);
  // Each hmtx entry is 4 bytes, the advance first, so entry i's advance sits at 4 * i.
  advances_.reserve(metrics);
  for (int i = 0; i < metrics; ++i)
    advances_.push_back(bigEndian16(hmtx, 4 * qsizetype{i}));
}

PlacedGlyphs FaceLayout::place(const QString& text, const QRawFont& face) const {
  PlacedGlyphs placed;
  const double pixelSize = face.pixelSize();
  // A pixel size that is not a whole number in 1..16384 gives an empty result, so placesAlike
  // answers false.
  if (advances_.empty() || unitsPerEm_ < 16 || pixelSize < 1 || pixelSize > 16384 ||
      std::floor(pixelSize) != pixelSize)
    return placed;
  // The toolkit sets the character size in 26.6 pixels; FreeType scales the design
  // advance to 16.16 pixels (linearHoriAdvance), which the toolkit keeps in 26.6.
  const int64_t xScale = divFix(static_cast<int64_t>(pixelSize) * 64, unitsPerEm_);
  placed.glyphs = face.glyphIndexesForString(text);
  placed.positions.reserve(placed.glyphs.size());
  const double ascent = face.ascent();
  int64_t x = 0; // 26.6
  for (const quint32 glyph : placed.glyphs) {
    placed.positions.append(QPointF(x / 64.0, ascent));
    // Glyphs past the table take its last advance, as hmtx repeats the final advance for later
    // glyphs.
    const uint16_t units = advances_[std::min<size_t>(glyph, advances_.size() - 1)];
    // Example: 1229 units with xScale 32768 give 629248 in 16.16, and >> 10 gives 614 in 26.6,
    // about 9.59 pixels.
    x += mulDiv(units, xScale, 64) >> 10;
  }
  placed.advance = x / 64.0;
  return placed;
}

bool FaceLayout::placesAlike(const QString& text) const {
  // A string met before is answered from the cache without laying it out.
  if (auto it = known_.constFind(text); it != known_.constEnd())
    return *it;
  QTextLayout layout(text, font_);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  const PlacedGlyphs placed = place(text, large_);
  PlacedGlyphs laidOut;
  // Ascent and advance must match exactly, compared as doubles.
  bool alike = line.isValid() && !placed.glyphs.isEmpty() && line.ascent() == large_.ascent() &&
               line.horizontalAdvance() == placed.advance;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    // Every run must use the same family and style as large_, so any font fallback gives false.
    alike = alike && run.rawFont().familyName() == large_.familyName() &&
            run.rawFont().styleName() == large_.styleName();
    laidOut.glyphs += run.glyphIndexes();
    laidOut.positions += run.positions();
  }
  alike = alike && laidOut.glyphs == placed.glyphs && laidOut.positions == placed.positions;
  // When the cache is full it is emptied as a whole rather than trimmed.
  if (known_.size() >= kMaxKnownStrings)
    known_.clear();
  known_.insert(text, alike);
  return alike;
}

} // namespace gdi
