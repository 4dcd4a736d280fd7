/*
 * Tests arrowheadShape against a table of tip, tail and style, giving the expected points and
 * fill. Styles 0 to 2 give a short head and 3 to 5 a long one. Styles 0 and 3 are open, the rest
 * filled, and 2 and 5 add a fourth point on the axis behind the tip. An arrow of zero length
 * points along +x, and a style outside 0 to 5 gives no points.
 */
#include "render/arrowhead.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform_printers.h"

namespace {

// Copies the first count points, so shapes compare and print as vectors.
std::vector<POINT> pointsOf(const ArrowheadShape& s) {
  return std::vector<POINT>(s.points, s.points + s.count);
}

TEST(Arrowhead, ShapesByStyle) {
  struct Row {
    const char* name;
    POINT tip, tail;
    int style;
    bool filled;
    std::vector<POINT> points;
  } rows[] = {
      {"open V along +x", {100, 0}, {0, 0}, 0, false, {{89, 5}, {100, 0}, {89, -5}}},
      {"triangle", {100, 0}, {0, 0}, 1, true, {{89, 5}, {100, 0}, {89, -5}}},
      {"notched adds the back point",
       {100, 0},
       {0, 0},
       2,
       true,
       {{89, 5}, {100, 0}, {89, -5}, {92, 0}}},
      {"long open V", {100, 0}, {0, 0}, 3, false, {{79, 11}, {100, 0}, {79, -11}}},
      {"long triangle", {100, 0}, {0, 0}, 4, true, {{79, 11}, {100, 0}, {79, -11}}},
      {"long notched", {100, 0}, {0, 0}, 5, true, {{79, 11}, {100, 0}, {79, -11}, {84, 0}}},
      {"pointing down", {0, 100}, {0, 0}, 1, true, {{-5, 89}, {0, 100}, {5, 89}}},
      {"pointing left", {0, 0}, {100, 0}, 0, false, {{11, -5}, {0, 0}, {11, 5}}},
      {"zero length points along +x", {10, 10}, {10, 10}, 1, true, {{-1, 15}, {10, 10}, {-1, 5}}},
      {"unknown style", {100, 0}, {0, 0}, 6, false, {}},
      {"negative style", {100, 0}, {0, 0}, -1, false, {}},
  };
  for (const Row& r : rows) {
    ArrowheadShape s = arrowheadShape(r.tip, r.tail, r.style);
    EXPECT_EQ(pointsOf(s), r.points) << r.name;
    EXPECT_EQ(s.filled, r.filled) << r.name;
  }
}

} // namespace
