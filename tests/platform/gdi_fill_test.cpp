// Brushes and blits: hatches and 8x8 patterns aligned to device pixels at every zoom,
// the brush origin, their colours, PatBlt and BitBlt with monochrome and colour
// bitmaps, SetPixel and GetPixel, and the direction of arcs.
#include "gdi_test_support.h"

using namespace gditest;

namespace {

class Fill : public RasterTest {
protected:
  Fill() : RasterTest(24, 24) {}

  // Fills the whole surface with `brush` through a NULL-pen Rectangle in the given zoom.
  void fillWith(HBRUSH brush, int windowExt = 1, int viewportExt = 1) {
    SaveDC(dc);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExt(dc, windowExt, windowExt);
    SetViewportExt(dc, viewportExt, viewportExt);
    SelectObject(dc, GetStockObject(NULL_PEN));
    SelectObject(dc, brush);
    const int far = 25 * windowExt / viewportExt + 1;
    Rectangle(dc, 0, 0, far, far);
    RestoreDC(dc, -1);
  }
};

// The hatch lines repeat every 8 device pixels whatever the zoom, and the gaps take
// the background colour only in OPAQUE mode.
TEST_F(Fill, HatchesAreDevicePixelPatternsWithGapsOnlyWhenOpaque) {
  struct Case {
    int hatch;
    bool (*line)(int x, int y);
  };
  const Case cases[] = {
      {HS_HORIZONTAL, [](int, int y) { return y % 8 == 0; }},
      {HS_VERTICAL, [](int x, int) { return x % 8 == 0; }},
      {HS_FDIAGONAL, [](int x, int y) { return x % 8 == y % 8; }},
      {HS_BDIAGONAL, [](int x, int y) { return (x + y) % 8 == 7; }},
      {HS_CROSS, [](int x, int y) { return x % 8 == 0 || y % 8 == 0; }},
      {HS_DIAGCROSS, [](int x, int y) { return x % 8 == y % 8 || (x + y) % 8 == 7; }},
  };
  for (const Case& c : cases)
    for (int zoomOut : {1, 4})
      for (int mode : {OPAQUE, TRANSPARENT}) {
        PatBlt(dc, 0, 0, 24, 24, WHITENESS);
        HBRUSH brush = CreateHatchBrush(c.hatch, kRed);
        SetBkMode(dc, mode);
        SetBkColor(dc, kBlue);
        fillWith(brush, zoomOut, 1);
        DeleteObject(brush);
        for (int y = 0; y < 23; ++y)
          for (int x = 0; x < 23; ++x) {
            const COLORREF want = c.line(x, y) ? kRed : mode == OPAQUE ? kBlue : kWhite;
            ASSERT_EQ(at(x, y), want) << "hatch " << c.hatch << " zoom 1/" << zoomOut << " mode "
                                      << mode << " at " << x << "," << y;
          }
      }
}

const uint8_t kFill10[16] = {0xF9, 0, 0xF9, 0, 0xF9, 0, 0xF9, 0,
                             0xF9, 0, 0x01, 0, 0x01, 0, 0xFF, 0};

// 0 bits take the text colour, 1 bits the background colour (in either background
// mode); the pattern does not scale with the mapping.
TEST_F(Fill, PatternBrushInksZeroBitsInTextColourAtEveryZoom) {
  HBITMAP bits = CreateBitmap(8, 8, 1, 1, kFill10);
  HBRUSH brush = CreatePatternBrush(bits);
  DeleteObject(bits); // the brush keeps its own copy
  for (int zoomIn : {1, 4})
    for (int mode : {OPAQUE, TRANSPARENT}) {
      SetTextColor(dc, kRed);
      SetBkColor(dc, kBlue);
      SetBkMode(dc, mode);
      fillWith(brush, 1, zoomIn);
      for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 23; ++x) {
          const bool one = kFill10[(y % 8) * 2] & (0x80 >> (x % 8));
          ASSERT_EQ(at(x, y), one ? kBlue : kRed) << x << "," << y << " zoom " << zoomIn;
        }
    }
  DeleteObject(brush);
}

