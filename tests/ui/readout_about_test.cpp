// The coordinate readout on the caption bar, Show Coord, and the About box.
#include <iterator>
#include <vector>

#include "platform/ui_test_driver.h"
#include "platform/user.h"
#include "resources/coord_box_template.h"
#include "shell/coord_box.h"
#include "shell/editor_state.h"
#include "ui/program_fixture.h"

namespace {

class ReadoutTest : public ProgramTest {
protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs without a started
    // frame.
    ASSERT_TRUE(start(""));
  }
  std::string readout() const {
    // The zeroed buffer makes a failed read come back as an empty string; at most 31 characters
    // fit.
    char text[32] = {};
    GetDlgItemText(editorState.coordBox, COORD_TEXT_ID, text, sizeof text);
    return text;
  }
  RECT rectOf(HWND window) const {
    RECT r;
    GetWindowRect(window, &r);
    return r;
  }
  bool showCoordTicked() const {
    return GetMenuState(GetMenu(frame), 34, MF_BYCOMMAND) & MF_CHECKED;
  }
  // On the caption bar: one box width left of the frame's right edge, a sizing
  // frame below its top, a menu bar high.
  void expectOnCaption() {
    RECT f = rectOf(frame), b = rectOf(editorState.coordBox);
    const int boxWidth = b.right - b.left;
    // The box's left edge sits two box widths in from the frame's right edge, so its right edge is
    // one width in. For example, a 60-wide box on a frame ending at 800 starts at 680.
    EXPECT_EQ(b.left, f.right - 2 * boxWidth);
    EXPECT_EQ(b.top, f.top + GetSystemMetrics(SM_CYFRAME));
    EXPECT_EQ(b.bottom - b.top, GetSystemMetrics(SM_CYMENU));
    EXPECT_TRUE(IsWindowVisible(editorState.coordBox));
  }
};

TEST_F(ReadoutTest, ShowsThePointerInDrawingUnits) {
  // The expected texts show that at 200 percent, pixel (10, 21) gives (5, 10), rounded down, and
  // at 25 percent, (10, 20) gives (40, 80). With snapping, 14 becomes 10, 26 becomes 30 and the
  // halfway 15 goes up to 20.
  struct Case {
    const char* name;
    const char* zoomItem;
    bool snap;
    int x, y;
    const char* text;
  } cases[] = {
      {"100 percent", "Zoom 100%", false, 5, 120, "   5, 120"},
      {"200 percent", "Zoom 200%", false, 10, 21, "   5,  10"},
      {"25 percent", "Zoom 25%", false, 10, 20, "  40,  80"},
      {"snapped to the minor grid", "Zoom 100%", true, 14, 26, "  10,  30"},
      {"halfway snaps up", "Zoom 100%", true, 15, 4, "  20,   0"},
  };
  // All cases share one program, so the zoom carries over from one case to the next. Snap to Grid
  // is chosen only when its state differs from the case's.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    choose("Layout", c.zoomItem);
    if ((editorState.document.settings.snapToGrid != 0) != c.snap) {
      ASSERT_TRUE(choose("Layout", "Snap to Grid"));
    }
    editorState.view.scrollX = editorState.view.scrollY =
        0; // the drawing's top-left corner in view
    ui::move(editorState.canvasWindow, c.x, c.y);
    pump();
    EXPECT_EQ(readout(), c.text);
  }
}

TEST_F(ReadoutTest, FormatsSignedWordsInFourColumns) {
  struct Case {
    int x, y;
    const char* text;
  } cases[] = {{5, 120, "   5, 120"}, {-3, 1000, "  -3,1000"}, {2047, -20, "2047, -20"}};
  for (const Case& c : cases) {
    // The box's own command is sent directly, with x in the low word and y in the high word of
    // lParam, so negative values arrive as signed words.
    SendMessage(editorState.coordBox, WM_COMMAND, COORD_SHOW_POSITION, MAKELPARAM(c.x, c.y));
    EXPECT_EQ(readout(), c.text);
  }
}

TEST_F(ReadoutTest, ShowCoordClosesAndReopensTheBox) {
  ui::move(editorState.canvasWindow, 7, 8);
  pump();
  ASSERT_TRUE(showCoordTicked());
  ASSERT_TRUE(choose("Layout", "Show Coord"));
  EXPECT_EQ(editorState.coordBox, nullptr);
  EXPECT_FALSE(showCoordTicked());
  ui::move(editorState.canvasWindow, 9, 9); // nothing to tell
  pump();

  ASSERT_TRUE(choose("Layout", "Show Coord"));
  ASSERT_TRUE(editorState.coordBox);
  EXPECT_TRUE(showCoordTicked());
  EXPECT_EQ(readout(), "0000,0000") << "until the next mouse move";
  expectOnCaption();
  // The box does not take the keyboard: the frame's accelerators still work.
  EXPECT_EQ(GetActiveWindow(), frame);
  // The test expects Alt+X to end the program, which pump then records in quit.
  ui::key('X', ui::ALT);
  pump();
  EXPECT_TRUE(quit) << "Alt+X reached the frame";
}

