// Mouse messages as Windows delivers them: double clicks by class style, the flags
// and signed positions, and capture instead of the toolkit's implicit grab.
#include "user_test_support.h"

namespace {

constexpr std::initializer_list<UINT> kButtons = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK,
                                                  WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK};

class MouseTest : public UserTest {};

struct DoubleClickCase {
  const char* name;
  const char* className;
  int button;
  std::vector<UINT> expected;
};

class DoubleClickTest : public MouseTest, public ::testing::WithParamInterface<DoubleClickCase> {};

TEST_P(DoubleClickTest, SecondPressBecomesDoubleClickOnlyForDblClksClasses) {
  const DoubleClickCase& c = GetParam();
  HWND w = createWindow(c.className, 100, 100, 200, 150);
  ui::doubleClick(w, 40, 30, c.button);
  ui::click(w, 40, 30, c.button); // a third click starts afresh
  pump();
  EXPECT_EQ(loggedMessages(w, kButtons), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, DoubleClickTest,
    ::testing::Values(DoubleClickCase{"LeftWithDblClks",
                                      kRecordDbl,
                                      MK_LBUTTON,
                                      {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP,
                                       WM_LBUTTONDOWN, WM_LBUTTONUP}},
                      DoubleClickCase{"RightWithDblClks",
                                      kRecordDbl,
                                      MK_RBUTTON,
                                      {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, WM_RBUTTONUP,
                                       WM_RBUTTONDOWN, WM_RBUTTONUP}},
                      DoubleClickCase{"LeftWithoutDblClks",
                                      kRecordPlain,
                                      MK_LBUTTON,
                                      {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP,
                                       WM_LBUTTONDOWN, WM_LBUTTONUP}}),
    [](const auto& info) { return info.param.name; });

TEST_F(MouseTest, TwoClicksApartInPlaceAreTwoPresses) {
  HWND w = createWindow(kRecordDbl, 100, 100, 200, 150);
  ui::press(w, 40, 30);
  ui::release(w, 40, 30);
  ui::press(w, 60, 30); // quick, but outside the double-click box
  ui::release(w, 60, 30);
  pump();
  EXPECT_EQ(loggedMessages(w, kButtons),
            (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}));
}

TEST_F(MouseTest, FlagsCarryButtonsAndModifiersAndPositionIsClientRelative) {
  HWND w = createWindow(kRecordDbl, 100, 100, 200, 150);
  ui::press(w, 17, 23, MK_LBUTTON, ui::SHIFT | ui::CONTROL);
  ui::move(w, 19, 25, ui::SHIFT);
  ui::release(w, 19, 25, MK_LBUTTON);
  pump();
  auto m = logged(w, {WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP});
  // The pointer first moves to where it presses, as a real mouse must.
  while (!m.empty() && m.front().message == WM_MOUSEMOVE)
    m.erase(m.begin());
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].wParam, MK_LBUTTON | MK_SHIFT | MK_CONTROL);
  EXPECT_EQ(GET_X_LPARAM(m[0].lParam), 17);
  EXPECT_EQ(GET_Y_LPARAM(m[0].lParam), 23);
  EXPECT_EQ(m[1].wParam, MK_LBUTTON | MK_SHIFT);
  EXPECT_EQ(m[2].wParam, 0u);
  EXPECT_EQ(GET_X_LPARAM(m[2].lParam), 19);
}

// The toolkit sends a release to the widget that was pressed; Windows sends it to the
// window under the pointer, or to none.
TEST_F(MouseTest, ReleaseOutsideWithoutCaptureReachesNoWindow) {
  HWND w = createWindow(kRecordDbl, 100, 100, 200, 150);
  ui::press(w, 50, 50);
  ui::move(w, -30, 50);
  ui::release(w, -30, 50);
  pump();
  EXPECT_EQ(loggedMessages(w, {WM_LBUTTONDOWN, WM_LBUTTONUP}), (std::vector<UINT>{WM_LBUTTONDOWN}));
  for (const LoggedMessage& m : logged(w, {WM_MOUSEMOVE}))
    EXPECT_GE(GET_X_LPARAM(m.lParam), 0) << "a move outside reached the window";
}

TEST_F(MouseTest, ReleaseOverAnotherWindowGoesToThatWindow) {
  HWND a = createWindow(kRecordDbl, 100, 100, 200, 150);
  HWND b = createWindow(kRecordDbl, 400, 100, 200, 150);
  ui::press(a, 50, 50);
  ui::release(b, 10, 20);
  pump();
  EXPECT_EQ(loggedMessages(a, {WM_LBUTTONUP}).size(), 0u);
  auto up = logged(b, {WM_LBUTTONUP});
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(GET_X_LPARAM(up[0].lParam), 10);
  EXPECT_EQ(GET_Y_LPARAM(up[0].lParam), 20);
}

