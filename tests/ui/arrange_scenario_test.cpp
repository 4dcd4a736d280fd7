// The Arrange and Convert menus and Duplicate Object in the whole program:
// each command chosen from the menu changes the drawing as it should and leaves
// the canvas as a fresh repaint would show it.
#include <vector>

#include "model/arrange_commands.h"
#include "model/object_fixtures.h"
#include "model/object_heap.h"
#include "platform/ui_test_driver.h"
#include "platform/user.h"
#include "render/text_font.h"
#include "resources/main_menu.h"
#include "shell/arrange_commands.h"
#include "shell/editor_state.h"
#include "ui/canvas_scenario.h"

namespace {

// Gives the object a solid, opaque fill of `colour` and returns the same pointer, so it can wrap a
// maker call inside `add`.
DrawObject* filled(DrawObject* obj, COLORREF colour) {
  obj->brushStyle = BS_SOLID;
  obj->brushColor = colour;
  obj->bkMode = OPAQUE;
  return obj;
}

// Walks the drawing list from the first real object, skipping `drawingHead` itself; Move to Back
// puts objects at the start of this list, so it runs from back to front.
std::vector<DrawObject*> drawingOrder() {
  std::vector<DrawObject*> all;
  for (DrawObject* o = editorState.document.drawingHead->next; o; o = o->next)
    all.push_back(o);
  return all;
}

// Follows `selNext` links from `selectionHead`; an empty selection gives an empty vector.
std::vector<DrawObject*> selectionOrder() {
  std::vector<DrawObject*> all;
  for (DrawObject* o = editorState.document.selectionHead; o; o = o->selNext)
    all.push_back(o);
  return all;
}

using ArrangeScenario = CanvasScenarioTest;

// (50,50) lies only inside X and (170,40) only inside Z, so the two clicks select X then Z and
// leave Y out.
TEST_F(ArrangeScenario, MoveToBackGroupAndUngroupFromTheMenu) {
  DrawObject* x = add(filled(makeBox(40, 40, 120, 120), RGB(220, 60, 60)));
  DrawObject* y = add(filled(makeBox(80, 80, 160, 160), RGB(60, 200, 60)));
  DrawObject* z = add(filled(makeBox(100, 30, 180, 130), RGB(60, 60, 220)));
  clickAt({50, 50});
  clickAt({170, 40}, ui::SHIFT);
  ASSERT_EQ(selectionOrder(), (std::vector<DrawObject*>{x, z}));

  // Traced one object at a time in selection order: X to the back gives X,Y,Z, then Z to the back
  // gives Z,X,Y.
  ASSERT_TRUE(choose("Arrange", "Move to Back"));
  EXPECT_EQ(drawingOrder(), (std::vector<DrawObject*>{z, x, y}));
  EXPECT_EQ(editorState.document.isDirty, 1);
  EXPECT_NO_FEEDBACK_TRACE(canvas);

  // The group takes X's place and draws X, then Z: Z now covers X.
  ASSERT_TRUE(choose("Arrange", "Group"));
  DrawObject* group = editorState.document.selectionHead;
  ASSERT_EQ(group->kind, GROUP);
  EXPECT_EQ(drawingOrder(), (std::vector<DrawObject*>{group, y}));
  // The children follow the selection order (X, Z), not the earlier drawing order (Z, X).
  EXPECT_EQ(group->child, x);
  EXPECT_EQ(x->next, z);
  EXPECT_EQ(editorState.mouseState, MANY_SELECTED);
  EXPECT_NO_FEEDBACK_TRACE(canvas);

  ASSERT_TRUE(choose("Arrange", "UnGroup"));
  // UnGroup puts the children back where the group stood and selects them again in the same order.
  EXPECT_EQ(drawingOrder(), (std::vector<DrawObject*>{x, z, y}));
  EXPECT_EQ(selectionOrder(), (std::vector<DrawObject*>{x, z}));
  EXPECT_EQ(editorState.mouseState, MANY_SELECTED);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
}

TEST_F(ArrangeScenario, RotateTurnsBoxesAndTextsAndUndoTurnsThemBack) {
  DrawObject* box = add(filled(makeBox(60, 60, 100, 80), RGB(200, 230, 160)));
  DrawObject* text = makeText("Turn");
  // A zero-size box at (200,100) that `fitTextBounds` grows to the text's extent on the canvas.
  text->bounds = {200, 100, 200, 100};
  fitTextBounds(canvas, text);
  add(text);
  const Bounds16 textBefore = text->bounds;
  clickAt({80, 70});
  // Three units inside the fitted text's top-left corner, so the click picks the text and not the
  // box.
  clickAt({textBefore.left + 3, textBefore.top + 3}, ui::SHIFT);
  ASSERT_EQ(selectionOrder().size(), 2u);

  ASSERT_TRUE(choose("Arrange", "Rotate"));
  std::vector<DrawObject*> turned = selectionOrder();
  ASSERT_EQ(turned.size(), 2u);
  // The 40×20 box turns about its centre (80,70) into a 20×40 box: 80±10 across, 70±20 down.
  EXPECT_EQ(turned[0]->bounds, (Bounds16{70, 50, 90, 90})) << "about its centre";
  // 2700 is in tenths of a degree, as a font escapement is.
  EXPECT_EQ(turned[1]->escapement, 2700);
  EXPECT_EQ(turned[1]->bounds.right - turned[1]->bounds.left, textBefore.bottom - textBefore.top)
      << "refitted upright";
  EXPECT_EQ(turned[1]->bounds.bottom - turned[1]->bounds.top, textBefore.right - textBefore.left);
  EXPECT_NE(editorState.document.undoList, nullptr);
  EXPECT_NO_FEEDBACK_TRACE(canvas);

  // Undo brings back both objects and keeps the selection order, box first, which the `back[0]`
  // and `back[1]` checks rely on.
  ASSERT_TRUE(choose("Edit", "Undo"));
  std::vector<DrawObject*> back = selectionOrder();
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0]->bounds, (Bounds16{60, 60, 100, 80}));
  EXPECT_EQ(back[1]->escapement, 0);
  EXPECT_EQ(back[1]->bounds, textBefore);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  (void)box; // exchanged with its copy by Undo
}

