/*
 * Builds the icon's AND and XOR planes pixel by pixel. Transparent pixels set only the AND bit,
 * light opaque pixels set only the XOR bit, and dark ones leave both bits clear.
 */
#include "resources/icon_planes.h"

#include "resources/vga_palette.h"

namespace {

bool isLight(uint8_t index) {
  COLORREF c = VGA_PALETTE[index % VGA_COLOR_COUNT];
  // Rec. 601 luma, in thousandths.
  int luma = 299 * GetRValue(c) + 587 * GetGValue(c) + 114 * GetBValue(c);
  // The luma is scaled by 1000, so this is a cut at 128 of 255. For example, grey (128,128,128)
  // gives 128000 and counts as light.
  return luma >= 128 * 1000;
}

} // namespace

IconPlanes iconPlanes(const IconResource& icon) {
  IconPlanes planes;
  for (int y = 0; y < ICON_SIZE; ++y)
    for (int x = 0; x < ICON_SIZE; ++x) {
      CursorMaskBit at = cursorMaskBit(x, y);
      size_t i = static_cast<size_t>(y * ICON_SIZE + x);
      if (icon.transparent[i])
        planes.andPlane[at.byte] |= at.bit;
      else if (isLight(icon.picture.pixels[i]))
        planes.xorPlane[at.byte] |= at.bit;
    }
  return planes;
}
