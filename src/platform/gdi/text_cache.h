// What a realized font remembers of the strings drawn with it, so that a repaint
// neither shapes nor rasterises the same text again: each string's characters and
// advance, and for raster surfaces the pixels the string covers when drawn (its
// stamps). A drawing repaints the same few strings over and over; each object makes
// its own HFONT, so the memory lives with the realized font, which they share.
#pragma once

#include <QGlyphRun>
#include <QList>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/win_types.h"

namespace gdi {

struct RealizedFont;

// The device pixels a text run covers, relative to its origin (the top-left of
// the cell before rotation): the opaque cell and the glyphs, as spans per row.
struct TextStamp {
  struct Span {
    int16_t y, x0, x1; // x1 inclusive; stamps are less than 2^15 pixels across
  };
  std::vector<Span> cell, ink;
  size_t bytes() const { return (cell.capacity() + ink.capacity()) * sizeof(Span); }
};

// The rotations a stamp holds for wherever the text lies: those QTransform::rotate
// makes exactly (0, 90 and 270 degrees; -270 and -90 are the same matrices). At
// other angles the rounding of glyph positions depends on the position itself, so
// a stamp holds only for the origin it was made at. -1 for those.
int stampSlotOf(double angleDegrees);
constexpr int kStampSlots = 3;

// A stamp in the making: a string gets one the second time it is drawn alike, so
// text drawn once never pays for one.
struct StampHolder {
  enum class State : uint8_t { Unseen, SeenOnce, Ready, Unusable };
  State state = State::Unseen;
  std::unique_ptr<TextStamp> stamp; // when Ready
};

// A stamp for one origin, for text at the other angles: a repaint of an unchanged
// view draws its text at the same places again. It holds the pixels within a
// surface of the size it was made for.
struct PlacedStamp {
  POINT origin{};
  double angleDegrees = 0;
  int surfaceWidth = 0, surfaceHeight = 0;
  StampHolder holder;
};

struct CachedText {
  QString text;  // decoded by the font's encoding
  int width = 0; // advance of the whole string, device pixels
  // The string shaped from the font's face (RealizedFont::face), when it has one and
  // that gives the QFont path's pixels: drawn with `baseline` added to the runs'
  // positions.
  QList<QGlyphRun> glyphs;
  double baseline = 0;
  double advance = 0; // unrounded width, where an underline ends
  std::array<StampHolder, kStampSlots> stamps;
  std::vector<PlacedStamp> placed; // at most kMaxPlacedStamps, the oldest first
  static constexpr size_t kMaxPlacedStamps = 16;
};

class TextCache {
public:
  TextCache() = default;
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The entry for the bytes, made on first use (decoding and measuring them with
  // `font`). The reference is valid until the next lookup.
  CachedText& lookup(std::string_view bytes, const RealizedFont& font);

  // Puts a built stamp (null: the text cannot be stamped) in the holder: Ready, or
  // Unusable when it is null or the stamps of all fonts would pass their memory
  // budget.
  static void keep(StampHolder& holder, std::unique_ptr<TextStamp> stamp);
  // Frees the holder's stamp and starts it over.
  static void drop(StampHolder& holder);

private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  void clear();
  std::unordered_map<std::string, CachedText, Hash, std::equal_to<>> entries_;
};

} // namespace gdi
