// Update regions, WM_PAINT when the queue is idle, BeginPaint, erasing, and
// ScrollWindow on the persistent surface.
#include "platform/gdi.h"
#include "user_test_support.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

class PaintTest : public UserTest {
protected:
  // Paints the whole client area black through a window DC.
  static void blacken(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    HDC dc = GetDC(window);
    PatBlt(dc, 0, 0, client.right, client.bottom, BLACKNESS);
    ReleaseDC(window, dc);
  }
};

TEST_F(PaintTest, PaintComesOnlyWhenNothingElseWaitsAndBeginPaintValidates) {
  HWND w = createWindow(kRecordDbl, 100, 100, 200, 150);
  RECT area{10, 20, 30, 40};
  InvalidateRect(w, &area, FALSE);
  PostMessage(w, WM_USER, 1, 0);
  PostMessage(w, WM_USER, 2, 0);
  MSG msg;
  ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_USER);
  ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 2u);
  ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
  ASSERT_EQ(msg.message, WM_PAINT);
  EXPECT_EQ(msg.hwnd, w);

  // Not taken from the queue: until it is validated, WM_PAINT keeps coming.
  MSG again;
  ASSERT_TRUE(PeekMessage(&again, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(again.message, WM_PAINT);

  PAINTSTRUCT ps;
  ASSERT_NE(BeginPaint(w, &ps), nullptr);
  EXPECT_EQ(ps.rcPaint, area);
  EndPaint(w, &ps);
  EXPECT_FALSE(PeekMessage(&again, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(PaintTest, ErasingFillsOnlyTheInvalidAreaWithTheClassBrush) {
  HWND w = createWindow(kRecordDbl, 100, 100, 200, 150);
  blacken(w);
  clearLog();
  RECT area{10, 20, 30, 40};
  InvalidateRect(w, &area, TRUE);
  pump(); // DefWindowProc paints: BeginPaint erases with the class's white brush
  EXPECT_EQ(ui::surfacePixel(w, 10, 20), kWhite);
  EXPECT_EQ(ui::surfacePixel(w, 29, 39), kWhite);
  EXPECT_EQ(ui::surfacePixel(w, 30, 39), kBlack);
  EXPECT_EQ(ui::surfacePixel(w, 9, 20), kBlack);
  EXPECT_EQ(loggedMessages(w, {WM_PAINT, WM_ERASEBKGND}),
            (std::vector<UINT>{WM_PAINT, WM_ERASEBKGND}));
}

TEST_F(PaintTest, UpdateWindowPaintsAtOnce) {
  HWND w = createWindow(kRecordDbl, 100, 100, 200, 150);
  clearLog();
  InvalidateRect(w, nullptr, FALSE);
  UpdateWindow(w);
  EXPECT_EQ(loggedMessages(w, {WM_PAINT}).size(), 1u);
  RECT none;
  EXPECT_FALSE(GetUpdateRect(w, &none, FALSE));
}

TEST_F(PaintTest, ScrollWindowMovesPixelsAndInvalidatesTheUncoveredStrip) {
  HWND w = createWindow(kRecordDbl, 100, 100, 100, 80);
  RECT client;
  GetClientRect(w, &client);
  HDC dc = GetDC(w);
  PatBlt(dc, 0, 0, client.right, client.bottom, WHITENESS);
  PatBlt(dc, 40, 30, 5, 5, BLACKNESS);
  ReleaseDC(w, dc);
  ValidateRect(w, nullptr);

  ScrollWindow(w, -8, 0, nullptr, nullptr); // the view moves right: content moves left
  EXPECT_EQ(ui::surfacePixel(w, 32, 30), kBlack);
  EXPECT_EQ(ui::surfacePixel(w, 36, 34), kBlack);
  EXPECT_EQ(ui::surfacePixel(w, 37, 30), kWhite);
  RECT update;
  ASSERT_TRUE(GetUpdateRect(w, &update, FALSE));
  EXPECT_EQ(update, (RECT{client.right - 8, 0, client.right, client.bottom}));

  ScrollWindow(w, 0, 10, nullptr, nullptr); // the update region moves with the pixels
  EXPECT_EQ(ui::surfacePixel(w, 32, 40), kBlack);
  ASSERT_TRUE(GetUpdateRect(w, &update, FALSE));
  EXPECT_EQ(update, (RECT{0, 0, client.right, client.bottom}));
}

TEST_F(PaintTest, ParentWithoutClipChildrenInvalidatesTheChildrenBelow) {
  HWND clipping =
      createWindow(kRecordDbl, 100, 100, 200, 150, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
  HWND open = createWindow(kRecordDbl, 350, 100, 200, 150);
  HWND underClipping = createChild(clipping, kRecordDbl, 10, 10, 50, 50);
  HWND underOpen = createChild(open, kRecordDbl, 10, 10, 50, 50);
  HWND aside = createChild(open, kRecordDbl, 100, 10, 50, 50);
  RECT area{0, 0, 40, 40};
  InvalidateRect(clipping, &area, FALSE);
  InvalidateRect(open, &area, FALSE);
  RECT update;
  EXPECT_FALSE(GetUpdateRect(underClipping, &update, FALSE));
  ASSERT_TRUE(GetUpdateRect(underOpen, &update, FALSE));
  EXPECT_EQ(update, (RECT{0, 0, 30, 30}));
  EXPECT_FALSE(GetUpdateRect(aside, &update, FALSE));
  clearLog();
  pump(); // parents paint before their children
  EXPECT_EQ(logged(nullptr, {WM_PAINT}).front().hwnd, clipping);
  auto paints = logged(nullptr, {WM_PAINT});
  auto openAt = std::find_if(paints.begin(), paints.end(), [&](auto& m) { return m.hwnd == open; });
  auto childAt =
      std::find_if(paints.begin(), paints.end(), [&](auto& m) { return m.hwnd == underOpen; });
  EXPECT_LT(openAt, childAt);
}

} // namespace
