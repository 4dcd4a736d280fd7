// Cursors from monochrome AND/XOR planes, by name and by hand.
#include <QBitmap>
#include <QImage>
#include <vector>

#include "platform/user/cursor_internal.h"
#include "user_test_support.h"

namespace {

class CursorTest : public UserTest {};

// Pixel x of row 0 takes the AND/XOR pair of `cases[x]`.
TEST_F(CursorTest, PlanesMapToTheToolkitsBitmapAndMask) {
  BYTE andPlane[128] = {}, xorPlane[128] = {};
  // Row 0: x0 black (0,0), x1 white (0,1), x2 transparent (1,0), x3 inverted (1,1).
  andPlane[0] = 0b0011'0000;
  xorPlane[0] = 0b0101'0000;
  registerCursorResource("Probe_Cursor", 3, 7, andPlane, xorPlane);
  HCURSOR cursor = LoadCursor(reinterpret_cast<HINSTANCE>(1), "PROBE_CURSOR");
  ASSERT_NE(cursor, nullptr);
  EXPECT_EQ(cursor->cursor.hotSpot(), QPoint(3, 7));
  QImage bits = cursor->cursor.bitmap().toImage().convertToFormat(QImage::Format_Mono);
  QImage mask = cursor->cursor.mask().toImage().convertToFormat(QImage::Format_Mono);
  auto on = [](const QImage& image, int x) { return qGray(image.pixel(x, 0)) < 128; };
  // Black: bitmap and mask set; white: mask only; transparent: neither; inverted: bitmap only.
  EXPECT_TRUE(on(bits, 0) && on(mask, 0));
  EXPECT_TRUE(!on(bits, 1) && on(mask, 1));
  EXPECT_TRUE(!on(bits, 2) && !on(mask, 2));
  EXPECT_TRUE(on(bits, 3) && !on(mask, 3));
  EXPECT_EQ(LoadCursor(reinterpret_cast<HINSTANCE>(1), "NoSuchCursor"), nullptr);
  EXPECT_FALSE(DestroyCursor(cursor)) << "a resource cursor lives as long as the program";
}

// Icons in colour and in black and white reach the windows of the classes that
// name them, with their transparent pixels.
TEST_F(CursorTest, ClassIconsBecomeWindowIcons) {
  std::vector<uint32_t> colour(32 * 32, 0xFF0000FFu); // opaque blue
  colour[0] = 0;                                      // transparent corner
  colour[33] = 0xFFFF0000u;                           // red at (1, 1)
  BYTE andPlane[128] = {}, xorPlane[128] = {};
  andPlane[0] = 0x80; // transparent corner; black elsewhere
  xorPlane[4] = 0x40; // white at (1, 1)
  registerIconResourcePixels("Probe_Colour", 32, 32, colour.data());
  registerIconResource("Probe_Mono", andPlane, xorPlane);
  struct Case {
    const char* icon;
    COLORREF body, atOneOne;
  } cases[] = {{"PROBE_COLOUR", RGB(0, 0, 255), RGB(255, 0, 0)},
               {"PROBE_MONO", RGB(0, 0, 0), RGB(255, 255, 255)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icon);
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.hIcon = LoadIcon(reinterpret_cast<HINSTANCE>(1), c.icon);
    wc.lpszClassName = c.icon;
    ASSERT_NE(wc.hIcon, nullptr);
    ASSERT_TRUE(RegisterClass(&wc));
    HWND window = CreateWindow(c.icon, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100,
                               nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ui::windowIconPixel(window, 0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(ui::windowIconPixel(window, 1, 1), c.atOneOne);
    EXPECT_EQ(ui::windowIconPixel(window, 31, 31), c.body);
    EXPECT_EQ(ui::windowIconPixel(window, 32, 0), 0xFFFFFFFFu) << "32 pixels wide";
    DestroyWindow(window);
    UnregisterClass(c.icon, nullptr);
  }
}

TEST_F(CursorTest, ShowCursorCountsAndCreateCursorChecksItsArguments) {
  EXPECT_EQ(ShowCursor(FALSE), -1);
  EXPECT_EQ(ShowCursor(TRUE), 0);
  BYTE planes[8] = {};
  EXPECT_EQ(CreateCursor(nullptr, 0, 0, 0, 16, planes, planes), nullptr);
  HCURSOR made = CreateCursor(nullptr, 1, 1, 16, 4, planes, planes);
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(DestroyCursor(made));
}

} // namespace
