// The frame's layout of the canvas and its scroll bars, and scrolling the view.
#include "model/object_fixtures.h"
#include "platform/ui_test_driver.h"
#include "platform/user.h"
#include "shell/editor_state.h"
#include "temp_dir.h"
#include "ui/program_fixture.h"

namespace {

constexpr COLORREF BLACK = RGB(0, 0, 0), WHITE = RGB(255, 255, 255);

class LayoutTest : public ProgramTest {
protected:
  // Starts with an 800 x 600 drawing holding a black 20 x 20 marker at (200, 150).
  void startWithMarker() {
    std::string path = dir.file("marker.qlr");
    ASSERT_TRUE(writeTestDrawing(path, DrawingSettings{}, makeBox(200, 150, 220, 170)));
    ASSERT_TRUE(start(path.c_str()));
  }
  int range(int bar) const {
    int low = -1, high = -1;
    GetScrollRange(frame, bar, &low, &high);
    EXPECT_EQ(low, 0);
    return high;
  }
  // Checks that the canvas shows the marker where the view puts it: black
  // inside, white just left of and above it. The marker must be in view.
  void expectMarkerShown() {
    const int zoom = editorState.view.zoomFactor;
    const int x = 200 * zoom / 4 - editorState.view.scrollX,
              y = 150 * zoom / 4 - editorState.view.scrollY;
    RECT client;
    GetClientRect(editorState.canvasWindow, &client);
    ASSERT_TRUE(x >= 3 && y >= 3 && x + 2 < client.right && y + 2 < client.bottom)
        << "marker out of view at " << x << "," << y;
    EXPECT_EQ(ui::surfacePixel(editorState.canvasWindow, x + 2, y + 2), BLACK)
        << "marker at " << x << "," << y;
    EXPECT_EQ(ui::surfacePixel(editorState.canvasWindow, x - 3, y + 2), WHITE);
    EXPECT_EQ(ui::surfacePixel(editorState.canvasWindow, x + 2, y - 3), WHITE);
  }
  TempDir dir;
};

// Whatever scroll bars the layout showed or hid, the end state fits the final
// client area: the canvas right of the tool column, never past the drawing,
// the ranges covering the rest of the drawing and a bar only for a range.
TEST_F(LayoutTest, CanvasAndScrollRangesFitTheClientArea) {
  struct Case {
    const char* name;
    int frameWidth, frameHeight, zoom;
  } cases[] = {
      {"larger than the drawing", 1000, 800, 4},
      {"smaller both ways", 500, 400, 4},
      {"only narrower", 600, 800, 4},
      {"quarter size fits", 400, 300, 1},
      {"400 percent", 700, 500, 16},
  };
  startWithMarker();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editorState.view.zoomFactor = static_cast<int16_t>(c.zoom);
    resizeFrame(c.frameWidth, c.frameHeight);
    RECT client;
    GetClientRect(frame, &client);
    const int extentX = 800 * c.zoom / 4, extentY = 600 * c.zoom / 4;
    const int canvasWidth = std::min<int>(client.right - 24, extentX);
    const int canvasHeight = std::min<int>(client.bottom, extentY);
    EXPECT_EQ(canvasPlace(), (RECT{24, 0, 24 + canvasWidth, canvasHeight}));
    EXPECT_EQ(range(SB_HORZ), extentX - canvasWidth);
    EXPECT_EQ(range(SB_VERT), extentY - canvasHeight);
    EXPECT_EQ(ui::isScrollBarShown(frame, SB_HORZ), extentX > canvasWidth);
    EXPECT_EQ(ui::isScrollBarShown(frame, SB_VERT), extentY > canvasHeight);
    if (client.right > 24 + canvasWidth + 2) {
      EXPECT_EQ(ui::surfacePixel(frame, 24 + canvasWidth + 1, 5), WHITE) << "frame background";
    }
    if (c.zoom <= 4)
      expectMarkerShown();
  }
}

TEST_F(LayoutTest, ScrollBarsMoveTheViewByLinePageAndThumb) {
  // A line is 8 drawing units and a page 48 at every zoom; the thumb moves the
  // view only when it is let go, to where it was dropped.
  struct Case {
    const char* name;
    int zoom, bar, code, change;
  } cases[] = {
      {"line down", 4, SB_VERT, SB_LINEDOWN, 8},
      {"page down", 4, SB_VERT, SB_PAGEDOWN, 48},
      {"line up", 4, SB_VERT, SB_LINEUP, -8},
      {"line right at 400 percent", 16, SB_HORZ, SB_LINEDOWN, 32},
      {"page right at 50 percent", 2, SB_HORZ, SB_PAGEDOWN, 24},
      {"thumb dropped", 4, SB_HORZ, SB_THUMBPOSITION, -40},
  };
  startWithMarker();
  resizeFrame(300, 260);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The marker 60 pixels from the canvas's top-left corner.
    editorState.view.zoomFactor = static_cast<int16_t>(c.zoom);
    editorState.view.scrollX = static_cast<int16_t>(200 * c.zoom / 4 - 60);
    editorState.view.scrollY = static_cast<int16_t>(150 * c.zoom / 4 - 60);
    RECT client;
    GetClientRect(frame, &client);
    SendMessage(frame, WM_SIZE, 0, MAKELPARAM(client.right, client.bottom));
    pump();
    int16_t& position = c.bar == SB_VERT ? editorState.view.scrollY : editorState.view.scrollX;
    const int before = position;
    if (c.code == SB_THUMBPOSITION)
      ui::dragScrollThumb(frame, c.bar, before + c.change);
    else
      ui::clickScrollBar(frame, c.bar, c.code);
    pump();
    // A dropped thumb lands on a position near the one aimed at.
    EXPECT_NEAR(position - before, c.change, c.code == SB_THUMBPOSITION ? 3 : 0);
    EXPECT_EQ(GetScrollPos(frame, c.bar), position);
    expectMarkerShown();
  }
}

TEST_F(LayoutTest, ScrollingStopsAtTheEndsAndGrowingLimitsThePosition) {
  startWithMarker();
  resizeFrame(300, 260);
  const int maxY = range(SB_VERT);
  ui::dragScrollThumb(frame, SB_VERT, maxY);
  pump();
  EXPECT_EQ(editorState.view.scrollY, maxY);
  ui::clickScrollBar(frame, SB_VERT, SB_PAGEDOWN);
  pump();
  EXPECT_EQ(editorState.view.scrollY, maxY) << "nothing left to scroll";

  resizeFrame(300, 560); // taller: a smaller range keeps the view inside the drawing
  EXPECT_EQ(editorState.view.scrollY, range(SB_VERT));
  expectMarkerShown();
  resizeFrame(1000, 800);
  EXPECT_EQ(editorState.view.scrollX, 0);
  EXPECT_EQ(editorState.view.scrollY, 0);
  EXPECT_FALSE(ui::isScrollBarShown(frame, SB_VERT));
  expectMarkerShown();
}

} // namespace
