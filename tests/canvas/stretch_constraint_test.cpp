// The proportional Constrain of a stretch and the handle box it starts from.
#include <gtest/gtest.h>

#include "canvas/stretching.h"
#include "model/heap_check.h"
#include "model/object_fixtures.h"

namespace {

// One proportional stretch: the object's bounds, the fixed anchor, the raw pointer and where the
// pointer must end up.
struct StretchCase {
  const char* name;
  Bounds16 bounds;
  Point16 anchor, pointer, expected;
};

class ProportionalStretchTest : public ::testing::TestWithParam<StretchCase> {};

// constrainStretch only reads the box and moves the pointer in place, so the box keeps its bounds
// and is freed by the test.
TEST_P(ProportionalStretchTest, KeepsTheWidthToHeightRatio) {
  const StretchCase& c = GetParam();
  DrawObject* box = makeBox(c.bounds.left, c.bounds.top, c.bounds.right, c.bounds.bottom);
  int16_t x = c.pointer.x, y = c.pointer.y;
  constrainStretch(c.anchor.x, c.anchor.y, x, y, box);
  EXPECT_EQ((Point16{x, y}), c.expected);
  EXPECT_EQ(box->bounds, c.bounds) << "the object is not changed";
  freeObject(box);
}

// More worked numbers: in FollowerTruncated the box is 30 by 20 and the pointer moves 40 and 10,
// so the width wins at 40/30 and the height 20 * 40/30 = 26.67 is truncated to 26, giving y = 36.
// In PastTheAnchorUpAndLeft the ratios are -30/40 and -30/20, the height wins at 1.5, and x = 50 -
// 40 * 1.5 = -10.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProportionalStretchTest,
    ::testing::Values(
        // rx = 1.5, ry = 1.25: the width wins and the height follows.
        StretchCase{"WiderStretchWins", {10, 10, 50, 30}, {10, 10}, {70, 35}, {70, 40}},
        StretchCase{"TallerStretchWins", {10, 10, 50, 30}, {10, 10}, {50, 50}, {90, 50}},
        StretchCase{"PastTheAnchorUpAndLeft", {10, 10, 50, 30}, {50, 30}, {20, 0}, {-10, 0}},
        StretchCase{"FollowerTruncated", {10, 10, 40, 30}, {10, 10}, {50, 20}, {50, 36}},
        StretchCase{"ZeroWidthStaysZero", {20, 10, 20, 50}, {20, 10}, {35, 70}, {20, 70}},
        StretchCase{"ZeroHeightStaysZero", {10, 20, 50, 20}, {10, 20}, {90, 35}, {90, 20}},
        StretchCase{"NoRatioToKeep", {30, 30, 30, 30}, {30, 30}, {45, 70}, {45, 70}}),
    [](const auto& info) { return info.param.name; });

// A line is constrained as a new line is: (30,4) has a small slope and goes flat to (30,0), while
// (30,20) goes to the diagonal (30,30).
TEST(ProportionalStretch, ALineGoesInFortyFiveDegreeSteps) {
  DrawObject* line = makeLine(0, 0, 10, 10);
  int16_t x = 30, y = 4;
  constrainStretch(0, 0, x, y, line);
  EXPECT_EQ((Point16{x, y}), (Point16{30, 0}));
  x = 30, y = 20;
  constrainStretch(0, 0, x, y, line);
  EXPECT_EQ((Point16{x, y}), (Point16{30, 30}));
  freeObject(line);
}

// For a line the handle box is the normalised box of its two end points; it has no margin, unlike
// the line's bounds.
TEST(HandleBox, IsTheBoundsOrALinesEndPointBox) {
  DrawObject* line = makeLine(100, 50, 40, 80);
  DrawObject* box = makeBox(1, 2, 3, 4);
  EXPECT_EQ(handleBox(line), (Bounds16{40, 50, 100, 80}));
  EXPECT_EQ(handleBox(box), (Bounds16{1, 2, 3, 4}));
  freeObject(line);
  freeObject(box);
}

} // namespace
