/*
 * Checks the zoom arithmetic: zoom 4 is 100%, lower values shrink and higher ones enlarge.
 * viewExtents gives the window and viewport extents, toDrawingPoint maps device pixels into
 * drawing units, toClientRect maps a drawing rectangle back with a margin, and visibleRect gives
 * the drawing units the canvas shows. Scroll is counted in device pixels throughout, and divisions
 * truncate toward zero.
 */
#include "render/view_mapping.h"

#include <gtest/gtest.h>

#include "platform_printers.h"

namespace {

struct View {
  int zoom, scrollX, scrollY, canvasWidth, canvasHeight;
};

// ViewState keeps 16-bit fields, so each value is narrowed.
ViewState viewOf(const View& v) {
  ViewState view;
  view.zoomFactor = int16_t(v.zoom);
  view.scrollX = int16_t(v.scrollX);
  view.scrollY = int16_t(v.scrollY);
  view.canvasWidth = int16_t(v.canvasWidth);
  view.canvasHeight = int16_t(v.canvasHeight);
  return view;
}

TEST(ViewMapping, ExtentsShrinkBelowAndEnlargeAbove100Percent) {
  struct Row {
    int zoom, windowExt, viewportExt;
  } rows[] = {{1, 4, 1}, {2, 2, 1}, {4, 1, 1}, {8, 1, 2}, {16, 1, 4}};
  for (const Row& r : rows) {
    ViewExtents e = viewExtents(r.zoom);
    EXPECT_EQ(e.windowExt, r.windowExt) << "zoom " << r.zoom;
    EXPECT_EQ(e.viewportExt, r.viewportExt) << "zoom " << r.zoom;
  }
}

TEST(ViewMapping, DeviceToDrawingAddsScrollThenScalesTruncatingTowardZero) {
  struct Row {
    const char* name;
    View view;
    POINT device, drawing;
  } rows[] = {
      {"100% is the scroll offset", {4, 30, 7, 800, 600}, {5, 6}, {35, 13}},
      {"200% scrolled by 100", {8, 100, 0, 800, 600}, {0, 0}, {50, 0}},
      {"25% multiplies by 4", {1, 0, 0, 200, 150}, {-3, 10}, {-12, 40}},
      {"400% truncates toward zero", {16, 0, 0, 800, 600}, {-3, 7}, {0, 1}},
      {"50% odd pixel", {2, 1, 0, 400, 300}, {0, -5}, {2, -10}},
  };
  for (const Row& r : rows) {
    // Drawing = (device + scroll) * windowExt / viewportExt: at zoom 8 with scroll 100, (0 + 100)
    // / 2 = 50; at zoom 16, -3 / 4 truncates to 0.
    EXPECT_EQ(toDrawingPoint(viewOf(r.view), r.device.x, r.device.y), r.drawing) << r.name;
  }
}

TEST(ViewMapping, ClientRectScalesFirstThenAddsMarginAndScroll) {
  struct Row {
    const char* name;
    View view;
    RECT drawing, client;
  } rows[] = {
      {"200% scrolled by 100", {8, 100, 0, 800, 600}, {50, 50, 60, 60}, {-4, 96, 28, 128}},
      {"100% no scroll", {4, 0, 0, 800, 600}, {10, 20, 30, 40}, {6, 16, 38, 48}},
      {"25% divides before the margin", {1, 0, 0, 200, 150}, {3, 5, 7, 9}, {-4, -3, 9, 10}},
      {"25% negative truncates toward zero", {1, 0, 0, 200, 150}, {-7, -7, 0, 0}, {-5, -5, 8, 8}},
      {"400% scrolled both ways", {16, 40, 80, 800, 600}, {10, 20, 11, 21}, {-4, -4, 12, 12}},
  };
  for (const Row& r : rows) {
    // Client = drawing * viewportExt / windowExt - scroll, then 4 off left and top and 8 onto
    // right and bottom. At zoom 8 with scroll 100, x 50..60 scales to 100..120, minus 100 gives
    // 0..20, and the margin gives -4..28.
    EXPECT_EQ(toClientRect(viewOf(r.view), r.drawing), r.client) << r.name;
  }
}

TEST(ViewMapping, VisibleRectCoversLastPixelInclusively) {
  struct Row {
    const char* name;
    View view;
    RECT visible;
  } rows[] = {
      {"50% 400x300", {2, 0, 0, 400, 300}, {0, 0, 798, 598}},
      {"100% scrolled", {4, 100, 50, 300, 200}, {100, 50, 399, 249}},
      {"400% a unit is four pixels", {16, 16, 8, 10, 9}, {4, 2, 6, 4}},
      {"25% 200x150", {1, 0, 0, 200, 150}, {0, 0, 796, 596}},
  };
  for (const Row& r : rows) {
    // From scroll to scroll + canvas - 1, scaled: at 400% with scroll 16, 8 and canvas 10, 9, the
    // rect is 16 / 4 = 4, 8 / 4 = 2, 25 / 4 = 6, 16 / 4 = 4.
    EXPECT_EQ(visibleRect(viewOf(r.view)), r.visible) << r.name;
  }
}

} // namespace