// What the user sees where the box lies is the box: its text, not the caption or
// menu bar of the frame under it (the box is made before the frame first shows).
TEST_F(ReadoutTest, BoxIsSeenOnTopOfTheFrame) {
  auto expectBoxOnScreen = [this] {
    HWND text = GetDlgItem(editorState.coordBox, COORD_TEXT_ID);
    RECT box = rectOf(editorState.coordBox), shown = rectOf(text);
    // Only the part of the text control that lies inside the box is compared.
    IntersectRect(&shown, &shown, &box);
    int inked = 0, differing = 0;
    for (int y = shown.top; y < shown.bottom; ++y)
      for (int x = shown.left; x < shown.right; ++x) {
        COLORREF seen = ui::screenPixel(x, y);
        // The control's own surface is the reference, indexed from the clipped rectangle's
        // top-left corner.
        COLORREF drawn = ui::surfacePixel(text, x - shown.left, y - shown.top);
        // Counting black pixels proves text was drawn, so a blank surface cannot pass just by
        // matching a blank screen.
        inked += drawn == RGB(0, 0, 0);
        differing += seen != drawn;
      }
    EXPECT_GT(inked, 0) << "the readout's text is drawn";
    EXPECT_EQ(differing, 0) << "pixels of the box hidden from the user";
  };
  SCOPED_TRACE("at start-up");
  ui::move(editorState.canvasWindow, 7, 8);
  pump();
  expectBoxOnScreen();
  SCOPED_TRACE("reopened by Show Coord");
  ASSERT_TRUE(choose("Layout", "Show Coord"));
  // The first choice closes the box and the second makes a new one, whose pixels are then checked.
  ASSERT_TRUE(choose("Layout", "Show Coord"));
  expectBoxOnScreen();
}

TEST_F(ReadoutTest, BoxFollowsTheFrameWhenItMovesOrChangesSize) {
  expectOnCaption();
  struct Change {
    const char* name;
    int dx, dy, dWidth, dHeight;
  } changes[] = {
      {"moved", 30, 20, 0, 0},
      {"wider from the right edge", 0, 0, 50, 0},
      {"narrower from the right edge", 0, 0, -80, 0},
      {"wider from the left edge", -40, 0, 40, 0},
      {"taller from the top edge", 0, -15, 0, 15},
      {"taller from the bottom edge", 0, 0, 0, 30},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    RECT f = rectOf(frame);
    // Each change starts from the frame as the previous change left it. Pairs such as dx -40 with
    // dWidth +40 keep the right edge fixed while the left edge moves.
    MoveWindow(frame, f.left + c.dx, f.top + c.dy, f.right - f.left + c.dWidth,
               f.bottom - f.top + c.dHeight, TRUE);
    pump();
    expectOnCaption();
  }
  SCOPED_TRACE("resized by the window manager");
  // This is a size change the program did not make itself, so the box must follow the window
  // manager's resize too.
  ui::resizeFromOutside(frame, 520, 400);
  pump();
  expectOnCaption();
}

// The program's icon in its colours: the frame's window icon and the About box's.
TEST_F(ReadoutTest, ProgramIconInColour) {
  struct Pixel {
    int x, y;
    COLORREF colour;
  } pixels[] = {{5, 6, RGB(0, 0, 255)}, {29, 1, RGB(255, 0, 0)}, {6, 19, RGB(0, 255, 0)}};
  for (const Pixel& p : pixels)
    EXPECT_EQ(ui::windowIconPixel(frame, p.x, p.y), p.colour) << p.x << "," << p.y;
  EXPECT_EQ(ui::windowIconPixel(frame, 0, 0), 0xFFFFFFFFu) << "transparent";

  std::vector<COLORREF> shown;
  ui::expectDialog("ABOUT", [&](HWND dialog) {
    HWND icon = GetDlgItem(dialog, -1); // the first item
    for (const Pixel& p : pixels)
      shown.push_back(ui::surfacePixel(icon, p.x, p.y));
    // Enter closes the About box so that choose can return; shown is filled before that.
    ui::key(VK_RETURN);
  });
  ASSERT_TRUE(choose("Help", "About ..."));
  // The sizes must match first, or the loop below could compare too few pixels and still pass.
  ASSERT_EQ(shown.size(), std::size(pixels));
  for (size_t i = 0; i < shown.size(); ++i)
    EXPECT_EQ(shown[i], pixels[i].colour) << "About box, " << pixels[i].x << "," << pixels[i].y;
}

TEST_F(ReadoutTest, AboutBoxClosesOnlyWithOk) {
  bool openAfterEscape = false;
  ui::expectDialog("ABOUT", [&](HWND dialog) {
    ui::key(VK_ESCAPE);
    // Escape goes through IsDialogMessage, as it would in a dialog loop, before the test checks
    // whether the dialog still exists.
    ui::pumpUntilIdle([dialog](MSG& m) { return IsDialogMessage(dialog, &m) != 0; });
    openAfterEscape = IsWindow(dialog);
    ui::key(VK_RETURN);
  });
  ASSERT_TRUE(choose("Help", "About ..."));
  // After OK, activation must return to the frame.
  EXPECT_TRUE(openAfterEscape);
  EXPECT_EQ(GetActiveWindow(), frame);
}

} // namespace