TEST_F(ArrangeScenario, DuplicateDragDuplicateRepeatsTheStep) {
  add(filled(makeBox(40, 40, 80, 70), RGB(160, 200, 240)));
  clickAt({60, 55});
  ASSERT_TRUE(choose("Edit", "Duplicate Object"));
  DrawObject* second = editorState.document.selectionHead;
  ASSERT_EQ(drawingOrder().size(), 2u);
  EXPECT_EQ(second->bounds, (Bounds16{60, 60, 100, 90})) << "two minor grid steps";
  EXPECT_EQ(editorState.mouseState, ONE_SELECTED);
  EXPECT_NO_FEEDBACK_TRACE(canvas);

  drag({90, 85}, {120, 95});
  ASSERT_EQ(second->bounds, (Bounds16{90, 70, 130, 100}));
  ASSERT_TRUE(choose("Edit", "Duplicate Object"));
  DrawObject* third = editorState.document.selectionHead;
  ASSERT_EQ(drawingOrder().size(), 3u);
  // The repeated step is the first duplicate's (20,20) plus the drag's (30,10): the second box's
  // 90,70 moved by 50,30 gives 140,100.
  EXPECT_EQ(third->bounds, (Bounds16{140, 100, 180, 130})) << "the same step as the drag";
  EXPECT_EQ(selectionOrder(), (std::vector<DrawObject*>{third}));
  EXPECT_NO_FEEDBACK_TRACE(canvas);
}

TEST_F(ArrangeScenario, ConvertChangesThePolylinesKind) {
  DrawObject* poly =
      add(filled(makePoly(UNPOLY, {{250, 100}, {300, 150}, {350, 100}}), RGB(240, 200, 120)));
  // (300,150) is the middle vertex, so the click picks the polyline.
  clickAt({300, 150});
  ASSERT_EQ(editorState.document.selectionHead, poly);
  ASSERT_TRUE(choose("Convert", "OpenPoly to ClosedPoly"));
  // Each conversion changes `kind` on the same record; the pointer taken before stays valid.
  EXPECT_EQ(poly->kind, POLY);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  ASSERT_TRUE(choose("Convert", "Poly to Spline"));
  EXPECT_EQ(poly->kind, SPLINE);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
}

