/*
 * Tests the frame's canvas sizing, scroll steps and zoom scroll positions. All of them read or
 * write the shared editorState.view, so the fixture resets the editor state before and after each
 * test. The cases imply a drawing 200 by 150 pixels per zoom step, with factor 4 at 100%.
 */
#include "shell/frame_layout.h"

#include <gtest/gtest.h>

#include "model/object_fixtures.h"
#include "platform/user_messages.h"
#include "shell/editor_state.h"

namespace {

class FrameLayoutTest : public ::testing::Test {
protected:
  void SetUp() override { resetEditorState(); }
  void TearDown() override { resetEditorState(); }
};

TEST_F(FrameLayoutTest, CanvasNeverExtendsPastTheZoomedDrawing) {
  struct Case {
    int zoom, width, height;
    FrameLayout expected;
  } cases[] = {
      {4, 1000, 700, {800, 600, 0, 0}},    // wider and taller than the drawing
      {4, 524, 400, {500, 400, 300, 200}}, // smaller: scroll bars
      {16, 824, 600, {800, 600, 2400, 1800}},
      {1, 824, 600, {200, 150, 0, 0}},
  };
  // Canvas width is the window width minus 24, and height is the window height, each capped at the
  // zoomed drawing. For example, 524 by 400 at zoom 4 gives a 500 by 400 canvas and scroll maxima
  // 800 - 500 = 300 and 600 - 400 = 200.
  for (const Case& c : cases) {
    editorState.view.zoomFactor = int16_t(c.zoom);
    FrameLayout layout = layoutFrame(c.width, c.height);
    EXPECT_EQ(layout.canvasWidth, c.expected.canvasWidth);
    EXPECT_EQ(layout.canvasHeight, c.expected.canvasHeight);
    EXPECT_EQ(layout.scrollMaxX, c.expected.scrollMaxX);
    EXPECT_EQ(layout.scrollMaxY, c.expected.scrollMaxY);
    // layoutFrame also stores the canvas width in editorState.view, where the zoom functions read
    // it.
    EXPECT_EQ(editorState.view.canvasWidth, c.expected.canvasWidth);
  }
}

TEST_F(FrameLayoutTest, ShrinkingKeepsScrollPositionsGrowingLimitsThem) {
  editorState.view.scrollX = 250;
  editorState.view.scrollY = 100;
  // After each layout, the scroll positions are limited to the new maxima: 250 and 100 fit under
  // 500 and 200, but drop to 100 and 50.
  layoutFrame(324, 400); // max 500, 200: positions kept
  EXPECT_EQ(editorState.view.scrollX, 250);
  EXPECT_EQ(editorState.view.scrollY, 100);
  layoutFrame(724, 550); // max 100, 50: limited
  EXPECT_EQ(editorState.view.scrollX, 100);
  EXPECT_EQ(editorState.view.scrollY, 50);
}

TEST_F(FrameLayoutTest, ScrollStepsScaleWithZoomAndStopAtTheEnds) {
  struct Case {
    int zoom, code, thumb, position, max, change;
  } cases[] = {
      {16, SB_LINEDOWN, 0, 0, 1000, 32},
      {1, SB_LINEDOWN, 0, 0, 1000, 2},
      {4, SB_LINEUP, 0, 100, 1000, -8},
      {4, SB_PAGEDOWN, 0, 0, 1000, 48},
      {4, SB_PAGEUP, 0, 10, 1000, -10},
      {4, SB_PAGEDOWN, 0, 990, 1000, 10},
      {4, SB_THUMBPOSITION, 300, 100, 1000, 200},
      {4, SB_THUMBTRACK, 300, 100, 1000, 200},
      {4, SB_THUMBTRACK, 2000, 100, 1000, 900},
      {4, SB_TOP, 0, 100, 1000, -100},
      {4, SB_BOTTOM, 0, 100, 1000, 900},
      {4, SB_ENDSCROLL, 0, 100, 1000, 0},
      {4, SB_LINEDOWN, 0, 0, 0, 0},
  };
  // The expected values are changes to the position, not new positions. A line is 2 * zoom and a
  // page at zoom 4 is 48. Page and thumb moves stop at 0 and at max, for example -10 from 10, or
  // 900 when the thumb goes to 2000 with max 1000. With max 0 nothing moves.
  for (const Case& c : cases) {
    editorState.view.zoomFactor = int16_t(c.zoom);
    EXPECT_EQ(scrollChange(c.code, c.thumb, c.position, c.max), c.change)
        << "zoom " << c.zoom << " code " << c.code;
  }
}

TEST_F(FrameLayoutTest, ZoomKeepsTheCanvasCentreOrCentresTheSelection) {
  editorState.view.canvasWidth = 400;
  editorState.view.canvasHeight = 300;
  editorState.view.scrollX = 100;
  editorState.view.scrollY = 50;
  // 100 % -> 200 %: the drawing point at the canvas centre (300, 200) goes to the centre.
  POINT p = zoomedScroll(4, 8, 424, 300);
  EXPECT_EQ(p.x, 600 - 200);
  EXPECT_EQ(p.y, 400 - 150);

  DrawObject* box = makeBox(100, 100, 200, 140);
  editorState.document.selectionHead = editorState.document.selectionTail = box;
  // With a selection, its centre is used instead. The box's centre (150, 120) doubles to (300,
  // 240), then half the canvas is subtracted.
  p = zoomedScroll(4, 8, 424, 300);
  EXPECT_EQ(p.x, 300 - 200);
  EXPECT_EQ(p.y, 240 - 150);
  freeObject(box);
}

// The drawing point under the pointer stays there; the layout limits the result.
TEST_F(FrameLayoutTest, ZoomAroundAPointKeepsItsDrawingPointThere) {
  editorState.view.scrollX = 100;
  editorState.view.scrollY = 50;
  struct Case {
    int oldFactor, newFactor;
    POINT fixed, scroll;
  } cases[] = {
      {4, 8, {40, 30}, {240, 130}}, // drawing point (140, 80) stays at (40, 30)
      {4, 16, {0, 0}, {400, 200}},
      {4, 2, {40, 30}, {30, 10}},
      {4, 1, {40, 30}, {-5, -10}}, // before the layout limits it to 0
  };
  // The result is the old scroll plus the fixed point, scaled by the new factor over the old,
  // minus the fixed point. For 4 to 2: (140, 80) / 2 - (40, 30) = (30, 10). For 4 to 1: (35, 20) -
  // (40, 30) = (-5, -10).
  for (const Case& c : cases)
    EXPECT_EQ(zoomedScrollAround(c.oldFactor, c.newFactor, c.fixed), c.scroll)
        << c.oldFactor << " -> " << c.newFactor;
}

} // namespace
