// DC state: mapping modes and conversions, SaveDC/RestoreDC, object selection and
// deletion, device capabilities.
#include <algorithm>
#include <utility>

#include "gdi_test_support.h"
#include "platform/gdi_raii.h"
#include "platform_printers.h"

using namespace gditest;

namespace {

class DcState : public RasterTest {};

// Each case maps a logical point as (logical − window origin) × viewport extent ÷ window extent +
// viewport origin, per axis. For "25% scrolled", x = 100 × 1/4 − 10 = 15 and y = 41/4 truncated to
// 10, minus 5, gives 5. For "truncates toward zero", −7/4 gives −1, not −2.
TEST_F(DcState, AnisotropicMappingUsesExtentsAndOrigins) {
  struct Case {
    const char* name;
    POINT windowOrg, windowExt, viewportOrg, viewportExt, logical, device;
  };
  const Case cases[] = {
      {"identity", {0, 0}, {1, 1}, {0, 0}, {1, 1}, {7, -3}, {7, -3}},
      {"25% scrolled", {0, 0}, {4, 4}, {-10, -5}, {1, 1}, {100, 41}, {15, 5}},
      {"400% scrolled", {0, 0}, {1, 1}, {-100, 0}, {4, 4}, {50, 50}, {100, 200}},
      {"window origin", {20, 10}, {2, 2}, {0, 0}, {1, 1}, {30, 30}, {5, 10}},
      {"truncates toward zero", {0, 0}, {4, 4}, {0, 0}, {1, 1}, {-7, 7}, {-1, 1}},
      {"different axes", {0, 0}, {10, 20}, {0, 0}, {30, 10}, {10, 20}, {30, 10}},
  };
  for (const Case& c : cases) {
    // Saving before each case and restoring with −1 after it returns the DC to MM_TEXT with zero
    // origins. The exact check after the loop relies on this, because it never sets the window
    // origin.
    SaveDC(dc);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowOrg(dc, c.windowOrg.x, c.windowOrg.y);
    SetWindowExt(dc, c.windowExt.x, c.windowExt.y);
    SetViewportOrg(dc, c.viewportOrg.x, c.viewportOrg.y);
    SetViewportExt(dc, c.viewportExt.x, c.viewportExt.y);
    POINT p = c.logical;
    LPtoDP(dc, &p, 1);
    EXPECT_EQ(p, c.device) << c.name;
    RestoreDC(dc, -1);
  }
  // DPtoLP undoes LPtoDP where the mapping is exact.
  SetMapMode(dc, MM_ANISOTROPIC);
  // Trace: x = 30 × 2 − 40 = 20 and y = 15 × 2 − 20 = 10. Back again, (20 + 40)/2 = 30 and (10 +
  // 20)/2 = 15.
  SetWindowExt(dc, 1, 1);
  SetViewportExt(dc, 2, 2);
  SetViewportOrg(dc, -40, -20);
  POINT p{30, 15};
  LPtoDP(dc, &p, 1);
  EXPECT_EQ(p, (POINT{20, 10}));
  DPtoLP(dc, &p, 1);
  EXPECT_EQ(p, (POINT{30, 15}));
}

TEST_F(DcState, MmTextIgnoresExtents) {
  // Under MM_TEXT the call still returns the previous extent, packed as MAKELONG(1, 1), but leaves
  // the extent at 1×1, so the mapping stays the identity.
  EXPECT_EQ(SetWindowExt(dc, 4, 4), MAKELONG(1, 1));
  EXPECT_EQ(GetWindowExt(dc), MAKELONG(1, 1));
  POINT p{9, 9};
  LPtoDP(dc, &p, 1);
  EXPECT_EQ(p, (POINT{9, 9}));
}

// MM_ISOTROPIC shrinks the viewport extent of the axis that would scale more
// (truncating), so the logical window fits inside the viewport.
TEST_F(DcState, IsotropicKeepsBothAxesEquallyScaled) {
  struct Case {
    POINT windowExt, viewportExt, fitted;
  };
  // Trace the fourth case: the x scale is 100/300 and the y scale is 100/200, so y scales more.
  // Its viewport extent shrinks to 200 × 100/300 = 66.67, truncated to 66. In the last case the
  // magnitudes 300/100 and 200/100 shrink x to 200 and keep its negative sign.
  const Case cases[] = {{{100, 100}, {400, 300}, {300, 300}},
                        {{100, 100}, {300, 400}, {300, 300}},
                        {{200, 100}, {400, 400}, {400, 200}},
                        {{300, 200}, {100, 100}, {100, 66}},
                        {{100, 100}, {-300, 200}, {-200, 200}}};
  for (const Case& c : cases) {
    SaveDC(dc);
    SetMapMode(dc, MM_ISOTROPIC);
    SetWindowExt(dc, c.windowExt.x, c.windowExt.y);
    SetViewportExt(dc, c.viewportExt.x, c.viewportExt.y);
    // The extent comes back packed in one DWORD, and its halves are compared as signed values, so
    // the −200 of the last case matches.
    const DWORD ext = GetViewportExt(dc);
    EXPECT_EQ((POINT{SignedLow(ext), SignedHigh(ext)}), c.fitted)
        << c.viewportExt.x << "x" << c.viewportExt.y;
    RestoreDC(dc, -1);
  }
}

TEST_F(DcState, SaveAndRestoreBringBackAttributesAndObjects) {
  HPEN red = CreatePen(PS_SOLID, 0, kRed);
  // A fresh DC has no saved levels, so the first save returns level 1 and the next one returns 2.
  const int first = SaveDC(dc);
  EXPECT_EQ(first, 1);
  SelectObject(dc, red);
  SetROP2(dc, R2_XORPEN);
  SetBkMode(dc, TRANSPARENT);
  SetMapMode(dc, MM_ANISOTROPIC);
  EXPECT_EQ(SaveDC(dc), 2);
  SetBkColor(dc, kRed);
  SetTextColor(dc, kBlue);
  // Popping level 2 undoes only the colours set after it. The ROP2 set between the two saves
  // stays.
  EXPECT_TRUE(RestoreDC(dc, -1));
  EXPECT_EQ(GetBkColor(dc), kWhite);
  EXPECT_EQ(GetROP2(dc), R2_XORPEN);
  EXPECT_FALSE(DeleteObject(red)); // selected
  // Restoring level 1 brings back every default and reselects the stock pen, which releases the
  // red pen.
  EXPECT_TRUE(RestoreDC(dc, first));
  EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
  EXPECT_EQ(GetBkMode(dc), OPAQUE);
  EXPECT_EQ(GetMapMode(dc), MM_TEXT);
  EXPECT_EQ(GetTextColor(dc), kBlack);
  EXPECT_FALSE(RestoreDC(dc, -1)); // nothing saved
  EXPECT_TRUE(DeleteObject(red));  // no longer selected anywhere
}

// The three saves hold COPYPEN, R2_NOT and XORPEN. Restoring level 2 drops levels 2 and 3, so a
// second restore of level 2 fails while level 1 remains.
TEST_F(DcState, RestoringAnOlderLevelDiscardsTheLevelsAbove) {
  SaveDC(dc);
  SetROP2(dc, R2_NOT);
  SaveDC(dc);
  SetROP2(dc, R2_XORPEN);
  SaveDC(dc);
  EXPECT_TRUE(RestoreDC(dc, 2));
  EXPECT_EQ(GetROP2(dc), R2_NOT);
  EXPECT_FALSE(RestoreDC(dc, 2));
  EXPECT_TRUE(RestoreDC(dc, 1));
  EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
}

TEST_F(DcState, SelectObjectReturnsThePreviousObjectOfTheSameKind) {
  HPEN pen = CreatePen(PS_DASH, 0, kRed);
  HBRUSH brush = CreateHatchBrush(HS_CROSS, kRed);
  // A fresh DC holds BLACK_PEN and WHITE_BRUSH. Pens and brushes are tracked apart, so each
  // selection returns the previous object of its own kind only.
  EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
  EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_PEN)), pen);
  EXPECT_EQ(SelectObject(dc, GetStockObject(WHITE_BRUSH)), brush);
  EXPECT_EQ(GetObjectType(pen), OBJ_PEN);
  LOGBRUSH lb;
  EXPECT_EQ(GetObject(brush, sizeof lb, &lb), static_cast<int>(sizeof lb));
  EXPECT_EQ(lb.lbStyle, BS_HATCHED);
  EXPECT_EQ(lb.lbHatch, static_cast<ULONG_PTR>(HS_CROSS));
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN))); // stock: a harmless no-op
  EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_PEN)), GetStockObject(BLACK_PEN));
  // A null DC selects nothing and returns null.
  EXPECT_EQ(SelectObject(nullptr, GetStockObject(BLACK_PEN)), nullptr);
  // A bitmap goes only into a memory DC, and into one at a time.
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 4, 4);
  // The raster DC from the fixture refuses bitmaps. Only the memory DCs below accept one.
  EXPECT_EQ(SelectObject(dc, bitmap), nullptr);
  HDC a = CreateCompatibleDC(dc), b = CreateCompatibleDC(dc);
  EXPECT_NE(SelectObject(a, bitmap), nullptr);
  // While DC a holds the bitmap, b is refused. It succeeds once a is deleted.
  EXPECT_EQ(SelectObject(b, bitmap), nullptr);
  DeleteDC(a);
  EXPECT_NE(SelectObject(b, bitmap), nullptr);
  DeleteDC(b);
  EXPECT_TRUE(DeleteObject(bitmap));
}

