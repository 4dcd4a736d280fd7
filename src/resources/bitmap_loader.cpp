/*
 * Turns a palette-indexed bitmap resource into a 32-bit GDI bitmap by looking each pixel up in the
 * VGA palette.
 */
#include "resources/bitmap_loader.h"

#include <vector>

#include "platform/gdi.h"
#include "resources/bitmap_resource.h"
#include "resources/vga_palette.h"

HBITMAP loadBitmapResource(const char* name) {
  const BitmapResource* bitmap = name ? findBitmapResource(name) : nullptr;
  if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0)
    return nullptr;
  // 32-bit scan lines: blue, green, red, unused.
  std::vector<BYTE> bits;
  bits.reserve(bitmap->pixels.size() * 4);
  for (uint8_t index : bitmap->pixels) {
    // The modulo keeps any index inside the palette table.
    COLORREF c = VGA_PALETTE[index % VGA_COLOR_COUNT];
    bits.insert(bits.end(), {static_cast<BYTE>(GetBValue(c)), static_cast<BYTE>(GetGValue(c)),
                             static_cast<BYTE>(GetRValue(c)), 0});
  }
  // One plane of 4 bytes per pixel, so each scan line is width × 4 bytes.
  return CreateBitmap(bitmap->width, bitmap->height, 1, 32, bits.data());
}
