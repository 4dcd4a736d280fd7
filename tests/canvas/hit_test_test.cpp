// Hit tests on a drawing without a window: the pixel probe, the topmost
// object, groups, and the handle, vertex and arc-end tolerances by zoom.
#include "canvas/hit_test.h"

#include <gtest/gtest.h>

#include "model/heap_check.h"
#include "model/object_fixtures.h"
#include "platform/gdi.h"
#include "shell/editor_state.h"

namespace {

class HitTest : public HeapCheckedTest {
protected:
  void SetUp() override {
    HeapCheckedTest::SetUp();
    resetEditorState();
    editorState.drawingHead = editorState.drawingTail = newObject(LIST_HEAD, 0);
  }
  void TearDown() override {
    freeObjects(editorState.drawingHead, true, false);
    resetEditorState();
    HeapCheckedTest::TearDown();
  }
  DrawObject* add(DrawObject* obj) {
    obj->prev = editorState.drawingTail;
    editorState.drawingTail->next = obj;
    editorState.drawingTail = obj;
    return obj;
  }
};

TEST_F(HitTest, ProbeFollowsWhatIsDrawn) {
  DrawObject* hollowBox = makeBox(10, 10, 100, 100);
  hollowBox->brushStyle = BS_HOLLOW;
  DrawObject* hatched = makeBox(10, 10, 100, 100);
  hatched->brushStyle = BS_HATCHED, hatched->brushHatch = 5;
  DrawObject* text = makeText("ab");
  text->bounds = {10, 10, 100, 40};
  DrawObject* line = makeLine(10, 10, 100, 100);
  DrawObject* polyline = makePoly(UNPOLY, {{10, 10}, {100, 10}, {100, 100}});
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
  };
  for (const Row& r : rows) {
    Bounds16 bounds = r.obj->bounds;
    int16_t penWidth = r.obj->penWidth, brushStyle = r.obj->brushStyle;
    EXPECT_EQ(hitObject(r.obj, r.x, r.y), r.hit) << r.name;
    EXPECT_EQ(r.obj->bounds, bounds) << r.name;
    EXPECT_EQ(r.obj->penWidth, penWidth) << r.name << ": the probe puts the pen back";
    EXPECT_EQ(r.obj->brushStyle, brushStyle) << r.name;
  }
  for (DrawObject* o : {hollowBox, hatched, text, line, polyline})
    freeObjects(o, false, false);
}

TEST_F(HitTest, ProbePenIsEightScreenPixelsAtEveryZoom) {
  DrawObject* box = add(makeBox(100, 100, 300, 300));
  box->brushStyle = BS_HOLLOW;
  editorState.zoomFactor = 16; // pen 2 units
  EXPECT_TRUE(hitObject(box, 100, 200));
  EXPECT_FALSE(hitObject(box, 103, 200));
  editorState.zoomFactor = 1; // pen 32 units
  EXPECT_TRUE(hitObject(box, 114, 200));
}

TEST_F(HitTest, TopmostWinsAndAGroupIsHitAsAWhole) {
  DrawObject* back = add(makeBox(10, 10, 60, 60));
  DrawObject* front = add(makeBox(40, 40, 90, 90));
  DrawObject* group = add(makeGroup({makeBox(200, 200, 220, 220), makeLine(300, 200, 340, 240)}));
  EXPECT_EQ(objectAt(50, 50), front);
  EXPECT_EQ(objectAt(20, 20), back);
  EXPECT_EQ(objectAt(320, 220), group) << "through its line";
  EXPECT_EQ(objectAt(260, 210), nullptr) << "between the children";
  EXPECT_EQ(objectAt(150, 150), nullptr);
}

TEST_F(HitTest, HitSelectionTriesTheChainInOrder) {
  DrawObject* a = add(makeBox(10, 10, 60, 60));
  DrawObject* b = add(makeBox(40, 40, 90, 90));
  b->selNext = a; // b selected first
  EXPECT_EQ(hitSelection(b, 50, 50, true), b);
  EXPECT_EQ(hitSelection(b, 20, 20, true), a);
  EXPECT_EQ(hitSelection(b, 20, 20, false), nullptr);
  b->selNext = nullptr;
}

TEST_F(HitTest, HandlesVerticesAndArcEndsWithinTheMarkSize) {
  DrawObject* tiny = add(makeBox(50, 50, 52, 52));
  DrawObject* line = add(makeLine(100, 80, 40, 20)); // bounds 28 .. 112
  DrawObject* poly = add(makePoly(SPLINE, {{10, 10}, {40, 10}, {40, 10}}));
  DrawObject* arc = add(makeArc(PIE, {0, 0, 60, 60}, {60, 30}, {30, 0}));
  struct Row {
    const char* name;
    int zoom;
    int got, want;
  } rows[] = {
      {"tiny object: top-left wins", 4, handleAt(tiny, 51, 51), 1},
      {"bottom-right handle", 4, handleAt(tiny, 54, 54), 3},
      {"outside by one", 4, handleAt(tiny, 55, 51), 0},
      {"line: corner of its end points", 4, handleAt(line, 40, 80), 2},
      {"line: not its bounds' corner", 4, handleAt(line, 28, 28), 0},
      {"lowest vertex index", 4, vertexAt(poly, 41, 11), 1},
      {"no vertex", 4, vertexAt(poly, 25, 10), -1},
      {"not a point object", 4, vertexAt(tiny, 50, 50), -1},
      {"arc start", 4, arcEndAt(arc, 61, 29), 1},
      {"arc end", 4, arcEndAt(arc, 30, 2), 2},
      {"not an arc", 4, arcEndAt(line, 100, 80), 0},
  };
  for (const Row& r : rows)
    EXPECT_EQ(r.got, r.want) << r.name;
  // The tolerance is the mark half-size: 1 unit at 400 %, 8 at 25 %.
  editorState.zoomFactor = 16;
  EXPECT_EQ(vertexAt(poly, 11, 11), 0);
  EXPECT_EQ(vertexAt(poly, 12, 10), -1);
  editorState.zoomFactor = 1;
  EXPECT_EQ(vertexAt(poly, 18, 2), 0);
  EXPECT_EQ(vertexAt(poly, 19, 10), -1);
}

} // namespace