TEST_F(DcState, DeviceCapsOfARasterDCDescribeItsSurface) {
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 32);
  EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 32);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
  HDC big = createRasterDC(960, 480);
  // Trace: 960 px ÷ 96 dpi = 10 in = 254 mm, and 480 ÷ 96 = 5 in = 127 mm.
  EXPECT_EQ(GetDeviceCaps(big, HORZSIZE), 254); // 10 inches at 96 dpi
  EXPECT_EQ(GetDeviceCaps(big, VERTSIZE), 127);
  DeleteDC(big);
}

// Small surfaces and large ones (whose pixels the DC allocates itself) start white
// and take drawing up to their last pixel.
TEST_F(DcState, OwnSurfacesStartWhiteAndDrawToTheirLastPixel) {
  // Pixels come back row-major, so the pixel at (width − 1, height − 1) is the last element of the
  // vector.
  for (auto [width, height] : {std::pair{40, 30}, std::pair{2000, 1500}, std::pair{1023, 700}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    HDC surface = createRasterDC(width, height);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(SetPixel(surface, width - 1, height - 1, kRed), kRed);
    int w = 0, h = 0;
    std::vector<COLORREF> pixels;
    ASSERT_TRUE(getDCPixels(surface, &w, &h, &pixels));
    ASSERT_EQ(pixels.size(), size_t(width) * height);
    EXPECT_EQ(pixels.back(), kRed);
    pixels.pop_back();
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), kWhite), std::ssize(pixels));
    DeleteDC(surface);
  }
}