// A pattern brush takes the bitmap's pixels as they are when it is made, also after
// the bitmap was drawn on and after brushes of its earlier pixels.
TEST_F(Fill, PatternBrushTakesTheBitmapAsItIsWhenMade) {
  HBITMAP bits = CreateBitmap(8, 8, 1, 1, kFill10);
  HBRUSH before = CreatePatternBrush(bits);
  HDC memory = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(memory, bits);
  PatBlt(memory, 0, 0, 8, 4, WHITENESS); // the top half all 1 bits
  SelectObject(memory, old);
  DeleteDC(memory);
  HBRUSH after = CreatePatternBrush(bits);
  DeleteObject(bits);
  SetTextColor(dc, kRed);
  SetBkColor(dc, kBlue);
  for (HBRUSH brush : {before, after}) {
    fillWith(brush);
    for (int y = 0; y < 23; ++y)
      for (int x = 0; x < 23; ++x) {
        const bool whitened = brush == after && y % 8 < 4;
        const bool one = whitened || (kFill10[(y % 8) * 2] & (0x80 >> (x % 8)));
        ASSERT_EQ(at(x, y), one ? kBlue : kRed) << x << "," << y;
      }
    DeleteObject(brush);
  }
}

// With the brush origin at (ox, oy), device pixel (x, y) shows the pattern's bit
// (x - ox, y - oy) modulo 8: in figures painted straight on the surface, in figures
// combined through a raster operation, and in PatBlt. A brush takes the origin when
// it is selected, and SaveDC keeps both the origin and the selected brush's.
TEST_F(Fill, BrushOriginShiftsHatchesAndPatternsFromTheNextSelection) {
  HBITMAP bits = CreateBitmap(8, 8, 1, 1, kFill10);
  HBRUSH pattern = CreatePatternBrush(bits);
  DeleteObject(bits);
  HBRUSH hatch = CreateHatchBrush(HS_FDIAGONAL, kRed);
  SetTextColor(dc, kRed);
  SetBkColor(dc, kBlue);
  SetBkMode(dc, OPAQUE);
  // Whether the brush inks device pixel (x, y) from origin (ox, oy).
  auto inks = [&](HBRUSH brush, int ox, int oy, int x, int y) {
    const int px = (x - ox) & 7, py = (y - oy) & 7;
    return brush == hatch ? px == py : !(kFill10[py * 2] & (0x80 >> px));
  };
  auto expectFill = [&](HBRUSH brush, int ox, int oy, int rop2, const char* how) {
    for (int y = 0; y < 23; ++y)
      for (int x = 0; x < 23; ++x) {
        COLORREF want = inks(brush, ox, oy, x, y) ? kRed : kBlue;
        if (rop2 == R2_XORPEN)
          want ^= kWhite; // over a white surface
        ASSERT_EQ(at(x, y), want) << how << (brush == hatch ? " hatch" : " pattern") << " origin "
                                  << ox << "," << oy << " at " << x << "," << y;
      }
  };
  const POINT origins[] = {{0, 0}, {3, 5}, {7, 1}};
  for (HBRUSH brush : {hatch, pattern})
    for (POINT o : origins) {
      SetBrushOrg(dc, o.x, o.y);
      for (int rop2 : {R2_COPYPEN, R2_XORPEN}) {
        PatBlt(dc, 0, 0, 24, 24, WHITENESS);
        SetROP2(dc, rop2);
        fillWith(brush);
        expectFill(brush, o.x, o.y, rop2, rop2 == R2_COPYPEN ? "Rectangle" : "XOR Rectangle");
      }
      SetROP2(dc, R2_COPYPEN);
      HGDIOBJ old = SelectObject(dc, brush);
      PatBlt(dc, 0, 0, 24, 24, PATCOPY);
      expectFill(brush, o.x, o.y, R2_COPYPEN, "PatBlt");
      SelectObject(dc, old);
    }

  // Selected before the origin moved: the brush keeps (0, 0) until selected again,
  // also when a saved state with it is restored.
  SetBrushOrg(dc, 0, 0);
  HGDIOBJ old = SelectObject(dc, hatch);
  EXPECT_EQ(SetBrushOrg(dc, 11, -3), MAKELONG(0, 0));
  EXPECT_EQ(GetBrushOrg(dc), MAKELONG(3, 5)) << "kept modulo 8";
  SaveDC(dc);
  PatBlt(dc, 0, 0, 24, 24, PATCOPY);
  expectFill(hatch, 0, 0, R2_COPYPEN, "selected before SetBrushOrg");
  SelectObject(dc, hatch);
  PatBlt(dc, 0, 0, 24, 24, PATCOPY);
  expectFill(hatch, 3, 5, R2_COPYPEN, "selected again");
  SetBrushOrg(dc, 1, 1);
  RestoreDC(dc, -1);
  EXPECT_EQ(GetBrushOrg(dc), MAKELONG(3, 5));
  PatBlt(dc, 0, 0, 24, 24, PATCOPY);
  expectFill(hatch, 0, 0, R2_COPYPEN, "restored");
  SelectObject(dc, old);
  DeleteObject(hatch);
  DeleteObject(pattern);
}

