/*
 * Converts palette-indexed bitmaps, icons and cursors to 0xAARRGGBB pixels. Icons reuse the bitmap
 * conversion and then clear their transparent pixels. Cursors are decoded per pixel from their AND
 * and XOR mask bits.
 */
#include "resources/resource_pixels.h"

#include "resources/vga_palette.h"

namespace {

constexpr uint32_t OPAQUE_BLACK = 0xFF000000;
constexpr uint32_t OPAQUE_WHITE = 0xFFFFFFFF;

// Each channel is shifted into place under full alpha. For example, pure red (255,0,0) becomes
// 0xFFFF0000.
uint32_t opaqueArgb(COLORREF color) {
  return 0xFF000000 | static_cast<uint32_t>(GetRValue(color) << 16) |
         static_cast<uint32_t>(GetGValue(color) << 8) | static_cast<uint32_t>(GetBValue(color));
}

uint32_t paletteArgb(uint8_t index) {
  // An index past the palette yields opaque black instead of reading beyond VGA_PALETTE.
  return index < VGA_COLOR_COUNT ? opaqueArgb(VGA_PALETTE[index]) : OPAQUE_BLACK;
}

} // namespace

std::vector<uint32_t> bitmapToArgb32(const BitmapResource& bitmap) {
  std::vector<uint32_t> argb;
  argb.reserve(bitmap.pixels.size());
  for (uint8_t index : bitmap.pixels)
    argb.push_back(paletteArgb(index));
  return argb;
}

std::vector<uint32_t> iconToArgb32(const IconResource& icon) {
  std::vector<uint32_t> argb = bitmapToArgb32(icon.picture);
  // The loop is bounded by both sizes. If the transparency list is shorter, the remaining pixels
  // stay opaque.
  for (size_t i = 0; i < argb.size() && i < icon.transparent.size(); ++i)
    if (icon.transparent[i] != 0)
      argb[i] = 0;
  return argb;
}

CursorPixel cursorPixelAt(const CursorResource& cursor, int x, int y) {
  const CursorMaskBit at = cursorMaskBit(x, y);
  const bool andBit = (cursor.andMask[at.byte] & at.bit) != 0;
  const bool xorBit = (cursor.xorMask[at.byte] & at.bit) != 0;
  // AND 1 with XOR 0 leaves the screen as it is (transparent), and AND 1 with XOR 1 inverts it.
  // With AND 0, the XOR bit picks white (1) or black (0).
  if (andBit)
    return xorBit ? CursorPixel::Inverted : CursorPixel::Transparent;
  return xorBit ? CursorPixel::White : CursorPixel::Black;
}

std::vector<uint32_t> cursorToArgb32(const CursorResource& cursor) {
  std::vector<uint32_t> argb;
  argb.reserve(CURSOR_SIZE * CURSOR_SIZE);
  for (int y = 0; y < CURSOR_SIZE; ++y) {
    for (int x = 0; x < CURSOR_SIZE; ++x) {
      switch (cursorPixelAt(cursor, x, y)) {
      case CursorPixel::Transparent:
        argb.push_back(0);
        break;
      case CursorPixel::White:
        argb.push_back(OPAQUE_WHITE);
        break;
      case CursorPixel::Black:
      case CursorPixel::Inverted:
        argb.push_back(OPAQUE_BLACK);
        break;
      }
    }
  }
  return argb;
}
