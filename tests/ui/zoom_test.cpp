// Zooming keeps the view centred and ticks the zoom in the Layout menu.
#include "model/object_fixtures.h"
#include "platform/ui_test_driver.h"
#include "platform/user.h"
#include "shell/editor_state.h"
#include "temp_dir.h"
#include "ui/program_fixture.h"

namespace {

// Tests the Layout zoom commands on a drawing that holds one box (400, 300)-(440, 320), with the
// frame resized to 420 x 340 at start. zoomFactor counts quarters, so 4 is 100 %, 8 is 200 %, 16
// is 400 % and 2 is 50 %. The menu items tick command ids 350, 400, 500 and 700 for these.
// centre() turns the canvas's middle plus the scroll offsets into drawing units. The checks cover
// the view state, the menu ticks, the scroll bars and pixels on the canvas surface.
class ZoomTest : public ProgramTest {
protected:
  void SetUp() override {
    ProgramTest::SetUp();
    std::string path = dir.file("zoom.qlr");
    ASSERT_TRUE(writeTestDrawing(path, DrawingSettings{}, makeBox(400, 300, 440, 320)));
    ASSERT_TRUE(start(path.c_str()));
    resizeFrame(420, 340);
  }
  bool ticked(UINT command) const {
    // The state flags are masked with MF_CHECKED; any nonzero result converts to true.
    return GetMenuState(GetMenu(frame), command, MF_BYCOMMAND) & MF_CHECKED;
  }
  // The drawing point at the canvas's centre.
  POINT centre() const {
    const EditorState& s = editorState;
    // Example: a canvas 400 wide with scrollX 200 at zoom 8 gives (200 + 200) * 4 / 8 = 200;
    // integer division truncates, hence the tolerance of 2 in the test.
    return {(s.view.canvasWidth / 2 + s.view.scrollX) * 4 / s.view.zoomFactor,
            (s.view.canvasHeight / 2 + s.view.scrollY) * 4 / s.view.zoomFactor};
  }
  TempDir dir;
};

TEST_F(ZoomTest, ZoomKeepsTheDrawingPointAtTheCanvasCentre) {
  // Scrolled first, so the view's centre is away from the origin and each zoom must move the
  // scroll position to keep it.
  ui::dragScrollThumb(frame, SB_HORZ, 200);
  ui::dragScrollThumb(frame, SB_VERT, 150);
  pump();
  struct Step {
    const char* item;
    int zoom;
    UINT command;
  } steps[] = {
      {"Zoom 200%", 8, 500}, {"Zoom 400%", 16, 700}, {"Zoom 50%", 2, 350}, {"Zoom 100%", 4, 400}};
  // The 100 % command, the zoom the drawing starts at.
  UINT previous = 400;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.item);
    POINT before = centre();
    const bool barsBefore =
        ui::isScrollBarShown(frame, SB_HORZ) && ui::isScrollBarShown(frame, SB_VERT);
    ASSERT_TRUE(choose("Layout", step.item));
    EXPECT_EQ(editorState.view.zoomFactor, step.zoom);
    EXPECT_TRUE(ticked(step.command));
    EXPECT_FALSE(ticked(previous));
    previous = step.command;
    POINT after = centre();
    // Within rounding, unless a scroll range stops it or a scroll bar came or
    // went and changed the canvas's size (at 50 % the drawing nearly fits).
    const bool barsAfter =
        ui::isScrollBarShown(frame, SB_HORZ) && ui::isScrollBarShown(frame, SB_VERT);
    // Skipped at 50 %, and after any step where a scroll bar was missing before or after the zoom.
    if (step.zoom > 2 && barsBefore && barsAfter) {
      EXPECT_NEAR(after.x, before.x, 2);
      EXPECT_NEAR(after.y, before.y, 2);
    }
    // The scroll bar's position must follow the view's horizontal offset after every zoom.
    EXPECT_EQ(GetScrollPos(frame, SB_HORZ), editorState.view.scrollX);
  }
}

TEST_F(ZoomTest, ZoomCentresTheFirstSelectedObject) {
  // The box (400, 300, 440, 320) is selected.
  editorState.document.selectionHead = editorState.document.selectionTail =
      editorState.document.drawingTail;
  editorState.mouseState = ONE_SELECTED;
  RECT client;
  GetClientRect(frame, &client);
  ASSERT_TRUE(choose("Layout", "Zoom 200%"));
  // The object's centre lies at the centre of the client area right of the column.
  const int x = 420 * 8 / 4 - editorState.view.scrollX, y = 310 * 8 / 4 - editorState.view.scrollY;
  EXPECT_NEAR(x, (client.right - 23) / 2, 1);
  EXPECT_NEAR(y, (client.bottom + 1) / 2, 1);
  // The pixel at that point is black, so the box is drawn where the view says it is.
  EXPECT_EQ(ui::surfacePixel(editorState.canvasWindow, x, y), RGB(0, 0, 0));
  EXPECT_EQ(editorState.document.selectionHead, editorState.document.drawingTail)
      << "zoom keeps the selection";
  editorState.document.selectionHead = editorState.document.selectionTail = nullptr;
}

TEST_F(ZoomTest, ChoosingTheTickedZoomChangesNothing) {
  ui::dragScrollThumb(frame, SB_VERT, 100);
  pump();
  // Saved after the vertical drag, so the check shows the ticked zoom leaves both offsets where
  // they were.
  const int16_t scrollX = editorState.view.scrollX, scrollY = editorState.view.scrollY;
  ASSERT_TRUE(choose("Layout", "Zoom 100%"));
  EXPECT_EQ(editorState.view.zoomFactor, 4);
  EXPECT_EQ(editorState.view.scrollX, scrollX);
  EXPECT_EQ(editorState.view.scrollY, scrollY);
  EXPECT_TRUE(ticked(400));
}

TEST_F(ZoomTest, QuarterSizeFitsTheFrameWithoutScrollBars) {
  ASSERT_TRUE(choose("Layout", "Zoom 25%"));
  EXPECT_EQ(editorState.view.canvasWidth, 200);
  EXPECT_EQ(editorState.view.canvasHeight, 150);
  EXPECT_FALSE(ui::isScrollBarShown(frame, SB_HORZ));
  EXPECT_FALSE(ui::isScrollBarShown(frame, SB_VERT));
  // At 25 % the box's centre (420, 310) maps to 105, 77 after integer division.
  EXPECT_EQ(ui::surfacePixel(editorState.canvasWindow, 105, 77), RGB(0, 0, 0)) << "the box, shrunk";
}

} // namespace