TEST_F(Fill, PatBltOperations) {
  HBRUSH brush = CreateSolidBrush(RGB(0x0F, 0xF0, 0x33));
  SelectObject(dc, brush);
  struct Case {
    DWORD rop;
    COLORREF expected;
  };
  const COLORREF dest = RGB(0x55, 0x55, 0x55);
  const Case cases[] = {{PATCOPY, RGB(0x0F, 0xF0, 0x33)},
                        {PATINVERT, RGB(0x0F ^ 0x55, 0xF0 ^ 0x55, 0x33 ^ 0x55)},
                        {DSTINVERT, RGB(0xAA, 0xAA, 0xAA)},
                        {BLACKNESS, kBlack},
                        {WHITENESS, kWhite}};
  for (const Case& c : cases) {
    SetPixel(dc, 3, 3, dest);
    SetPixel(dc, 5, 5, dest);
    SetPixel(dc, 6, 6, dest);
    PatBlt(dc, 3, 3, 3, 3, c.rop); // x 3..5, y 3..5
    EXPECT_EQ(at(3, 3), c.expected) << std::hex << c.rop;
    EXPECT_EQ(at(5, 5), c.expected) << std::hex << c.rop;
    EXPECT_EQ(at(6, 6), dest) << std::hex << c.rop;
  }
  EXPECT_FALSE(PatBlt(dc, 0, 0, 2, 2, SRCCOPY)); // needs a source
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(brush);
}

TEST_F(Fill, SetPixelAndGetPixelOutsideTheSurface) {
  EXPECT_EQ(SetPixel(dc, 2, 3, kRed), kRed);
  EXPECT_EQ(GetPixel(dc, 2, 3), kRed);
  EXPECT_EQ(SetPixel(dc, -1, 3, kRed), CLR_INVALID);
  EXPECT_EQ(SetPixel(dc, 24, 0, kRed), CLR_INVALID);
  EXPECT_EQ(GetPixel(dc, 0, 24), CLR_INVALID);
  HDC memory = CreateCompatibleDC(dc);
  EXPECT_EQ(GetPixel(memory, 0, 0), CLR_INVALID); // no bitmap selected
  DeleteDC(memory);
}

// The hit-test probe's way: a monochrome memory DC where anything not white is black.
TEST_F(Fill, MonochromeMemoryDCMapsColoursToBlackAndWhite) {
  HDC memory = CreateCompatibleDC(dc);
  HBITMAP bitmap = CreateCompatibleBitmap(memory, 16, 16);
  HGDIOBJ old = SelectObject(memory, bitmap);
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(GetDeviceCaps(memory, BITSPIXEL), 1);
  PatBlt(memory, 0, 0, 16, 16, WHITENESS);
  HPEN pen = CreatePen(PS_SOLID, 3, RGB(200, 30, 30)); // dark: black on a mono surface
  SelectObject(memory, pen);
  MoveTo(memory, 2, 8);
  LineTo(memory, 14, 8);
  EXPECT_EQ(GetPixel(memory, 8, 8), kBlack);
  EXPECT_EQ(GetPixel(memory, 8, 2), kWhite);
  EXPECT_EQ(GetPixel(memory, 20, 2), CLR_INVALID);
  EXPECT_FALSE(DeleteObject(bitmap)); // still selected
  SelectObject(memory, old);
  SelectObject(memory, GetStockObject(BLACK_PEN));
  EXPECT_TRUE(DeleteObject(bitmap));
  DeleteObject(pen);
  DeleteDC(memory);
}

