// Scroll bars: the user's actions become scroll codes, the thumb stays where the
// program puts it, and a range of 0..0 hides a window's bar.
#include "user_test_support.h"

namespace {

class ScrollBarTest : public UserTest {
protected:
  HWND createScrolled() {
    HWND w = createWindow(kRecordDbl, 100, 100, 200, 150, WS_POPUP | WS_VISIBLE | WS_VSCROLL);
    SetScrollRange(w, SB_VERT, 0, 100, FALSE);
    SetScrollPos(w, SB_VERT, 50, TRUE);
    pump();
    clearLog();
    return w;
  }

  // Reduces each logged scroll message of w to its scroll code, in the order received;
  // GET_WM_SCROLL_CODE takes the code from whichever of wParam and lParam holds it.
  std::vector<int> scrollCodes(HWND w, UINT message = WM_VSCROLL) const {
    std::vector<int> codes;
    for (const LoggedMessage& m : logged(w, {message}))
      codes.push_back(GET_WM_SCROLL_CODE(m.wParam, m.lParam));
    return codes;
  }
};

// One row per bar part: code is both the part clicked and the first code expected in the log, and
// name becomes the test's suffix through the generator at the instantiation.
struct ClickCase {
  const char* name;
  int code;
};

class ScrollClickTest : public ScrollBarTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ScrollClickTest, ClickSendsItsCodeThenEndScrollAndLeavesTheThumb) {
  HWND w = createScrolled();
  ui::clickScrollBar(w, SB_VERT, GetParam().code);
  pump();
  // A click gives exactly two messages: its own code, then SB_ENDSCROLL.
  EXPECT_EQ(scrollCodes(w), (std::vector<int>{GetParam().code, SB_ENDSCROLL}));
  // For a window's own bar, the high word of lParam, where a control's handle would go, must be
  // zero.
  EXPECT_EQ(logged(w, {WM_VSCROLL}).front().lParam & 0xFFFF0000, 0)
      << "no control for a window's bar";
  // The position stays at 50: a click only reports, and the program has not called SetScrollPos.
  EXPECT_EQ(GetScrollPos(w, SB_VERT), 50);
}

INSTANTIATE_TEST_SUITE_P(Parts, ScrollClickTest,
                         ::testing::Values(ClickCase{"LineUp", SB_LINEUP},
                                           ClickCase{"LineDown", SB_LINEDOWN},
                                           ClickCase{"PageUp", SB_PAGEUP},
                                           ClickCase{"PageDown", SB_PAGEDOWN}),
                         [](const auto& info) { return info.param.name; });

// A drag reports SB_THUMBTRACK first, then SB_THUMBPOSITION as the second-to-last message with a
// position within 2 of the requested 80, then SB_ENDSCROLL last. That is why at least three
// messages are required.
TEST_F(ScrollBarTest, ThumbDragTracksThenReportsTheFinalPosition) {
  HWND w = createScrolled();
  ui::dragScrollThumb(w, SB_VERT, 80);
  pump();
  auto m = logged(w, {WM_VSCROLL});
  ASSERT_GE(m.size(), 3u);
  EXPECT_EQ(GET_WM_SCROLL_CODE(m.front().wParam, m.front().lParam), SB_THUMBTRACK);
  const LoggedMessage& final = m[m.size() - 2];
  EXPECT_EQ(GET_WM_SCROLL_CODE(final.wParam, final.lParam), SB_THUMBPOSITION);
  EXPECT_NEAR(GET_WM_SCROLL_POS(final.wParam, final.lParam), 80, 2);
  EXPECT_EQ(GET_WM_SCROLL_CODE(m.back().wParam, m.back().lParam), SB_ENDSCROLL);
  EXPECT_EQ(GetScrollPos(w, SB_VERT), 50) << "only the program moves the thumb";
}

// Setting the range to 0..0 must hide the bar and widen the client area by exactly SM_CXVSCROLL.
// It must also send a single WM_SIZE carrying the new width. A non-empty range brings the bar back
// and restores the original client rectangle.
TEST_F(ScrollBarTest, EmptyRangeHidesTheBarAndEnlargesTheClientArea) {
  HWND w = createScrolled();
  RECT before, after;
  GetClientRect(w, &before);
  SetScrollRange(w, SB_VERT, 0, 0, TRUE);
  EXPECT_FALSE(ui::isScrollBarShown(w, SB_VERT));
  GetClientRect(w, &after);
  EXPECT_EQ(after.right, before.right + GetSystemMetrics(SM_CXVSCROLL));
  auto sizes = logged(w, {WM_SIZE});
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_EQ(LOWORD(static_cast<DWORD>(sizes[0].lParam)), after.right);

  SetScrollRange(w, SB_VERT, 0, 10, TRUE);
  EXPECT_TRUE(ui::isScrollBarShown(w, SB_VERT));
  GetClientRect(w, &after);
  EXPECT_EQ(after, before);
}

// A SCROLLBAR control with id 609 reports to its parent, not to itself. The message's control
// handle is the bar, and reading GWW_ID through that handle gives 609 back. Its position of 100
// does not move either.
TEST_F(ScrollBarTest, ControlTellsItsParentWithItsOwnHandle) {
  HWND parent = createWindow(kRecordDbl, 100, 100, 200, 150);
  HWND bar = CreateWindow("SCROLLBAR", nullptr, WS_CHILD | WS_VISIBLE | SBS_VERT, 10, 10, 16, 100,
                          parent, 609, nullptr, nullptr);
  SetScrollRange(bar, SB_CTL, 0, 255, FALSE);
  SetScrollPos(bar, SB_CTL, 100, TRUE);
  pump();
  clearLog();
  ui::clickScrollBar(bar, SB_CTL, SB_LINEDOWN);
  pump();
  auto m = logged(parent, {WM_VSCROLL});
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(GET_WM_SCROLL_CODE(m[0].wParam, m[0].lParam), SB_LINEDOWN);
  EXPECT_EQ(GET_WM_SCROLL_HWND(m[0].wParam, m[0].lParam), bar);
  EXPECT_EQ(GetWindowWord(GET_WM_SCROLL_HWND(m[0].wParam, m[0].lParam), GWW_ID), 609);
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 100);
}

} // namespace