// Group that cannot be made says why and leaves the drawing, the selection and
// its marks as they were.
TEST_F(ArrangeScenario, GroupThatCannotBeMadeChangesNothing) {
  // The tower already holds MAX_GROUP_DEPTH levels of groups, so a group around it would be one
  // level deeper.
  DrawObject* box = add(makeBox(40, 40, 80, 80));
  DrawObject* tower = makeBox(200, 200, 240, 240);
  for (int i = 0; i < MAX_GROUP_DEPTH; ++i)
    tower = makeGroup({tower});
  add(tower);
  clickAt({60, 60});
  clickAt({220, 220}, ui::SHIFT);
  ASSERT_EQ(selectionOrder(), (std::vector<DrawObject*>{box, tower}));
  // Cleared so the checks below show that the refused Group marked nothing as changed.
  editorState.document.isDirty = 0;

  ui::expectMessageBox(groupTooDeepMessage().c_str(), IDOK);
  ASSERT_TRUE(choose("Arrange", "Group"));
  EXPECT_EQ(drawingOrder(), (std::vector<DrawObject*>{box, tower}));
  EXPECT_EQ(selectionOrder(), (std::vector<DrawObject*>{box, tower}));
  EXPECT_EQ(editorState.document.isDirty, 0);
  EXPECT_NO_FEEDBACK_TRACE(canvas);

  // The plain click on `box` that follows starts a fresh selection of just that box.
  clickAt({300, 300}); // on empty space: nothing selected
  clickAt({60, 60});
  DrawObject* other = add(makeBox(100, 40, 140, 80));
  clickAt({120, 60}, ui::SHIFT);
  ASSERT_EQ(selectionOrder(), (std::vector<DrawObject*>{box, other}));
  ui::expectMessageBox("Out of Memory", IDOK);
  // Set back to 0 right after the command.
  heapFailAllocation(1); // the group record
  ASSERT_TRUE(choose("Arrange", "Group"));
  heapFailAllocation(0);
  // The refused group leaves the tower between the two boxes, where it was.
  EXPECT_EQ(drawingOrder(), (std::vector<DrawObject*>{box, tower, other}));
  EXPECT_EQ(selectionOrder(), (std::vector<DrawObject*>{box, other}));
  EXPECT_EQ(editorState.mouseState, MANY_SELECTED);
  EXPECT_NO_FEEDBACK_TRACE(canvas) << "the marks are back";
}

// Commands that arrive while their menu item would be greyed change nothing.
TEST_F(ArrangeScenario, CommandsOutOfPlaceDoNothing) {
  DrawObject* box = add(makeBox(40, 40, 80, 80));
  struct Case {
    bool selectBox;
    std::vector<UINT> commands;
  } cases[] = {
      {false,
       {CMD_MOVE_FORWARD, CMD_MOVE_BACKWARD, CMD_MOVE_TO_FRONT, CMD_MOVE_TO_BACK, CMD_FLIP_HORIZ,
        CMD_FLIP_VERT, CMD_ROTATE, CMD_GROUP, CMD_UNGROUP, CMD_POLY_TO_SPLINE, CMD_OPEN_TO_CLOSED,
        CMD_CLOSED_TO_OPEN, CMD_SPLINE_TO_OPEN, CMD_DUPLICATE}},
      // One plain object: Group and UnGroup want several or a group; a box
      // has no kind to convert to.
      {true,
       {CMD_GROUP, CMD_UNGROUP, CMD_POLY_TO_SPLINE, CMD_OPEN_TO_CLOSED, CMD_CLOSED_TO_OPEN,
        CMD_SPLINE_TO_OPEN}},
  };
  // The cases run in order: the first with nothing selected, since nothing has been clicked yet;
  // the second after clicking the box.
  for (const Case& c : cases) {
    if (c.selectBox)
      clickAt({60, 60});
    for (UINT command : c.commands) {
      SCOPED_TRACE(command);
      editorState.document.isDirty = 0;
      // Sent straight to the frame, past any greyed menu item, so the command handler itself must
      // refuse.
      SendMessage(frame, WM_COMMAND, command, 0);
      pump();
      EXPECT_EQ(editorState.document.isDirty, 0);
      EXPECT_EQ(drawingOrder(), (std::vector<DrawObject*>{box}));
      EXPECT_EQ(box->kind, BOX);
      EXPECT_EQ(box->bounds, (Bounds16{40, 40, 80, 80}));
    }
  }
  // Both kinds of refusal are silent, unlike the failed Group above, which showed a message box.
  EXPECT_TRUE(ui::messageBoxesSeen().empty());
  EXPECT_NO_FEEDBACK_TRACE(canvas);
}

} // namespace
