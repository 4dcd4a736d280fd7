// The attributes a device needs for one primitive, resolved from the DC: pen width in
// device pixels, brush bits, ROP2, background and text colour, device clip.
#pragma once

#include <array>
#include <cstdint>

#include "platform/gdi_types.h"

namespace gdi {

struct DevicePen {
  int style = PS_SOLID;
  int width = 1; // device pixels, at least 1
  COLORREF color = 0;
  bool isNull() const { return style == PS_NULL; }
  // Dash and dot styles are always drawn one pixel wide.
  bool isStyled() const { return style >= PS_DASH && style <= PS_DASHDOTDOT; }
  bool isWide() const { return width > 1 && !isStyled(); }
};

struct DeviceBrush {
  UINT style = BS_SOLID;
  COLORREF color = RGB(255, 255, 255);
  int hatch = 0;
  // BS_PATTERN: `bits` rows, most significant bit leftmost; a 0 bit takes the text
  // colour, a 1 bit the background colour. A colour pattern uses `colors` instead.
  bool monoPattern = true;
  std::array<uint8_t, 8> bits{};
  const COLORREF* colors = nullptr; // 64 colours, owned by the brush object
  // The device pixel (0..7 each way) on which the pattern's top-left bit lies; the
  // pattern repeats every 8 pixels from there.
  POINT origin{0, 0};
  bool isHollow() const { return style == BS_HOLLOW; }
};

struct DrawStyle {
  DevicePen pen;
  DeviceBrush brush;
  int rop2 = R2_COPYPEN;
  int bkMode = OPAQUE;
  COLORREF bkColor = RGB(255, 255, 255);
  COLORREF textColor = 0;
  RECT clip; // device pixels, right/bottom exclusive
};

// The pattern's bit for device pixel (x, y): x and y less the brush origin, modulo 8.
inline int patternColumn(const DeviceBrush& brush, int x) { return (x - brush.origin.x) & 7; }
inline int patternRow(const DeviceBrush& brush, int y) { return (y - brush.origin.y) & 7; }

// The 8x8 bits of a hatch in pattern coordinates: bit set = hatch line.
bool hatchBit(int hatch, int x, int y);
// Row y & 7 of hatch HS_HORIZONTAL..HS_DIAGCROSS as bits, the leftmost pixel in the
// most significant bit.
uint8_t hatchRow(int hatch, int y);

} // namespace gdi
