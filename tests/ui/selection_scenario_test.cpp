// Selecting and moving in the whole program: a move undone and redone from the
// menu and the keyboard, Delete, and an area selection that scrolls the frame's
// view past the canvas's edge. After every gesture the canvas must look like a
// fresh repaint.
#include "model/object_fixtures.h"
#include "platform/ui_test_driver.h"
#include "platform/user.h"
#include "platform/virtual_keys.h"
#include "shell/editor_state.h"
#include "ui/canvas_scenario.h"

namespace {

DrawObject* filled(DrawObject* obj) {
  obj->brushStyle = BS_SOLID;
  obj->brushColor = RGB(200, 230, 160);
  obj->bkMode = OPAQUE;
  return obj;
}

using SelectionScenario = CanvasScenarioTest;

TEST_F(SelectionScenario, MoveUndoRedoAndDeleteFromMenuAndKeyboard) {
  DrawObject* box = add(filled(makeBox(40, 40, 100, 90)));
  DrawObject* line = add(makeLine(200, 60, 260, 120));
  clickAt({70, 60});
  clickAt({230, 90}, ui::SHIFT);
  ASSERT_EQ(editorState.mouseState, MANY_SELECTED);
  EXPECT_NO_FEEDBACK_TRACE(canvas);

  drag({70, 60}, {110, 90});
  EXPECT_EQ(editorState.document.selectionHead->bounds, (Bounds16{80, 70, 140, 120}));
  EXPECT_EQ(editorState.document.isDirty, 1);
  EXPECT_NO_FEEDBACK_TRACE(canvas);

  ui::key('Z', ui::CONTROL);
  pump();
  ASSERT_NE(editorState.document.selectionHead, nullptr);
  EXPECT_EQ(editorState.document.selectionHead->bounds, (Bounds16{40, 40, 100, 90})) << "undone";
  EXPECT_EQ(editorState.document.selectionHead->selNext->x1, 200);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  ASSERT_TRUE(choose("Edit", "Undo"));
  EXPECT_EQ(editorState.document.selectionHead->bounds, (Bounds16{80, 70, 140, 120})) << "redone";
  EXPECT_NO_FEEDBACK_TRACE(canvas);

  ui::key(VK_DELETE);
  pump();
  EXPECT_EQ(editorState.document.drawingHead->next, nullptr);
  EXPECT_EQ(editorState.document.drawingTail, editorState.document.drawingHead);
  EXPECT_EQ(editorState.mouseState, IDLE);
  EXPECT_EQ(editorState.document.undoList, nullptr);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  (void)box, (void)line;
}

TEST_F(SelectionScenario, AreaSelectionScrollsTheViewPastTheCanvasEdge) {
  ASSERT_TRUE(choose("Layout", "Zoom 400%"));
  DrawObject* box = add(filled(makeBox(12, 12, 20, 20)));
  int startX = editorState.view.scrollX, startY = editorState.view.scrollY;
  ASSERT_GT(startX, 0) << "400 % keeps the view centred, away from the left edge";
  // Press on empty space to the right, drag out over the left and top edges:
  // one line of scrolling per axis and move while the pointer is outside.
  press({editorState.view.canvasWidth - 20, editorState.view.canvasHeight - 20});
  for (int i = 0; i < 4; ++i)
    moveTo({-10 - i, -10 - i});
  EXPECT_EQ(editorState.mouseState, AREA_SELECT);
  EXPECT_LT(editorState.view.scrollX, startX);
  EXPECT_LT(editorState.view.scrollY, startY);
  release({-14, -14});
  EXPECT_NE(editorState.mouseState, AREA_SELECT);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  (void)box;
}

} // namespace
