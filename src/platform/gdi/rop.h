// Binary (ROP2) and ternary (BitBlt/PatBlt) raster operations on 24-bit colour words.
#pragma once

#include <cstdint>

namespace gdi {

constexpr uint32_t kColorBits = 0x00FFFFFF;

// The sixteen ROP2 codes (1..16); anything else behaves as R2_COPYPEN.
inline uint32_t applyRop2(int rop2, uint32_t pen, uint32_t dest) {
  switch (rop2) {
  case 1:
    return 0;
  case 2:
    return ~(pen | dest) & kColorBits;
  case 3:
    return dest & ~pen & kColorBits;
  case 4:
    return ~pen & kColorBits;
  case 5:
    return pen & ~dest & kColorBits;
  case 6:
    return ~dest & kColorBits;
  case 7:
    return (pen ^ dest) & kColorBits;
  case 8:
    return ~(pen & dest) & kColorBits;
  case 9:
    return pen & dest;
  case 10:
    return ~(pen ^ dest) & kColorBits;
  case 11:
    return dest;
  case 12:
    return (dest | ~pen) & kColorBits;
  case 14:
    return (pen | ~dest) & kColorBits;
  case 15:
    return pen | dest;
  case 16:
    return kColorBits;
  default:
    return pen;
  }
}

// The ternary operation index is bits 16..23 of the DWORD code: bit (P<<2 | S<<1 | D) of
// the index is the result for those input bits.
inline uint32_t applyRop3(uint32_t rop, uint32_t pattern, uint32_t source, uint32_t dest) {
  const uint32_t table = (rop >> 16) & 0xFF;
  uint32_t result = 0;
  for (int i = 0; i < 8; ++i) {
    if (!(table & (1u << i)))
      continue;
    const uint32_t p = (i & 4) ? pattern : ~pattern;
    const uint32_t s = (i & 2) ? source : ~source;
    const uint32_t d = (i & 1) ? dest : ~dest;
    result |= p & s & d;
  }
  return result & kColorBits;
}

// Whether the ternary operation reads the source, the pattern.
inline bool rop3UsesSource(uint32_t rop) {
  const uint32_t t = (rop >> 16) & 0xFF;
  return ((t >> 2) & 0x33) != (t & 0x33);
}
inline bool rop3UsesPattern(uint32_t rop) {
  const uint32_t t = (rop >> 16) & 0xFF;
  return ((t >> 4) & 0x0F) != (t & 0x0F);
}

} // namespace gdi
