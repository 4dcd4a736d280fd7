// Drawing new objects with the palette's tools, as a user does: shapes by a
// drag or by two clicks, polygons point by point, text through its dialog, one
// object or many per tool choice, Constrain, and memory running out. After
// every gesture the canvas must look like a fresh repaint.
#include <string>
#include <vector>

#include "canvas/stretching.h"
#include "model/object_heap.h"
#include "platform_printers.h"
#include "resources/text_edit_template.h"
#include "ui/canvas_scenario.h"

namespace {

const Bounds16 kDragBox{100, 80, 160, 120};

class ShapeToolTest : public CanvasScenarioTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShapeToolTest, DrawsByADragAndByTwoClicks) {
  int tool = GetParam();
  chooseTool(tool, true);

  drag({100, 80}, {160, 120});
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  const DrawObject* dragged = editorState.document.drawingTail;
  ASSERT_EQ(dragged->kind, tool);
  EXPECT_EQ(handleBox(dragged), kDragBox);

  // A click at the anchor makes nothing yet; the band follows the pointer and
  // the second click ends the shape there.
  clickAt({260, 190});
  EXPECT_EQ(editorState.mouseState, CREATING);
  moveTo({230, 170});
  moveTo({200, 150});
  clickAt({200, 150});
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  const DrawObject* clicked = editorState.document.drawingTail;
  ASSERT_NE(clicked, dragged);
  ASSERT_EQ(clicked->kind, tool);
  EXPECT_EQ(handleBox(clicked), (Bounds16{200, 150, 260, 190}));
  if (tool == LINE) {
    EXPECT_EQ((Point16{clicked->x1, clicked->y1}), (Point16{260, 190}));
  } else if (isArcKind(tool)) {
    EXPECT_EQ((Point16{clicked->startX, clicked->startY}), (Point16{260, 190}));
  }

  // A kept tool stays and selects nothing.
  EXPECT_EQ(editorState.currentTool, tool);
  EXPECT_EQ(editorState.mouseState, IDLE);
  EXPECT_EQ(editorState.document.selectionHead, nullptr);
  EXPECT_NE(editorState.document.isDirty, 0);
}

INSTANTIATE_TEST_SUITE_P(Tools, ShapeToolTest,
                         ::testing::Values(LINE, BOX, CRVBOX, ELLIPSE, CURVE, SLICE, PIE));

std::vector<Point16> pointsOf(const DrawObject* obj) {
  return std::vector<Point16>(obj->points(), obj->points() + obj->pointCount);
}

class PolygonToolTest : public CanvasScenarioTest, public ::testing::WithParamInterface<int> {};

TEST_P(PolygonToolTest, CollectsClickedPointsUntilADoubleClickOrARightClick) {
  int tool = GetParam();
  chooseTool(tool, true);

  // Presses with and without a mouse move to their place first.
  clickAt({100, 100});
  moveTo({150, 100});
  clickAt({150, 100});
  clickAt({150, 150});
  moveTo({110, 160});
  ui::doubleClick(canvas, 100, 150);
  pump();
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  ASSERT_EQ(editorState.document.drawingTail->kind, tool);
  EXPECT_EQ(pointsOf(editorState.document.drawingTail),
            (std::vector<Point16>{{100, 100}, {150, 100}, {150, 150}, {100, 150}}));
  EXPECT_EQ(editorState.mouseState, IDLE);

  // A right click adds its own position as the last point.
  clickAt({200, 100});
  moveTo({250, 130});
  clickAt({250, 130});
  moveTo({220, 180});
  ui::click(canvas, 220, 180, MK_RBUTTON);
  pump();
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  EXPECT_EQ(pointsOf(editorState.document.drawingTail),
            (std::vector<Point16>{{200, 100}, {250, 130}, {220, 180}}));
}

INSTANTIATE_TEST_SUITE_P(Tools, PolygonToolTest, ::testing::Values(POLY, UNPOLY, SPLINE));

using CreationScenarioTest = CanvasScenarioTest;

TEST_F(CreationScenarioTest, APolygonTakesAtMost128Points) {
  chooseTool(POLY, true);
  std::vector<Point16> clicked;
  for (int i = 0; i < 130; ++i) {
    Point16 p{int16_t(20 + (i % 20) * 15), int16_t(20 + (i / 20) * 30 + (i % 2) * 10)};
    clicked.push_back(p);
    clickAt({p.x, p.y});
  }
  ui::click(canvas, 390, 290, MK_RBUTTON);
  pump();
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  clicked.resize(128);
  ASSERT_EQ(editorState.document.drawingTail->kind, POLY);
  EXPECT_EQ(pointsOf(editorState.document.drawingTail), clicked);
}

