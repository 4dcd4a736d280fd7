// What a realized font remembers of the strings drawn with it, so that a repaint
// neither shapes nor rasterises the same text again: each string's characters and
// advance, and for raster surfaces the pixels each quarter turn of it covers (its
// stamp). A drawing repaints the same few strings over and over; each object makes
// its own HFONT, so the memory lives with the realized font, which they share.
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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

// The rotations a stamp is kept for: those QTransform::rotate makes exactly
// (0, 90 and 270 degrees; -270 and -90 are the same matrices). Shifting text of
// other angles by whole pixels may move a glyph edge by rounding, so it is always
// drawn afresh.
int stampSlotOf(double angleDegrees);
constexpr int kStampSlots = 3;

struct CachedText {
  QString text;  // decoded by the font's encoding
  int width = 0; // advance of the whole string, device pixels
  enum class Stamp : uint8_t { Unseen, SeenOnce, Ready, Unusable };
  std::array<Stamp, kStampSlots> stampState{};
  std::array<std::unique_ptr<TextStamp>, kStampSlots> stamps;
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

  // Stores a stamp built for `entry`; false (and nothing kept) when the stamps of
  // all fonts would pass their memory budget.
  static bool keepStamp(CachedText& entry, int slot, std::unique_ptr<TextStamp> stamp);

private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  void clear();
  std::unordered_map<std::string, CachedText, Hash, std::equal_to<>> entries_;
};

} // namespace gdi