TEST_F(MouseTest, CaptureDeliversEverythingWithNegativeCoordinates) {
  HWND w = createWindow(kRecordDbl, 200, 200, 200, 150);
  HWND other = createWindow(kRecordDbl, 450, 200, 100, 100);
  react([](HWND window, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_LBUTTONDOWN)
      SetCapture(window);
    if (message == WM_LBUTTONUP)
      ReleaseCapture();
    return std::nullopt;
  });
  ui::press(w, 50, 50);
  pump();
  clearLog();
  ui::move(w, -20, -7);
  pump();                // moves waiting together are merged into the last one, as on Windows
  ui::move(other, 5, 5); // over another window: still ours while captured
  pump();
  ui::release(w, -20, -7);
  pump();
  ui::click(other, 5, 5); // after ReleaseCapture the other window gets its own clicks
  pump();
  auto moves = logged(w, {WM_MOUSEMOVE});
  ASSERT_GE(moves.size(), 2u);
  EXPECT_EQ(GET_X_LPARAM(moves[0].lParam), -20);
  EXPECT_EQ(GET_Y_LPARAM(moves[0].lParam), -7);
  auto up = logged(w, {WM_LBUTTONUP});
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(GET_X_LPARAM(up[0].lParam), -20);
  EXPECT_EQ(GET_Y_LPARAM(up[0].lParam), -7);
  EXPECT_EQ(loggedMessages(other, {WM_LBUTTONDOWN, WM_LBUTTONUP}),
            (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(MouseTest, DisabledWindowGetsNoMouseInput) {
  HWND w = createWindow(kRecordDbl, 100, 100, 200, 150);
  EnableWindow(w, FALSE);
  ui::click(w, 50, 50);
  pump();
  EXPECT_TRUE(loggedMessages(w, kButtons).empty());
}

TEST_F(MouseTest, ClassCursorIsShownAsTheMouseMovesAndOthersKeepTheirOwn) {
  static const ATOM crossClass = [] {
    WNDCLASS wc;
    wc.lpfnWndProc = UserTest::recordingProc;
    wc.hCursor = LoadCursor(nullptr, IDC_CROSS);
    wc.lpszClassName = "CrossCursor";
    return RegisterClass(&wc);
  }();
  ASSERT_NE(crossClass, 0);
  HWND crossWindow = createWindow("CrossCursor", 100, 100, 100, 100);
  HWND plain = createWindow(kRecordDbl, 300, 100, 100, 100);
  HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
  SetCursor(arrow);
  ui::move(plain, 10, 10); // no class cursor: the cursor stays
  EXPECT_EQ(GetCursor(), arrow);
  ui::move(crossWindow, 10, 10);
  EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_CROSS));
  EXPECT_FALSE(logged(crossWindow, {WM_SETCURSOR}).empty());
}

// The wheel goes to the window with the focus, wherever the pointer is, and up
// the parent chain while DefWindowProc gets it: the signed distance in the high
// word of wParam, the MK_ flags in the low word, the pointer on the screen in
// lParam. A horizontal wheel counts a turn to the right as positive.
TEST_F(MouseTest, WheelGoesToTheFocusWindowAndOnToItsParent) {
  HWND top = createWindow(kRecordDbl, 100, 100, 300, 150);
  HWND focused = createChild(top, kRecordDbl, 0, 0, 100, 100);
  HWND under = createChild(top, kRecordDbl, 150, 0, 100, 100);
  SetFocus(focused);
  ui::wheel(under, 10, 20, -WHEEL_DELTA, ui::CONTROL);
  ui::tiltWheel(under, 10, 20, WHEEL_DELTA / 3);
  pump();
  const auto m = logged(nullptr, {WM_MOUSEWHEEL, WM_MOUSEHWHEEL});
  ASSERT_EQ(m.size(), 4u);
  POINT screen{10, 20};
  ClientToScreen(under, &screen);
  struct Expected {
    HWND window;
    UINT message;
    int delta, keys;
  } expected[] = {{focused, WM_MOUSEWHEEL, -WHEEL_DELTA, int(MK_CONTROL)},
                  {top, WM_MOUSEWHEEL, -WHEEL_DELTA, int(MK_CONTROL)},
                  {focused, WM_MOUSEHWHEEL, WHEEL_DELTA / 3, 0},
                  {top, WM_MOUSEHWHEEL, WHEEL_DELTA / 3, 0}};
  for (size_t i = 0; i < m.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(m[i].hwnd, expected[i].window);
    EXPECT_EQ(m[i].message, expected[i].message);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(m[i].wParam), expected[i].delta);
    EXPECT_EQ(GET_KEYSTATE_WPARAM(m[i].wParam), expected[i].keys);
    EXPECT_EQ(GET_X_LPARAM(m[i].lParam), screen.x);
    EXPECT_EQ(GET_Y_LPARAM(m[i].lParam), screen.y);
  }

  // A window that handles the wheel keeps it.
  clearLog();
  react([focused](HWND w, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (w == focused && message == WM_MOUSEWHEEL)
      return 0;
    return std::nullopt;
  });
  ui::wheel(focused, 10, 20, WHEEL_DELTA);
  pump();
  EXPECT_EQ(loggedMessages(nullptr, {WM_MOUSEWHEEL}), (std::vector<UINT>{WM_MOUSEWHEEL}));
}

} // namespace
