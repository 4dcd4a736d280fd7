// Reshaping selected objects on the canvas: stretching each kind by a corner
// handle (a group by scaling its members), the proportional Constrain, vertex,
// spline vertex and arc end drags, undo and redo of them, and a refused undo
// snapshot. After every gesture the canvas must look like a fresh repaint.
#include <string>
#include <vector>

#include "canvas/stretching.h"
#include "model/arc_geometry.h"
#include "model/object_fixtures.h"
#include "model/object_heap.h"
#include "render/text_font.h"
#include "ui/canvas_scenario.h"

namespace {

// Filled, so that a click anywhere inside selects it.
DrawObject* filled(DrawObject* obj) {
  obj->brushStyle = BS_SOLID;
  obj->brushColor = RGB(160, 200, 255);
  obj->bkMode = OPAQUE;
  return obj;
}

class ReshapeTest : public CanvasScenarioTest {
protected:
  // Puts `obj` in the drawing and selects it with a click at `at`.
  DrawObject* addSelected(DrawObject* obj, POINT at) {
    // Clicking is how the object gets selected. EXPECT lets the caller go on, so later failures
    // can show what was selected instead.
    add(obj);
    clickAt(at);
    EXPECT_EQ(editorState.document.selectionHead, obj);
    return obj;
  }
  // ASSERT only returns from undo itself, so the calling test carries on after a failed Undo.
  void undo() { ASSERT_TRUE(choose("Edit", "Undo")); }
};

struct StretchCase {
  const char* name;
  DrawObject* (*make)();
  POINT select, handle, to;
  Bounds16 expected; // the handle box afterwards
};

class StretchKindTest : public ReshapeTest, public ::testing::WithParamInterface<StretchCase> {};

TEST_P(StretchKindTest, FitsTheObjectToTheRectangleFromTheOppositeCorner) {
  const StretchCase& c = GetParam();
  // make builds a fresh object for each parameter, because the drawing takes it over.
  DrawObject* obj = addSelected(c.make(), c.select);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  // The handle box afterwards spans from the corner opposite the handle to the drop point. For
  // Box, the anchor (100, 100) and the drop point (200, 180) give {100, 100, 200, 180}.
  drag(c.handle, c.to);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  EXPECT_EQ(handleBox(obj), c.expected);
  EXPECT_EQ(editorState.document.selectionHead, obj);
  EXPECT_EQ(editorState.mouseState, ONE_SELECTED);
  // A completed stretch marks the document changed.
  EXPECT_NE(editorState.document.isDirty, 0);
}

// The spanned box is normalized, so PastTheAnchor, which drags (100, 100) beyond the anchor (160,
// 140) to (200, 180), gets {160, 140, 200, 180}. Each name becomes the test's name suffix.
INSTANTIATE_TEST_SUITE_P(
    Kinds, StretchKindTest,
    ::testing::Values(StretchCase{"Box",
                                  [] { return filled(makeBox(100, 100, 160, 140)); },
                                  {130, 120},
                                  {160, 140},
                                  {200, 180},
                                  {100, 100, 200, 180}},
                      StretchCase{"RoundedBox",
                                  [] { return filled(makeBox(100, 100, 160, 140, 0, CRVBOX)); },
                                  {130, 120},
                                  {160, 140},
                                  {200, 180},
                                  {100, 100, 200, 180}},
                      StretchCase{"Ellipse",
                                  [] { return filled(makeBox(100, 100, 160, 140, 0, ELLIPSE)); },
                                  {130, 120},
                                  {100, 100},
                                  {60, 70},
                                  {60, 70, 160, 140}},
                      StretchCase{"LineByAnEnd",
                                  [] { return makeLine(100, 100, 160, 140); },
                                  {130, 120},
                                  {160, 140},
                                  {200, 180},
                                  {100, 100, 200, 180}},
                      StretchCase{"PastTheAnchor",
                                  [] { return filled(makeBox(100, 100, 160, 140)); },
                                  {130, 120},
                                  {100, 100},
                                  {200, 180},
                                  {160, 140, 200, 180}},
                      StretchCase{
                          "PolygonByACornerThatIsNoVertex",
                          [] {
                            // The triangle's bounds are {100, 100, 160, 140}, and no vertex lies
                            // at their top-left handle (100, 100).
                            return filled(makePoly(POLY, {{100, 140}, {130, 100}, {160, 140}}));
                          },
                          {130, 130},
                          {100, 100},
                          {60, 60},
                          {60, 60, 160, 140}}),
    [](const auto& info) { return info.param.name; });

// The members are doubled about the group's centre (130, 120) and placed about
// the new centre (160, 140).
TEST_F(ReshapeTest, AGroupsMembersAreScaledAboutItsCentre) {
  DrawObject* a = filled(makeBox(100, 100, 130, 120));
  DrawObject* b = filled(makeBox(140, 120, 160, 140));
  DrawObject* group = addSelected(makeGroup({a, b}), {110, 110});
  // A selected group counts as MANY_SELECTED, not ONE_SELECTED.
  ASSERT_EQ(editorState.mouseState, MANY_SELECTED);
  // The bounds double in both directions. For b, the corners (140, 120) and (160, 140) lie (10, 0)
  // and (30, 20) from the old centre. Doubled, these become (20, 0) and (60, 40), and they land at
  // (180, 140) and (220, 180).
  drag({160, 140}, {220, 180});
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  EXPECT_EQ(group->bounds, (Bounds16{100, 100, 220, 180}));
  EXPECT_EQ(a->bounds, (Bounds16{100, 100, 160, 140}));
  EXPECT_EQ(b->bounds, (Bounds16{180, 140, 220, 180}));
}

TEST_F(ReshapeTest, ATextChangesItsSizeNotItsShape) {
  DrawObject* text = makeText("Quillora");
  text->textSize = 26;
  text->bounds.left = text->bounds.top = 100;
  // Sizes the bounds to the text at size 26 from the top-left set above, which gives the handle
  // positions used below.
  fitTextBounds(canvas, text);
  Bounds16 b = text->bounds;
  addSelected(text, {b.left + 5, b.top + 5});
  // Half as wide and half as high: half the size, rounded.
  drag({b.right, b.bottom}, {(b.left + b.right) / 2, (b.top + b.bottom) / 2});
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  // 26 halved is 13, and the top-left corner stays put as the anchor.
  EXPECT_EQ(text->textSize, 13);
  EXPECT_EQ(text->bounds.left, 100);
  EXPECT_EQ(text->bounds.top, 100);
}

TEST_F(ReshapeTest, AnArcIsStretchedByACornerThatIsNoEnd) {
  // From its start (100, 100) to its end (160, 140): the lower-left quarter.
  DrawObject* arc = makeArc(CURVE, {100, 60, 220, 140}, {100, 100}, {160, 140});
  arc->penWidth = 3;
  addSelected(arc, {118, 128});
  // The new box {100, 60, 220, 140} doubles the old one about (100, 140). The start (0, -40) from
  // the anchor becomes (0, -80), giving (100, 60). The ellipse's top, 80 above the anchor, becomes
  // 160 above it, giving -20.
  drag({160, 100}, {220, 60}); // top-right; the anchor is the bottom-left (100, 140)
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  EXPECT_EQ((Point16{arc->startX, arc->startY}), (Point16{100, 60}));
  EXPECT_EQ((Point16{arc->endX, arc->endY}), (Point16{220, 140}));
  EXPECT_EQ(arc->ellipse, (Bounds16{100, -20, 340, 140}));
}

TEST_F(ReshapeTest, ConstrainKeepsTheRatioOfAStretch) {
  ASSERT_TRUE(choose("Layout", "Constrain"));
  DrawObject* box = addSelected(filled(makeBox(100, 100, 140, 120)), {120, 110});
  // The width grows by 60/40 = 1.5 and the height by 25/20 = 1.25. Here the result keeps the 2:1
  // ratio at 60 by 30, following the width.
  drag({140, 120}, {160, 125});
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  EXPECT_EQ(box->bounds, (Bounds16{100, 100, 160, 130}));
}

TEST_F(ReshapeTest, OnlyTheFirstSelectedObjectIsStretched) {
  DrawObject* first = addSelected(filled(makeBox(100, 100, 140, 130)), {120, 115});
  DrawObject* second = add(filled(makeBox(200, 100, 240, 130)));
  // Shift adds the second box to the selection instead of replacing it.
  clickAt({220, 115}, ui::SHIFT);
  ASSERT_EQ(editorState.mouseState, MANY_SELECTED);
  // The dragged corner belongs to the first box, the head of the selection, and the selection
  // stays as it was.
  drag({140, 130}, {180, 170});
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  EXPECT_EQ(first->bounds, (Bounds16{100, 100, 180, 170}));
  EXPECT_EQ(second->bounds, (Bounds16{200, 100, 240, 130}));
  EXPECT_EQ(editorState.mouseState, MANY_SELECTED);
}

TEST_F(ReshapeTest, VerticesOfPolygonsAndSplinesAreDragged) {
  DrawObject* poly =
      addSelected(filled(makePoly(POLY, {{100, 140}, {130, 100}, {160, 140}})), {130, 130});
  // Only vertex 1 moves, and the bounds are refitted to the vertices, so the top goes from 100 to
  // 60.
  drag({130, 100}, {130, 60});
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  EXPECT_EQ(poly->points()[1], (Point16{130, 60}));
  EXPECT_EQ(poly->bounds, (Bounds16{100, 60, 160, 140}));
  EXPECT_EQ(editorState.mouseState, ONE_SELECTED);

  // Vertex 0 of an open polyline: its neighbours are vertex 1 and the last one.
  DrawObject* open = makePoly(UNPOLY, {{200, 100}, {260, 100}, {260, 160}});
  open->penWidth = 5;
  addSelected(open, {230, 100});
  drag({200, 100}, {180, 180});
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  EXPECT_EQ(open->points()[0], (Point16{180, 180}));
  EXPECT_EQ(open->bounds, (Bounds16{180, 100, 260, 180}));

  DrawObject* spline = makePoly(SPLINE, {{100, 200}, {150, 250}, {200, 200}, {250, 250}});
  addSelected(spline, {100, 200});
  // The spline's bounds follow its points: the new point (220, 280) sets the bottom, and the first
  // and last points keep left 100 and right 250.
  drag({200, 200}, {220, 280});
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  EXPECT_EQ(spline->points()[2], (Point16{220, 280}));
  EXPECT_EQ(spline->bounds, (Bounds16{100, 200, 250, 280}));
}

TEST_F(ReshapeTest, AnArcEndIsDraggedAlongItsEllipse) {
  DrawObject* arc = makeArc(PIE, {100, 60, 220, 140}, {100, 100}, {160, 140});
  filled(arc);
  addSelected(arc, {140, 110});
  // Up and left of the centre (160, 100) at 45 degrees: the ray meets the
  // ellipse at (126.7, 66.7).
  press({100, 100});
  // A press on an arc end's handle starts an end drag, not a stretch.
  EXPECT_EQ(editorState.mouseState, ARC_END_DRAG);
  moveTo({80, 60});
  moveTo({100, 40});
  release({100, 40});
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  // 126.7 and 66.7 round to the nearest integer. Only the dragged end moves; the other end and the
  // ellipse stay.
  EXPECT_EQ((Point16{arc->startX, arc->startY}), (Point16{127, 67}));
  EXPECT_EQ((Point16{arc->endX, arc->endY}), (Point16{160, 140}));
  EXPECT_EQ(arc->ellipse, (Bounds16{100, 60, 220, 140}));
  EXPECT_EQ(editorState.mouseState, ONE_SELECTED);
}

TEST_F(ReshapeTest, StretchesAndDragsAreUndoneAndRedone) {
  DrawObject* box = addSelected(filled(makeBox(100, 100, 160, 140)), {130, 120});
  drag({160, 140}, {200, 180});
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  // Undo swaps in a copy, so box no longer names the drawn object; the checks read selectionHead
  // instead.
  undo();
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  EXPECT_EQ(editorState.document.selectionHead->bounds, (Bounds16{100, 100, 160, 140}));
  // The restored copy is both the last object in the drawing and still the selection.
  EXPECT_EQ(editorState.document.drawingTail, editorState.document.selectionHead);
  // A second Undo brings the stretch back.
  undo();
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  EXPECT_EQ(editorState.document.selectionHead->bounds, (Bounds16{100, 100, 200, 180}));
  (void)box; // exchanged with its copy by the first Undo

  DrawObject* poly = add(filled(makePoly(UNPOLY, {{250, 100}, {300, 150}, {350, 100}})));
  // The click lands on vertex (300, 150), which selects the unfilled polyline.
  clickAt({300, 150});
  ASSERT_EQ(editorState.document.selectionHead, poly);
  drag({300, 150}, {300, 200});
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  undo();
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  EXPECT_EQ(editorState.document.selectionHead->points()[1], (Point16{300, 150}));
  undo();
  EXPECT_EQ(editorState.document.selectionHead->points()[1], (Point16{300, 200}));
  EXPECT_NO_FEEDBACK_TRACE(canvas);
}

TEST_F(ReshapeTest, ARefusedUndoSnapshotLeavesTheObjectAsItWas) {
  DrawObject* box = addSelected(filled(makeBox(100, 100, 160, 140)), {130, 120});
  // Clearing isDirty lets the check below prove that a refused change leaves the document
  // unmarked.
  editorState.document.isDirty = 0;
  // No refuses to make the change without an undo snapshot.
  ui::expectMessageBox("Insufficient Memory for Undo, make changes anyway?", IDNO);
  press({160, 140});
  moveTo({180, 160});
  moveTo({200, 180});
  // Allocations fail only around the release, where the change is applied, and are turned back on
  // before the checks.
  heapFailAllocation(1);
  release({200, 180});
  heapFailAllocation(0);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  EXPECT_EQ(box->bounds, (Bounds16{100, 100, 160, 140}));
  EXPECT_EQ(editorState.document.isDirty, 0);
  EXPECT_EQ(editorState.mouseState, ONE_SELECTED);
}

} // namespace
