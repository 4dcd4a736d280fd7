// Hit tests on a drawing without a window: the pixel probe, the topmost
// object, groups, and the handle, vertex and arc-end tolerances by zoom.
#include "canvas/hit_test.h"

#include <gtest/gtest.h>

#include "model/document_fixture.h"
#include "model/object_fixtures.h"
#include "platform/gdi.h"

namespace {

// At 100 %, the probe pen is 8 units wide and handles reach 2 units.
constexpr int ZOOM_100 = 4;

using HitTest = DocumentTest;

// These objects are made without add and probed at 100 %, where the pen of 8 units reaches 4 each
// side of an edge: for the hollow box, x = 12 is 2 from the edge at 10 and hits, while x = 5 is 5
// outside and misses.
TEST_F(HitTest, ProbeFollowsWhatIsDrawn) {
  DrawObject* hollowBox = makeBox(10, 10, 100, 100);
  hollowBox->brushStyle = BS_HOLLOW;
  DrawObject* hatched = makeBox(10, 10, 100, 100);
  hatched->brushStyle = BS_HATCHED, hatched->brushHatch = 5;
  DrawObject* text = makeText("ab");
  text->bounds = {10, 10, 100, 40};
  DrawObject* line = makeLine(10, 10, 100, 100);
  // An open polyline of three points: its corner region is not a closed shape, so only its stroke
  // can be hit.
  DrawObject* polyline = makePoly(UNPOLY, {{10, 10}, {100, 10}, {100, 100}});
  // Bounds as a file may store them, right to left and bottom to top.
  DrawObject* reversedBox = makeBox(10, 10, 100, 100);
  // Reversed bounds must hit just like normalised ones.
  reversedBox->bounds = {100, 100, 10, 10};
  DrawObject* reversedText = makeText("ab");
  reversedText->bounds = {100, 40, 10, 10};
  DrawObject* unknown = makeBox(10, 10, 100, 100, 0, 99); // a newer program's kind
  struct Row {
    const char* name;
    DrawObject* obj;
    int x, y;
    bool hit;
  } rows[] = {
      {"hollow box inside", hollowBox, 50, 50, false},
      {"hollow box near its edge (pen 8 wide)", hollowBox, 12, 50, true},
      {"hollow box 5 outside", hollowBox, 5, 50, false},
      {"hatched box anywhere inside", hatched, 50, 50, true},
      {"text 3 outside its box", text, 7, 20, true},
      {"text 5 outside its box", text, 5, 20, false},
      {"line near its stroke", line, 53, 50, true},
      {"line off its stroke", line, 70, 30, false},
      {"open polyline: never its inside", polyline, 60, 40, false},
      {"open polyline on its line", polyline, 98, 60, true},
      {"filled box stored right to left, inside", reversedBox, 50, 50, true},
      {"text stored bottom to top, inside", reversedText, 50, 20, true},
      {"unknown kind, inside its bounds", unknown, 50, 50, false},
      {"unknown kind, on its edge", unknown, 10, 50, false},
  };
  // Each probe is checked, then the bounds, pen width and brush style are compared with their
  // values before it, since the probe may change them while it draws.
  for (const Row& r : rows) {
    Bounds16 bounds = r.obj->bounds;
    int16_t penWidth = r.obj->penWidth, brushStyle = r.obj->brushStyle;
    EXPECT_EQ(hitObject(r.obj, r.x, r.y, ZOOM_100), r.hit) << r.name;
    EXPECT_EQ(r.obj->bounds, bounds) << r.name;
    EXPECT_EQ(r.obj->penWidth, penWidth) << r.name << ": the probe puts the pen back";
    EXPECT_EQ(r.obj->brushStyle, brushStyle) << r.name;
  }
  // Objects made without add are freed here by the test.
  for (DrawObject* o :
       {hollowBox, hatched, text, line, polyline, reversedBox, reversedText, unknown})
    freeObject(o);
}

// The pen is 32 / zoom units wide: at zoom 16 it is 2 units and reaches 1, so x = 100 on the edge
// hits and 103 misses; at zoom 1 it is 32 units and reaches 16, so 114 hits.
TEST_F(HitTest, ProbePenIsEightScreenPixelsAtEveryZoom) {
  DrawObject* box = add(makeBox(100, 100, 300, 300));
  box->brushStyle = BS_HOLLOW;
  EXPECT_TRUE(hitObject(box, 100, 200, 16)); // pen 2 units
  EXPECT_FALSE(hitObject(box, 103, 200, 16));
  EXPECT_TRUE(hitObject(box, 114, 200, 1)); // pen 32 units
}

// front is added after back and lies above it, so their overlap at (50,50) gives front. A group is
// hit only through its children: (260,210) lies between the box ending at 220 and the line
// starting at 300.
TEST_F(HitTest, TopmostWinsAndAGroupIsHitAsAWhole) {
  DrawObject* back = add(makeBox(10, 10, 60, 60));
  DrawObject* front = add(makeBox(40, 40, 90, 90));
  DrawObject* group = add(makeGroup({makeBox(200, 200, 220, 220), makeLine(300, 200, 340, 240)}));
  EXPECT_EQ(objectAt(doc, 50, 50, ZOOM_100), front);
  EXPECT_EQ(objectAt(doc, 20, 20, ZOOM_100), back);
  EXPECT_EQ(objectAt(doc, 320, 220, ZOOM_100), group) << "through its line";
  EXPECT_EQ(objectAt(doc, 260, 210, ZOOM_100), nullptr) << "between the children";
  EXPECT_EQ(objectAt(doc, 150, 150, ZOOM_100), nullptr);
}

// The search follows selNext from the object it is given; b comes first, so at (50,50), inside
// both boxes, b is returned.
TEST_F(HitTest, HitSelectionTriesTheChainInOrder) {
  DrawObject* a = add(makeBox(10, 10, 60, 60));
  DrawObject* b = add(makeBox(40, 40, 90, 90));
  b->selNext = a; // b selected first
  EXPECT_EQ(hitSelection(b, 50, 50, ZOOM_100), b);
  EXPECT_EQ(hitSelection(b, 20, 20, ZOOM_100), a);
  EXPECT_EQ(hitSelection(a, 70, 70, ZOOM_100), nullptr) << "b comes before a";
  // The chain is unlinked again, so it does not outlive the test.
  b->selNext = nullptr;
}

// Handles reach 2 units at 100 %. For the box from 50 to 52, (51,51) is within reach of every
// corner and handle 1, the top-left, wins; (54,54) is 2 from the bottom-right, giving 3; (55,51)
// is 3 from the right edge, giving 0. Where nothing is found, vertexAt gives -1 while handleAt and
// arcEndAt give 0.
TEST_F(HitTest, HandlesVerticesAndArcEndsWithinTheMarkSize) {
  DrawObject* tiny = add(makeBox(50, 50, 52, 52));
  DrawObject* line = add(makeLine(100, 80, 40, 20)); // bounds 28 .. 112
  DrawObject* poly = add(makePoly(SPLINE, {{10, 10}, {40, 10}, {40, 10}}));
  // The pie lies on the ellipse {0, 0, 60, 60}, starting at (60,30) and ending at (30,0).
  DrawObject* arc = add(makeArc(PIE, {0, 0, 60, 60}, {60, 30}, {30, 0}));
  struct Row {
    const char* name;
    int got, want;
  } rows[] = {
      {"tiny object: top-left wins", handleAt(tiny, 51, 51, ZOOM_100), 1},
      {"bottom-right handle", handleAt(tiny, 54, 54, ZOOM_100), 3},
      {"outside by one", handleAt(tiny, 55, 51, ZOOM_100), 0},
      {"line: corner of its end points", handleAt(line, 40, 80, ZOOM_100), 2},
      {"line: not its bounds' corner", handleAt(line, 28, 28, ZOOM_100), 0},
      {"lowest vertex index", vertexAt(poly, 41, 11, ZOOM_100), 1},
      {"no vertex", vertexAt(poly, 25, 10, ZOOM_100), -1},
      {"not a point object", vertexAt(tiny, 50, 50, ZOOM_100), -1},
      {"arc start", arcEndAt(arc, 61, 29, ZOOM_100), 1},
      {"arc end", arcEndAt(arc, 30, 2, ZOOM_100), 2},
      {"not an arc", arcEndAt(line, 100, 80, ZOOM_100), 0},
  };
  for (const Row& r : rows)
    EXPECT_EQ(r.got, r.want) << r.name;
  // The tolerance is the mark half-size: 1 unit at 400 %, 8 at 25 %.
  EXPECT_EQ(vertexAt(poly, 11, 11, 16), 0);
  EXPECT_EQ(vertexAt(poly, 12, 10, 16), -1);
  EXPECT_EQ(vertexAt(poly, 18, 2, 1), 0);
  EXPECT_EQ(vertexAt(poly, 19, 10, 1), -1);
}

} // namespace
