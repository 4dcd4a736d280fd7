#include "render/grid.h"

#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "raster_surface.h"
#include "render/view_mapping.h"

namespace {

using Dots = std::set<std::pair<int, int>>;

class Grid : public ::testing::Test {
protected:
  void SetUp() override {
    settings.minorGridX = settings.minorGridY = 10;
    settings.majorGridX = settings.majorGridY = 40;
  }

  // The black pixels after drawing the grid on a white surface of the canvas size.
  Dots gridDots() {
    RasterSurface s(view.canvasWidth, view.canvasHeight);
    setViewMapping(s.dc(), view);
    drawGrid(s.dc(), view, settings);
    Dots dots;
    std::vector<COLORREF> px = s.pixels();
    for (int y = 0; y < view.canvasHeight; ++y)
      for (int x = 0; x < view.canvasWidth; ++x)
        if (px[size_t(y * view.canvasWidth + x)] == RGB(0, 0, 0))
          dots.insert({x, y});
    return dots;
  }

  ViewState view;
  DrawingSettings settings;
};

TEST_F(Grid, DotsAtMinorSpacingAlongMajorLinesOnly) {
  view.canvasWidth = 100, view.canvasHeight = 100;
  Dots dots = gridDots();
  // Rows 0, 40, 80 carry ten dots each; the seven other rows three (x 0, 40, 80).
  EXPECT_EQ(dots.size(), 3u * 10 + 7u * 3);
  EXPECT_TRUE(dots.count({10, 0}));
  EXPECT_TRUE(dots.count({40, 10}));
  EXPECT_FALSE(dots.count({10, 10})) << "a minor crossing off the major lines";
}

TEST_F(Grid, FollowsZoomAndScroll) {
  view.zoomFactor = 8, view.scrollX = 30, view.scrollY = 20;
  view.canvasWidth = 60, view.canvasHeight = 60;
  // Drawing x 15..44, y 10..39: major column 40 at device 50; minor rows 10..30.
  Dots dots = gridDots();
  Dots want;
  for (int y : {10, 20, 30})
    want.insert({40 * 2 - 30, y * 2 - 20});
  EXPECT_EQ(dots, want);
}

TEST_F(Grid, ZeroSpacingDrawsNothing) {
  view.canvasWidth = 20, view.canvasHeight = 20;
  settings.minorGridY = 0;
  EXPECT_TRUE(gridDots().empty());
}

} // namespace