TEST_F(DcState, ClipRectangleLimitsDrawing) {
  // The return value 2 is the GDI simple-region result. The clip excludes its right and bottom
  // edges, so (7, 7) is drawn and (8, 7) is not.
  EXPECT_EQ(IntersectClipRect(dc, 4, 4, 8, 8), 2);
  SelectObject(dc, GetStockObject(BLACK_BRUSH));
  Rectangle(dc, 0, 0, 32, 32);
  EXPECT_EQ(at(3, 5), kWhite);
  EXPECT_EQ(at(4, 4), kBlack);
  EXPECT_EQ(at(7, 7), kBlack);
  EXPECT_EQ(at(8, 7), kWhite);
  // A pixel outside the clip is not set, and SetPixel reports CLR_INVALID.
  EXPECT_EQ(SetPixel(dc, 10, 10, kRed), CLR_INVALID);
}

// A mapping that blows figures up to millions of pixels still draws (only the part on
// the surface) instead of walking or allocating the whole outline.
TEST_F(DcState, WildExtentsDrawOnlyWhatShows) {
  // One logical unit becomes 30000 device pixels, so the figures span about ±9×10⁸ pixels, yet
  // both still cover (5, 5).
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExt(dc, 1, 1);
  SetViewportExt(dc, 30000, 30000);
  HPEN dot = CreatePen(PS_DOT, 0, kBlack);
  SelectObject(dc, dot);
  SelectObject(dc, GetStockObject(BLACK_BRUSH));
  Ellipse(dc, -30000, -30000, 30000, 30000);
  Pie(dc, -30000, -30000, 30000, 30000, 0, -30000, 30000, 0);
  EXPECT_EQ(at(5, 5), kBlack); // inside the filled figures
  // Stock objects go back first, because a selected pen cannot be deleted.
  SelectObject(dc, GetStockObject(BLACK_PEN));
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(dot);
}