TEST_F(CreationScenarioTest, AClickAndADoubleClickInOnePlaceMakeNoPolygon) {
  chooseTool(UNPOLY, true);
  clickAt({100, 100});
  ui::doubleClick(canvas, 100, 100);
  pump();
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  EXPECT_EQ(editorState.document.drawingTail, editorState.document.drawingHead);
  EXPECT_EQ(editorState.mouseState, IDLE);
  // The next press starts a new polygon.
  clickAt({120, 120});
  EXPECT_EQ(editorState.mouseState, CREATING);
  ui::click(canvas, 180, 120, MK_RBUTTON);
  pump();
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  EXPECT_EQ(pointsOf(editorState.document.drawingTail),
            (std::vector<Point16>{{120, 120}, {180, 120}}));
}

TEST_F(CreationScenarioTest, TheTextToolPlacesTheTypedTextAndSelectsIt) {
  chooseTool(ABC, false);
  ui::expectDialog("TEXT EDIT", [](HWND) {
    ui::typeText("ab\nc");
    ui::key(VK_TAB);
    ui::key(VK_RETURN);
  });
  clickAt({120, 150});
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  const DrawObject* text = editorState.document.drawingTail;
  ASSERT_EQ(text->kind, ABC);
  EXPECT_EQ(std::string(text->text(), text->textLength), std::string("ab\r\nc\0", 6));
  EXPECT_EQ(text->lineCount, 2);
  // The click is the bottom-left corner of the first of two equal lines.
  const Bounds16& b = text->bounds;
  EXPECT_EQ(b.left, 120);
  EXPECT_GT(b.right, b.left);
  EXPECT_LT(b.top, 150);
  EXPECT_EQ(b.bottom - 150, 150 - b.top);
  // One object per single click on the tool: then the pointer, with the text selected.
  EXPECT_EQ(editorState.currentTool, PTR);
  EXPECT_EQ(editorState.document.selectionHead, text);
  EXPECT_EQ(editorState.mouseState, ONE_SELECTED);
  EXPECT_NE(editorState.document.isDirty, 0);
}

TEST_F(CreationScenarioTest, ACancelledTextMakesNothing) {
  chooseTool(ABC, true);
  ui::expectDialog("TEXT EDIT", [](HWND) {
    ui::typeText("gone");
    ui::key(VK_ESCAPE);
  });
  clickAt({120, 150});
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  EXPECT_EQ(editorState.document.drawingTail, editorState.document.drawingHead);
  EXPECT_EQ(editorState.mouseState, IDLE);
  EXPECT_EQ(editorState.document.isDirty, 0);
}

TEST_F(CreationScenarioTest, AOneShotToolGivesWayToThePointerWithTheNewObjectSelected) {
  chooseTool(ELLIPSE, false);
  drag({100, 100}, {150, 140});
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  EXPECT_EQ(editorState.currentTool, PTR);
  EXPECT_EQ(editorState.mouseState, ONE_SELECTED);
  EXPECT_EQ(editorState.document.selectionHead, editorState.document.drawingTail);
  EXPECT_EQ(editorState.document.selectionTail, editorState.document.drawingTail);
  EXPECT_EQ(ui::surfacePixel(canvas, 98, 98), RGB(0, 0, 0)) << "the top-left mark";
  // The pointer is back: the next drag moves the new ellipse instead of drawing.
  drag({125, 140}, {135, 150});
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  EXPECT_EQ(editorState.document.drawingTail->bounds, (Bounds16{110, 110, 160, 150}));
}

TEST_F(CreationScenarioTest, ConstrainSquaresShapesAndStraightensLines) {
  ASSERT_TRUE(choose("Layout", "Constrain"));
  ASSERT_NE(editorState.constrain, 0);
  chooseTool(BOX, true);
  drag({100, 100}, {140, 120});
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  EXPECT_EQ(editorState.document.drawingTail->bounds, (Bounds16{100, 100, 140, 140}));
  chooseTool(LINE, true);
  drag({100, 200}, {150, 210});
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  const DrawObject* line = editorState.document.drawingTail;
  EXPECT_EQ((Point16{line->x2, line->y2}), (Point16{150, 200}));
}

TEST_F(CreationScenarioTest, OutOfMemoryKeepsTheShapeGoingUntilTheNextPress) {
  chooseTool(BOX, true);
  ui::expectMessageBox("Out of Memory", IDOK);
  press({100, 100});
  moveTo({150, 150});
  heapFailAllocation(1);
  release({150, 150});
  heapFailAllocation(0);
  EXPECT_EQ(editorState.document.drawingTail, editorState.document.drawingHead);
  EXPECT_EQ(editorState.mouseState, CREATING);
  // The band is back over the repainted canvas and follows the pointer; the
  // next press ends the shape.
  moveTo({170, 160});
  clickAt({170, 160});
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  EXPECT_EQ(editorState.document.drawingTail->bounds, (Bounds16{100, 100, 170, 160}));
}

} // namespace