// Monochrome to colour: 0 bits in the text colour, 1 bits in the background colour.
// Colour to monochrome: the source's background colour becomes 1 (white).
TEST_F(Fill, BitBltConvertsBetweenMonochromeAndColour) {
  const uint8_t rows[4] = {0xA0, 0, 0x50, 0}; // 1010 / 0101
  HBITMAP mono = CreateBitmap(4, 2, 1, 1, rows);
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, mono);
  SetTextColor(dc, kRed);
  SetBkColor(dc, kBlue);
  ASSERT_TRUE(BitBlt(dc, 10, 10, 4, 2, memory, 0, 0, SRCCOPY));
  EXPECT_EQ(at(10, 10), kBlue);
  EXPECT_EQ(at(11, 10), kRed);
  EXPECT_EQ(at(10, 11), kRed);
  EXPECT_EQ(at(11, 11), kBlue);
  EXPECT_EQ(at(14, 10), kWhite);

  SetPixel(dc, 0, 0, RGB(1, 2, 3));
  SetPixel(dc, 1, 0, RGB(9, 9, 9));
  SetBkColor(dc, RGB(1, 2, 3));
  ASSERT_TRUE(BitBlt(memory, 0, 0, 2, 1, dc, 0, 0, SRCCOPY));
  EXPECT_EQ(GetPixel(memory, 0, 0), kWhite);
  EXPECT_EQ(GetPixel(memory, 1, 0), kBlack);

  // SRCINVERT twice restores; NOTSRCCOPY inverts the source.
  SetBkColor(dc, kWhite);
  SetTextColor(dc, kBlack);
  const auto before = pixels();
  BitBlt(dc, 2, 2, 4, 2, memory, 0, 0, SRCINVERT);
  EXPECT_NE(pixels(), before);
  BitBlt(dc, 2, 2, 4, 2, memory, 0, 0, SRCINVERT);
  EXPECT_EQ(pixels(), before);
  BitBlt(dc, 20, 20, 1, 1, memory, 0, 0, NOTSRCCOPY); // source 1 -> white -> inverted black
  EXPECT_EQ(at(20, 20), kBlack);
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(mono);
}

TEST_F(Fill, ArcsRunCounterClockwiseFromStartToEnd) {
  // From the right radial to the top radial: the upper right quarter only.
  Arc(dc, 2, 2, 22, 22, 22, 12, 12, 0);
  int upperRight = 0, elsewhere = 0;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x)
      if (at(x, y) == kBlack)
        (x >= 12 && y <= 12 ? upperRight : elsewhere)++;
  EXPECT_GT(upperRight, 8);
  EXPECT_EQ(elsewhere, 0);
  // Start equal to end: the whole ellipse.
  PatBlt(dc, 0, 0, 24, 24, WHITENESS);
  Arc(dc, 2, 2, 22, 22, 22, 12, 22, 12);
  EXPECT_EQ(at(12, 21), kBlack);
  EXPECT_EQ(at(2, 12), kBlack);
  // A pie from the top radial to the right radial is three quarters: the centre's
  // lower left is inside, the upper right quarter is not.
  PatBlt(dc, 0, 0, 24, 24, WHITENESS);
  SelectObject(dc, GetStockObject(BLACK_BRUSH));
  Pie(dc, 2, 2, 22, 22, 12, 0, 22, 12);
  EXPECT_EQ(at(7, 16), kBlack);
  EXPECT_EQ(at(17, 7), kWhite);
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
}

} // namespace