TEST_F(DcState, FailuresSayWhy) {
  HPEN pen = CreatePen(PS_SOLID, 0, kRed);
  SelectObject(dc, pen);
  EXPECT_FALSE(DeleteObject(pen));
  // The failure message from DeleteObject names the reason, which is that the pen is still
  // selected.
  EXPECT_NE(gdiLastError().find("selected"), std::string::npos);
  SelectObject(dc, GetStockObject(BLACK_PEN));
  EXPECT_TRUE(DeleteObject(pen));
}

// The guards unwind in reverse order: the selection ends first, then the saved level is restored,
// and the pen is deleted last, when it is no longer selected.
TEST_F(DcState, ScopeGuardsRestoreSelectionAndStateAndDeleteObjects) {
  {
    GdiObjectHolder pen(CreatePen(PS_SOLID, 0, kRed));
    SavedDC saved(dc);
    EXPECT_EQ(saved.level(), 1);
    SetROP2(dc, R2_NOT);
    {
      SelectedObject selected(dc, pen.get());
      EXPECT_TRUE(selected);
      MoveTo(dc, 0, 0);
      LineTo(dc, 3, 0);
    }
    // Leaving the inner scope reselected the stock pen, so selecting it again returns the stock
    // pen itself.
    EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_PEN)), GetStockObject(BLACK_PEN));
  } // the pen is deleted here, after its selection ended
  EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
  // R2_NOT inverts the white surface to black wherever the line passed, whatever colour the pen
  // has.
  EXPECT_EQ(at(1, 0), kBlack);     // white inverted by R2_NOT, whatever the pen's colour
  EXPECT_FALSE(RestoreDC(dc, -1)); // SavedDC left nothing behind
}

TEST_F(DcState, BitmapsFromBitsAndTheirDescription) {
  // 32 bits per pixel: blue, green, red, unused.
  const uint8_t pixels[] = {0x00, 0x00, 0xFF, 0, 0xFF, 0x00, 0x00, 0,
                            0x00, 0xFF, 0x00, 0, 0x10, 0x20, 0x30, 0};
  HBITMAP colour = CreateBitmap(2, 2, 1, 32, pixels);
  ASSERT_NE(colour, nullptr);
  BITMAP bm;
  ASSERT_EQ(GetObject(colour, sizeof bm, &bm), static_cast<int>(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 2);
  EXPECT_EQ(bm.bmBitsPixel, 32);
  HDC memory = CreateCompatibleDC(dc);
  SelectObject(memory, colour);
  EXPECT_EQ(GetDeviceCaps(memory, BITSPIXEL), 32);
  // Rows come first in the bytes, so bytes 00 00 FF land at (5, 5) as red. Bytes 10 20 30 read as
  // blue, green, red give RGB(0x30, 0x20, 0x10) at (6, 6).
  BitBlt(dc, 5, 5, 2, 2, memory, 0, 0, SRCCOPY);
  EXPECT_EQ(at(5, 5), kRed);
  EXPECT_EQ(at(6, 5), kBlue);
  EXPECT_EQ(at(5, 6), RGB(0, 255, 0));
  EXPECT_EQ(at(6, 6), RGB(0x30, 0x20, 0x10));
  // A bitmap compatible with a DC holding a colour bitmap is colour too.
  HBITMAP compatible = CreateCompatibleBitmap(memory, 3, 3);
  GetObject(compatible, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 32);
  DeleteDC(memory);
  EXPECT_TRUE(DeleteObject(colour)); // DeleteDC let go of it
  DeleteObject(compatible);
  // Three planes are refused, as is a zero width below.
  EXPECT_EQ(CreateBitmap(2, 2, 3, 8, nullptr), nullptr); // unsupported format
  EXPECT_EQ(CreateBitmap(0, 2, 1, 1, nullptr), nullptr);
}

} // namespace
