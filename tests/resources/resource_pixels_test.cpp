/*
 * Checks the conversions from resources to 32-bit ARGB pixels. Bitmap palette indices become
 * opaque colours, and cursor AND and XOR mask bits become four kinds of pixel. The program icon
 * pairs a 32 by 32 palette picture with a per-pixel transparency flag.
 */
#include "resources/resource_pixels.h"

#include <set>

#include <gtest/gtest.h>

#include "resources/vga_palette.h"

namespace {

TEST(ResourcePixels, BitmapIndicesBecomeOpaquePaletteColours) {
  const BitmapResource b{3, 1, {VGA_LIGHT_GREY, VGA_RED, VGA_DARK_BLUE}};
  // Pixels come out in row order, each with alpha 0xFF above the palette colour's RGB.
  EXPECT_EQ(bitmapToArgb32(b), (std::vector<uint32_t>{0xFFC0C0C0, 0xFFFF0000, 0xFF000080}));
}

// Windows combines the AND and XOR bits with the screen: AND clears or keeps
// it, XOR then flips it.
TEST(ResourcePixels, CursorMasksFollowTheAndXorRules) {
  CursorResource c;
  struct Row {
    int x;
    bool andBit, xorBit;
    CursorPixel pixel;
    uint32_t argb;
  } rows[] = {
      {0, true, false, CursorPixel::Transparent, 0x00000000},
      {9, false, false, CursorPixel::Black, 0xFF000000},
      {17, false, true, CursorPixel::White, 0xFFFFFFFF},
      {31, true, true, CursorPixel::Inverted, 0xFF000000},
  };
  // All four pixels share row 5, so the two masks are set before any pixel is read back.
  const int y = 5;
  for (const Row& r : rows) {
    const CursorMaskBit at = cursorMaskBit(r.x, y);
    if (r.andBit)
      c.andMask[at.byte] |= at.bit;
    if (r.xorBit)
      c.xorMask[at.byte] |= at.bit;
  }
  // Byte 20 starts row 5; x 9 is the second byte's most significant bit.
  EXPECT_EQ(cursorMaskBit(9, y).byte, 21);
  // The value 0x40 is 0x80 shifted right by 9 % 8 = 1, the position of x 9 within its byte.
  EXPECT_EQ(cursorMaskBit(9, y).bit, 0x40);
  const std::vector<uint32_t> argb = cursorToArgb32(c);
  for (const Row& r : rows) {
    EXPECT_EQ(cursorPixelAt(c, r.x, y), r.pixel) << r.x;
    // The ARGB vector is indexed row by row: row 5 at x 31 is 5 * CURSOR_SIZE + 31.
    EXPECT_EQ(argb[static_cast<size_t>(y * CURSOR_SIZE + r.x)], r.argb) << r.x;
  }
}

TEST(ProgramIcon, ThirtyTwoSquareSixteenColoursWithATransparentSurround) {
  const IconResource* icon = findIconResource("QUILLORA");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(findIconResource("quillora"), icon);
  EXPECT_EQ(findIconResource("QUILLIB"), nullptr);
  ASSERT_EQ(icon->picture.width, 32);
  ASSERT_EQ(icon->picture.height, 32);
  ASSERT_EQ(icon->picture.pixels.size(), 32u * 32u);
  ASSERT_EQ(icon->transparent.size(), 32u * 32u);

  std::set<uint8_t> colours;
  int clear = 0;
  // A transparent pixel must be entirely zero. An opaque one must have alpha 0xFF, and only opaque
  // pixels add to the set of colours used.
  const std::vector<uint32_t> argb = iconToArgb32(*icon);
  for (size_t i = 0; i < argb.size(); ++i) {
    ASSERT_LT(icon->picture.pixels[i], VGA_COLOR_COUNT);
    if (icon->transparent[i]) {
      ++clear;
      EXPECT_EQ(argb[i], 0u) << i;
    } else {
      colours.insert(icon->picture.pixels[i]);
      EXPECT_EQ(argb[i] >> 24, 0xFFu) << i;
    }
  }
  EXPECT_TRUE(icon->transparent[0]) << "the top-left corner shows the desktop";
  EXPECT_GT(clear, 0);
  // Together with the previous check, the clear count must lie between 1 and 511, fewer than half
  // of the 1024 pixels.
  EXPECT_LT(clear, 32 * 32 / 2);
  EXPECT_GE(colours.size(), 5u) << "a colourful picture, not a blank";
}

} // namespace
