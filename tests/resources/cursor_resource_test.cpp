#include "resources/cursor_resource.h"

#include <gtest/gtest.h>

#include "resources/resource_pixels.h"

namespace {

const CursorResource& cursor(const char* name) {
  const CursorResource* c = findCursorResource(name);
  EXPECT_NE(c, nullptr) << name;
  static const CursorResource empty;
  return c ? *c : empty;
}

bool inside(int x, int y) { return x >= 0 && y >= 0 && x < CURSOR_SIZE && y < CURSOR_SIZE; }

TEST(CursorResources, HotSpots) {
  struct Row {
    const char* name;
    int hotX, hotY;
  } rows[] = {{"MOVE_HAND", 22, 2}, {"STRETCH_HAND", 0, 9}, {"CROSS_CUR", 15, 15}};
  for (const Row& r : rows) {
    EXPECT_EQ(cursor(r.name).hotX, r.hotX) << r.name;
    EXPECT_EQ(cursor(r.name).hotY, r.hotY) << r.name;
  }
}

TEST(CursorResources, NamesIgnoreCaseAndUnknownNamesGiveNull) {
  EXPECT_EQ(findCursorResource("cross_cur"), findCursorResource("CROSS_CUR"));
  for (const char* name : {"", "CROSS", "IDC_ARROW", "MOVE_HAND_"})
    EXPECT_EQ(findCursorResource(name), nullptr) << name;
}

// One-pixel black lines through the hot spot, ringed by white so that the
// cross shows over black fills as well as white paper.
TEST(CursorResources, CrossIsOnePixelLinesInAWhiteOutline) {
  const CursorResource& c = cursor("CROSS_CUR");
  auto onLine = [](int x, int y) {
    return (y == 15 && x >= 5 && x <= 25) || (x == 15 && y >= 6 && y <= 24);
  };
  for (int y = 0; y < CURSOR_SIZE; ++y) {
    for (int x = 0; x < CURSOR_SIZE; ++x) {
      bool besideLine = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          besideLine = besideLine || onLine(x + dx, y + dy);
      const CursorPixel expected = onLine(x, y) ? CursorPixel::Black
                                   : besideLine ? CursorPixel::White
                                                : CursorPixel::Transparent;
      EXPECT_EQ(cursorPixelAt(c, x, y), expected) << x << "," << y;
    }
  }
}

// The hands are white inside a closed black outline, so they show on any
// background, and their hot spot is the tip of a finger: on the outline, with
// nothing beyond it in the direction the finger points.
TEST(CursorResources, HandsAreOutlinedAndPointWithAFingerTip) {
  struct Row {
    const char* name;
    int pointX, pointY; // the direction the finger points
  } rows[] = {{"MOVE_HAND", 0, -1}, {"STRETCH_HAND", -1, 0}};
  for (const Row& r : rows) {
    const CursorResource& c = cursor(r.name);
    int white = 0;
    for (int y = 0; y < CURSOR_SIZE; ++y) {
      for (int x = 0; x < CURSOR_SIZE; ++x) {
        const CursorPixel p = cursorPixelAt(c, x, y);
        EXPECT_NE(p, CursorPixel::Inverted) << r.name;
        if (p != CursorPixel::White)
          continue;
        ++white;
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
          EXPECT_TRUE(inside(x + dx, y + dy) &&
                      cursorPixelAt(c, x + dx, y + dy) != CursorPixel::Transparent)
              << r.name << ": white pixel " << x << "," << y << " touches the outside";
      }
    }
    EXPECT_GT(white, 100) << r.name;

    EXPECT_EQ(cursorPixelAt(c, c.hotX, c.hotY), CursorPixel::Black) << r.name;
    for (int step = 1; inside(c.hotX + step * r.pointX, c.hotY + step * r.pointY); ++step)
      EXPECT_EQ(cursorPixelAt(c, c.hotX + step * r.pointX, c.hotY + step * r.pointY),
                CursorPixel::Transparent)
          << r.name << " beyond the tip, step " << step;
    // Behind the tip lies the finger.
    EXPECT_EQ(cursorPixelAt(c, c.hotX - 2 * r.pointX, c.hotY - 2 * r.pointY), CursorPixel::White)
        << r.name;
  }
}

} // namespace
