#include "render/grid.h"

#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "raster_surface.h"
#include "render/view_mapping.h"
#include "shell/editor_state.h"

namespace {

using Dots = std::set<std::pair<int, int>>;

// The black pixels after drawing the grid on a white surface of the canvas size.
Dots gridDots() {
  RasterSurface s(editorState.canvasWidth, editorState.canvasHeight);
  setViewMapping(s.dc());
  drawGrid(s.dc());
  Dots dots;
  std::vector<COLORREF> px = s.pixels();
  for (int y = 0; y < editorState.canvasHeight; ++y)
    for (int x = 0; x < editorState.canvasWidth; ++x)
      if (px[size_t(y * editorState.canvasWidth + x)] == RGB(0, 0, 0))
        dots.insert({x, y});
  return dots;
}

class Grid : public ::testing::Test {
protected:
  void SetUp() override {
    resetEditorState();
    editorState.settings.minorGridX = editorState.settings.minorGridY = 10;
    editorState.settings.majorGridX = editorState.settings.majorGridY = 40;
  }
  void TearDown() override { resetEditorState(); }
};

TEST_F(Grid, DotsAtMinorSpacingAlongMajorLinesOnly) {
  editorState.canvasWidth = 100, editorState.canvasHeight = 100;
  Dots dots = gridDots();
  // Rows 0, 40, 80 carry ten dots each; the seven other rows three (x 0, 40, 80).
  EXPECT_EQ(dots.size(), 3u * 10 + 7u * 3);
  EXPECT_TRUE(dots.count({10, 0}));
  EXPECT_TRUE(dots.count({40, 10}));
  EXPECT_FALSE(dots.count({10, 10})) << "a minor crossing off the major lines";
}

TEST_F(Grid, FollowsZoomAndScroll) {
  editorState.zoomFactor = 8, editorState.scrollX = 30, editorState.scrollY = 20;
  editorState.canvasWidth = 60, editorState.canvasHeight = 60;
  // Drawing x 15..44, y 10..39: major column 40 at device 50; minor rows 10..30.
  Dots dots = gridDots();
  Dots want;
  for (int y : {10, 20, 30})
    want.insert({40 * 2 - 30, y * 2 - 20});
  EXPECT_EQ(dots, want);
}

TEST_F(Grid, ZeroSpacingDrawsNothing) {
  editorState.canvasWidth = 20, editorState.canvasHeight = 20;
  editorState.settings.minorGridY = 0;
  EXPECT_TRUE(gridDots().empty());
}

} // namespace
