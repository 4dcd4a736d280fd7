/*
 * Tests the arc, stretch and group geometry: the quadrant test around an ellipse centre, arc
 * bounds built from quadrant boxes, projecting a dragged arc end onto the ellipse, and stretching
 * each kind of object into a new rectangle. Every test frees what it builds, because the heap
 * check fails on any leftover block.
 */
#include <gtest/gtest.h>

#include "model/arc_geometry.h"
#include "model/heap_check.h"
#include "model/object_fixtures.h"
#include "model/stretch_geometry.h"

namespace {

using GeometryTest = HeapCheckedTest;

// From the cases around centre (50, 30), quadrant 1 is left and up, 2 is left and down, 3 is right
// and down, and 4 is right and up. A point with x equal to the centre counts as left, and one with
// y equal to the centre counts as up.
TEST_F(GeometryTest, QuadrantsCountLevelPointsToTheUpperHalf) {
  const POINT c{50, 30};
  struct Case {
    int x, y, quadrant;
  } cases[] = {{10, 10, 1}, {50, 30, 1}, {10, 31, 2}, {50, 60, 2},
               {51, 31, 3}, {51, 30, 4}, {90, 0, 4}};
  for (const Case& k : cases)
    EXPECT_EQ(quadrantOf(c, k.x, k.y), k.quadrant) << k.x << "," << k.y;
}

// The bounds are the union of the quarter boxes of every quadrant from start to end, taken in
// order 1, 2, 3, 4. For example, q2 to q3 gives (0, 30, 50, 60) joined with (50, 30, 100, 60). An
// end that lies before the start in the same quadrant, or an end equal to the start, means a full
// turn and the whole ellipse.
TEST_F(GeometryTest, ArcBoundsCoverTheQuadrantsItRunsThrough) {
  const Bounds16 e{0, 0, 100, 60}; // centre (50, 30)
  struct Case {
    const char* name;
    Point16 start, end;
    Bounds16 bounds;
  } cases[] = {
      {"q2 to q3", {10, 50}, {90, 50}, {0, 30, 100, 60}},
      {"q1 to q2", {10, 10}, {10, 50}, {0, 0, 50, 60}},
      {"q3 to q4", {90, 50}, {90, 10}, {50, 0, 100, 60}},
      {"q4 to q1", {90, 10}, {10, 10}, {0, 0, 100, 30}},
      {"q1 to q3", {10, 10}, {90, 50}, {0, 0, 100, 60}},
      {"within q1", {40, 2}, {2, 20}, {0, 0, 50, 30}},
      {"round q1", {2, 20}, {40, 2}, {0, 0, 100, 60}},
      {"within q3", {60, 58}, {98, 40}, {50, 30, 100, 60}},
      {"same point", {10, 10}, {10, 10}, {0, 0, 100, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // makeArc only bounds the two end points, so updateArcBounds must run before the check.
    DrawObject* arc = makeArc(CURVE, e, c.start, c.end);
    updateArcBounds(arc);
    EXPECT_EQ(arc->bounds, c.bounds);
    freeObject(arc);
  }
}

// The centre is (50, 10). The start (10, 10) is level with it and counts as quadrant 1. The end
// (50, 30) is quadrant 2, so the bounds join (10, -10, 50, 10) and (10, 10, 50, 30). The returned
// area widens them by half the pen, 2.
TEST_F(GeometryTest, CreatedArcStartLevelWithCentreCountsAsUpper) {
  DrawObject* arc = makeArc(CURVE, {10, -10, 90, 30}, {10, 10}, {50, 30});
  EXPECT_EQ(arc->bounds, (Bounds16{10, 10, 50, 30}));
  arc->penWidth = 4;
  RECT area = updateArcBounds(arc);
  EXPECT_EQ(arc->bounds, (Bounds16{10, -10, 50, 30}));
  EXPECT_EQ(area, (RECT{8, -12, 52, 32}));
  freeObject(arc);
}

TEST_F(GeometryTest, MoveArcEndProjectsOntoTheEllipse) {
  DrawObject* arc = makeArc(PIE, {0, 0, 100, 50}, {0, 0}, {0, 0});
  // The centre is (50, 25) and the semi-axes are 50 and 25. Along the ray to (100, 50), the point
  // reached is (50 + 35.36, 25 + 17.68), which rounds to (85, 43). The last argument 2 moves the
  // end and 1 moves the start.
  moveArcEnd(arc, {100, 50}, 2);
  EXPECT_EQ(arc->endX, 85);
  EXPECT_EQ(arc->endY, 43);
  moveArcEnd(arc, {50, -40}, 1); // straight above the centre
  EXPECT_EQ(arc->startX, 50);
  EXPECT_EQ(arc->startY, 0);
  moveArcEnd(arc, {300, 25}, 1); // straight right of the centre
  EXPECT_EQ(arc->startX, 100);
  EXPECT_EQ(arc->startY, 25);
  freeObject(arc);
}

TEST_F(GeometryTest, StretchFitsEachKindIntoTheNewRectangle) {
  DrawObject* box = makeBox(10, 10, 50, 30, 6);
  // The two points are opposite corners in either order. The box becomes (0, 0, 60, 40), and the
  // area adds half of pen 6 on each side.
  RECT area = stretchObject(box, {60, 40}, {0, 0}, nullptr);
  EXPECT_EQ(box->bounds, (Bounds16{0, 0, 60, 40}));
  EXPECT_EQ(area, (RECT{-3, -3, 63, 43}));

  DrawObject* line = makeLine(100, 50, 40, 80);
  // A line takes the two points as its ends. Its bounds come out the same as those makeLine gave
  // the original ends.
  stretchObject(line, {40, 80}, {100, 50}, nullptr);
  EXPECT_EQ(line->x1, 40);
  EXPECT_EQ(line->y1, 80);
  EXPECT_EQ(line->x2, 100);
  EXPECT_EQ(line->bounds, (Bounds16{28, 38, 112, 92}));

  // A vertical polyline keeps its horizontal offsets: factor 1.
  DrawObject* vertical = makePoly(UNPOLY, {{20, 0}, {20, 10}});
  stretchObject(vertical, {5, 0}, {30, 20}, nullptr);
  EXPECT_EQ(vertical->points()[0], (Point16{5, 0}));
  EXPECT_EQ(vertical->points()[1], (Point16{5, 20}));
  EXPECT_EQ(vertical->bounds, (Bounds16{5, 0, 30, 20}));

  // Width 6 becomes 10 and height 3 becomes 10, so (3, 3) maps to (10 + 3*10/6, 10 + 3*10/3) =
  // (15, 20).
  DrawObject* poly = makePoly(POLY, {{0, 0}, {3, 3}, {6, 0}});
  stretchObject(poly, {10, 10}, {20, 20}, nullptr);
  EXPECT_EQ(poly->points()[1], (Point16{15, 20}));
  EXPECT_EQ(poly->points()[2], (Point16{20, 10}));

  DrawObject* arc = makeArc(SLICE, {0, 0, 100, 60}, {10, 50}, {90, 50});
  updateArcBounds(arc); // (0, 30, 100, 60)
  // The bounds width halves (100 to 50) and the height doubles (30 to 60), both measured from the
  // old top 30. The ellipse top 0 maps to (0 - 30)*2 = -60, and startY 50 maps to (50 - 30)*2 =
  // 40.
  stretchObject(arc, {0, 0}, {50, 60}, nullptr);
  EXPECT_EQ(arc->ellipse, (Bounds16{0, -60, 50, 60}));
  EXPECT_EQ(arc->startY, 40);
  EXPECT_EQ(arc->bounds, (Bounds16{0, 0, 50, 60}));
  // Chaining the five objects lets one freeObjects call release them all.
  freeObjects(chain({box, line, vertical, poly, arc}), Links::NEXT);
}

// A plain function can only count through a global, which each case resets before stretching.
int fittedTexts = 0;
void countFit(DrawObject*) { ++fittedTexts; }

// Factors (2, 1) keep 13, and (0.5, 0.5) give 6.5, which rounds to 7. (2, 2) gives 26, and so does
// (0.5, 2). The fit callback runs once for each stretch.
TEST_F(GeometryTest, StretchedTextChangesSizeByTheFactorNearerOne) {
  struct Case {
    POINT q;
    int size;
  } cases[] = {{{200, 50}, 13}, {{50, 25}, 7}, {{200, 100}, 26}, {{50, 100}, 26}};
  for (const Case& c : cases) {
    DrawObject* text = makeText("abc");
    text->bounds = {0, 0, 100, 50};
    text->textSize = 13;
    fittedTexts = 0;
    stretchObject(text, {0, 0}, c.q, countFit);
    EXPECT_EQ(text->textSize, c.size) << c.q.x << "," << c.q.y;
    EXPECT_EQ(text->bounds.left, 0);
    EXPECT_EQ(fittedTexts, 1);
    freeObject(text);
  }
}

TEST_F(GeometryTest, GroupScalesEveryDescendantAboutItsCentre) {
  // The inner line's bounds include a margin of 12 around its ends, which gives 72 for the end at
  // 60.
  DrawObject* inner = makeGroup({makeBox(40, 40, 45, 45), makeLine(50, 50, 60, 60, 8)});
  DrawObject* group = makeGroup({makeBox(0, 0, 10, 10, 2), inner});
  ASSERT_EQ(group->bounds, (Bounds16{0, 0, 72, 72})); // the line's margin
  // Twice as large about the same centre (36, 36).
  RECT area = stretchObject(group, {-36, -36}, {108, 108}, nullptr);
  EXPECT_EQ(group->child->bounds, (Bounds16{-36, -36, -16, -16}));
  EXPECT_EQ(inner->child->bounds, (Bounds16{44, 44, 54, 54}));
  DrawObject* line = inner->child->next;
  EXPECT_EQ(line->x1, 64);
  EXPECT_EQ(line->y2, 84);
  EXPECT_EQ(inner->bounds, (Bounds16{44, 44, 96, 96}));
  EXPECT_EQ(group->bounds, (Bounds16{-36, -36, 96, 96}));
  EXPECT_EQ(area, (RECT{-40, -40, 100, 100})); // widened by the widest pen / 2
  freeObject(group);
}

} // namespace
