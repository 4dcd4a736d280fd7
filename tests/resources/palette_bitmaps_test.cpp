/*
 * Checks the tool palette bitmaps looked up by name. Each of the twelve tools has a plain face, a
 * pressed "_D" face and, except PTR, a kept "_DD" face, each 24 by 24 palette indices. The plain
 * face must show a raised bevel with a black symbol. The other faces must show the reverse bevel
 * with the same symbol moved one pixel right and down in white.
 */
#include "resources/bitmap_resource.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "resources/vga_palette.h"

namespace {

const char* const TOOLS[] = {"PTR",   "ABC",   "LINE", "BOX",  "CRVBOX", "ELLIPSE",
                             "CURVE", "SLICE", "PIE",  "POLY", "UNPOLY", "SPLINE"};

// A failed lookup is reported by EXPECT_NE and then answered with a static all-zero 24 by 24
// bitmap. Later checks can then fail normally instead of dereferencing null.
const BitmapResource& bitmap(const std::string& name) {
  const BitmapResource* b = findBitmapResource(name);
  EXPECT_NE(b, nullptr) << name;
  static const BitmapResource empty{24, 24, std::vector<uint8_t>(24 * 24)};
  return b ? *b : empty;
}

// The symbol sits on the face, inside the two-pixel bevel.
bool onFace(int x, int y) { return x >= 2 && x <= 21 && y >= 2 && y <= 21; }

// Scans x and y from 2 to 21, the same 20 by 20 square that onFace accepts, so counts cover the
// face and never the bevel.
int countOnFace(const BitmapResource& b, uint8_t color) {
  int n = 0;
  for (int y = 2; y <= 21; ++y)
    for (int x = 2; x <= 21; ++x)
      n += b.at(x, y) == color;
  return n;
}

TEST(PaletteBitmaps, EveryNameResolvesTo24By24SixteenColours) {
  std::set<std::string> names;
  for (const char* tool : TOOLS) {
    names.insert(tool);
    names.insert(std::string(tool) + "_D");
    if (std::string(tool) != "PTR")
      names.insert(std::string(tool) + "_DD");
  }
  // 12 plain names plus 12 "_D" names plus 11 "_DD" names (none for PTR) gives 35. A smaller set
  // would mean the name list produced duplicates.
  ASSERT_EQ(names.size(), 35u);
  for (const std::string& name : names) {
    const BitmapResource& b = bitmap(name);
    EXPECT_EQ(b.width, 24) << name;
    EXPECT_EQ(b.height, 24) << name;
    // ASSERT because the loop below reads every pixel, and it stops at the first out-of-range
    // index rather than reporting hundreds.
    ASSERT_EQ(b.pixels.size(), 24u * 24u) << name;
    for (uint8_t index : b.pixels)
      ASSERT_LT(index, VGA_COLOR_COUNT) << name;
  }
}

TEST(PaletteBitmaps, NamesIgnoreCaseAndUnknownNamesGiveNull) {
  EXPECT_EQ(findBitmapResource("box_d"), findBitmapResource("BOX_D"));
  EXPECT_NE(findBitmapResource("BOX_D"), findBitmapResource("BOX"));
  // PTR_DD must not resolve, because the pointer tool has no kept face. The other names check that
  // partial suffixes, trailing spaces and the icon's name are not matched.
  for (const char* name : {"PTR_DD", "", "BOX_", "BOX_DDD", "BOX ", "FILL11", "QUILLORA"})
    EXPECT_EQ(findBitmapResource(name), nullptr) << '"' << name << '"';
}

TEST(PaletteBitmaps, PlainButtonIsRaisedGreyWithBlackSymbol) {
  for (const char* tool : TOOLS) {
    const BitmapResource& b = bitmap(tool);
    EXPECT_EQ(b.at(2, 2), VGA_LIGHT_GREY) << tool;
    // The raised bevel has three parts: white along row 0 and column 0 for 0 to 22, dark grey on
    // row and column 22 for 1 to 22, and black on row and column 23 across all 24.
    for (int i = 0; i < 23; ++i) {
      EXPECT_EQ(b.at(i, 0), VGA_WHITE) << tool << " top " << i;
      EXPECT_EQ(b.at(0, i), VGA_WHITE) << tool << " left " << i;
    }
    for (int i = 1; i <= 22; ++i) {
      EXPECT_EQ(b.at(i, 22), VGA_DARK_GREY) << tool << " bottom " << i;
      EXPECT_EQ(b.at(22, i), VGA_DARK_GREY) << tool << " right " << i;
    }
    for (int i = 0; i < 24; ++i) {
      EXPECT_EQ(b.at(i, 23), VGA_BLACK) << tool;
      EXPECT_EQ(b.at(23, i), VGA_BLACK) << tool;
    }
    // Only face and symbol inside the bevel.
    const int symbol = countOnFace(b, VGA_BLACK);
    EXPECT_GT(symbol, 20) << tool;
    // The face holds 20 * 20 = 400 pixels. Black plus light grey reaching exactly 400 means no
    // other colour is on it.
    EXPECT_EQ(symbol + countOnFace(b, VGA_LIGHT_GREY), 20 * 20) << tool;
  }
}

// The current tool's faces are pushed in: shadow on the top and left edges,
// the symbol one pixel right and down, in white; the kept face is black.
TEST(PaletteBitmaps, CurrentFacesShowTheSameSymbolPushedInAndWhite) {
  for (const char* tool : TOOLS) {
    const std::string base = tool;
    const BitmapResource& plain = bitmap(base);
    const bool hasKept = base != "PTR";
    const BitmapResource& pressed = bitmap(base + "_D");
    // PTR has no kept face, so its "_D" face is checked twice and the black-kept-face check below
    // is skipped for it.
    const BitmapResource& kept = bitmap(hasKept ? base + "_DD" : base + "_D");

    EXPECT_EQ(pressed.at(2, 2), VGA_LIGHT_GREY) << tool;
    if (hasKept) {
      EXPECT_EQ(kept.at(2, 2), VGA_BLACK) << tool;
    }
    for (const BitmapResource* b : {&pressed, &kept}) {
      EXPECT_EQ(b->at(0, 0), VGA_DARK_GREY) << tool;
      // Sample points of the sunken bevel are dark grey at the top-left corner, black on the inner
      // top and left edges, and white at the bottom-right corner.
      EXPECT_EQ(b->at(12, 1), VGA_BLACK) << tool;
      EXPECT_EQ(b->at(1, 12), VGA_BLACK) << tool;
      EXPECT_EQ(b->at(23, 23), VGA_WHITE) << tool;
    }

    int symbol = 0;
    for (int y = 2; y <= 21; ++y) {
      for (int x = 2; x <= 21; ++x) {
        if (plain.at(x, y) != VGA_BLACK)
          continue;
        ++symbol;
        // A symbol pixel at x or y 21 would land on the bevel after the shift. ASSERT stops there
        // before that pixel is compared.
        ASSERT_TRUE(onFace(x + 1, y + 1)) << tool << " symbol pixel at the bevel";
        EXPECT_EQ(pressed.at(x + 1, y + 1), VGA_WHITE) << tool << " at " << x << "," << y;
        EXPECT_EQ(kept.at(x + 1, y + 1), VGA_WHITE) << tool << " at " << x << "," << y;
      }
    }
    // No white beyond the symbol.
    EXPECT_EQ(countOnFace(pressed, VGA_WHITE), symbol) << tool;
    // Together with the per-pixel checks above, equal counts mean the white pixels are exactly the
    // shifted symbol and nothing more.
    EXPECT_EQ(countOnFace(kept, VGA_WHITE), symbol) << tool;
  }
}

TEST(PaletteBitmaps, EveryToolShowsItsOwnSymbol) {
  // Each plain face's pixels are copied into a string, so two tools with identical bitmaps
  // collapse into one set entry. The size then falls below twelve.
  std::set<std::string> faces; // the pixels as bytes
  for (const char* tool : TOOLS) {
    const std::vector<uint8_t>& pixels = bitmap(tool).pixels;
    faces.emplace(pixels.begin(), pixels.end());
  }
  EXPECT_EQ(faces.size(), std::size(TOOLS));
}

} // namespace
