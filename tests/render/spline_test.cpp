/*
 * Checks splineVertices, which turns control points into the polyline the renderer draws: one
 * start vertex plus ten per control point, and nothing for fewer than two points. The samples are
 * held to hand-worked values: the first vertex is the first point and the next is (5 P0 + P1) / 6.
 * Coordinates truncate toward zero on both signs, two points give their straight segment, and the
 * arithmetic is wide enough that points at 30000 stay at 30000.
 */
#include "render/spline.h"

#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "platform_printers.h"

namespace {

std::vector<POINT> vertices(std::initializer_list<Point16> pts) {
  std::vector<Point16> v(pts);
  return splineVertices(v.data(), int(v.size()));
}

// The end vertex may miss the last point by one unit on each axis, since every sample is
// truncated.
bool within1(POINT a, POINT b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; }

TEST(Spline, VertexCountIsOnePlusTenPerPoint) {
  std::vector<Point16> pts{{0, 0}, {50, 80}, {120, 10}, {200, 90}, {260, 0}, {300, 50}};
  for (int n = 2; n <= 6; ++n)
    EXPECT_EQ(splineVertices(pts.data(), n).size(), size_t(1 + 10 * n)) << n << " points";
  // One point and no points both give an empty polyline rather than a lone vertex.
  EXPECT_TRUE(splineVertices(pts.data(), 1).empty());
  EXPECT_TRUE(splineVertices(pts.data(), 0).empty());
}

TEST(Spline, ThreePointCornerStartsOnFirstAndEndsNearLast) {
  auto v = vertices({{0, 0}, {60, 0}, {60, 60}});
  ASSERT_EQ(v.size(), 31u);
  EXPECT_EQ(v[0], (POINT{0, 0}));
  EXPECT_EQ(v[1], (POINT{10, 0})) << "(5 P0 + P1) / 6";
  // Mid first span by hand: x = (-120/8 + 180/4 + 180/2 + 60) / 6 = 30, y = 7.5 / 6.
  EXPECT_EQ(v[6], (POINT{30, 1}));
  EXPECT_TRUE(within1(v.back(), {60, 60}));
}

TEST(Spline, NegativeSamplesTruncateTowardZero) {
  auto v = vertices({{0, 0}, {-60, 0}, {-60, -60}});
  EXPECT_EQ(v[1], (POINT{-10, 0}));
  EXPECT_EQ(v[6], (POINT{-30, -1})) << "-1.25 truncates to -1, not -2";
}

TEST(Spline, TwoPointsDrawTheStraightSegment) {
  auto v = vertices({{10, 20}, {70, 50}});
  ASSERT_EQ(v.size(), 21u);
  EXPECT_EQ(v.front(), (POINT{10, 20}));
  EXPECT_TRUE(within1(v.back(), {70, 50}));
  for (size_t i = 1; i < v.size(); ++i) {
    // On the segment (up to truncation) and moving forward.
    EXPECT_LE(std::abs((v[i].x - 10) * 30 - (v[i].y - 20) * 60), 60) << i;
    EXPECT_GE(v[i].x, v[i - 1].x) << i;
  }
}

TEST(Spline, FarCoordinatesDoNotWrap) {
  // 6 x 30000 would wrap in 16 bits and throw the curve to the other side.
  auto v = vertices({{30000, 30000}, {30000, 30000}, {30000, 30000}});
  for (POINT p : v)
    EXPECT_EQ(p, (POINT{30000, 30000}));
}

} // namespace
