// Fill and Line Style from the Pen menu in the whole program: the selection is
// restyled and repainted (the canvas then equals a fresh repaint), Undo gives
// the old style back, and a dialog that changes nothing leaves no snapshot.
#include "model/object_fixtures.h"
#include "model/undo_snapshot.h"
#include "platform/ui_test_driver.h"
#include "platform/user.h"
#include "platform/virtual_keys.h"
#include "resources/arrow_heads_template.h"
#include "resources/fill_box_template.h"
#include "resources/line_box_template.h"
#include "shell/editor_state.h"
#include "ui/canvas_scenario.h"

namespace {

class StyleCommandsTest : public CanvasScenarioTest {
protected:
  static void settle(HWND dialog) {
    ui::pumpUntilIdle([dialog](MSG& m) { return IsDialogMessage(dialog, &m) != 0; });
  }
  static void clickControl(HWND dialog, int id) {
    ui::clickControl(GetDlgItem(dialog, id));
    settle(dialog);
  }
  Document& doc() const { return editorState.document; }
  // An outlined box without fill, selected by a click on its left edge.
  DrawObject* addBox(int l, int t, int r, int b, int penWidth = 0) {
    DrawObject* box = makeBox(l, t, r, b, penWidth);
    box->brushStyle = BS_HOLLOW;
    return add(box);
  }
};

TEST_F(StyleCommandsTest, FillRestylesTheSelectionAndUndoGivesItBack) {
  DrawObject* box = addBox(40, 40, 120, 100);
  clickAt({40, 70});
  ASSERT_EQ(editorState.mouseState, ONE_SELECTED);
  ui::expectDialog("FILL PATTERN", [](HWND dialog) {
    clickControl(dialog, FILL_SOLID);
    SendMessage(dialog, WM_VSCROLL, SB_BOTTOM,
                MAKELPARAM(0, windowWord(GetDlgItem(dialog, COLOR_RED_BAR))));
    ui::key(VK_RETURN);
  });
  ASSERT_TRUE(choose("Pen", "Fill ..."));
  box = doc().selectionHead;
  EXPECT_EQ(box->brushStyle, BS_SOLID);
  EXPECT_EQ(box->brushColor, RGB(255, 0, 0));
  EXPECT_EQ(doc().isDirty, 1);
  EXPECT_EQ(ui::surfacePixel(canvas, 80, 70), RGB(255, 0, 0)) << "repainted";
  EXPECT_NO_FEEDBACK_TRACE(canvas);

  ASSERT_NE(doc().undoList, nullptr);
  ASSERT_TRUE(choose("Edit", "Undo"));
  EXPECT_EQ(doc().selectionHead->brushStyle, BS_HOLLOW);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
}

// A narrower pen leaves nothing of the wider one; a wider one shows whole.
TEST_F(StyleCommandsTest, LineStyleRepaintsTheOldAndTheNewPen) {
  addBox(60, 60, 140, 120, 16);
  clickAt({60, 90});
  ASSERT_EQ(editorState.mouseState, ONE_SELECTED);
  for (const char* width : {"1", "20"}) {
    ui::expectDialog("LINE STYLE", [width](HWND dialog) {
      SetDlgItemText(dialog, LINE_WIDTH_FIELD, width);
      ui::key(VK_RETURN);
    });
    ASSERT_TRUE(choose("Pen", "Line Style ..."));
    EXPECT_EQ(doc().selectionHead->penWidth, std::atoi(width));
    EXPECT_NO_FEEDBACK_TRACE(canvas);
  }
}

// Cancel, or OK that changes nothing, drops the snapshot, so that Undo has
// nothing to give; with nothing selected also one taken earlier.
TEST_F(StyleCommandsTest, ADialogThatChangesNothingLeavesNoSnapshot) {
  addBox(40, 40, 120, 100);
  clickAt({40, 70});
  drag({40, 70}, {50, 80}); // a move keeps a snapshot
  ASSERT_NE(doc().undoList, nullptr);
  ui::expectDialog("FILL PATTERN", [](HWND) { ui::key(VK_RETURN); });
  ASSERT_TRUE(choose("Pen", "Fill ..."));
  EXPECT_EQ(doc().undoList, nullptr) << "OK with the object's own fill";

  drag({50, 80}, {40, 70});
  ASSERT_NE(doc().undoList, nullptr);
  chooseTool(BOX, false); // empties the selection and keeps the snapshot
  ASSERT_EQ(editorState.mouseState, IDLE);
  ASSERT_NE(doc().undoList, nullptr);
  ui::expectDialog("LINE STYLE", [](HWND) { ui::key(VK_ESCAPE); });
  ASSERT_TRUE(choose("Pen", "Line Style ..."));
  EXPECT_EQ(doc().undoList, nullptr);
  EXPECT_EQ(doc().isDirty, 1) << "from the moves";
}

// With nothing selected the dialogs set what new objects get.
TEST_F(StyleCommandsTest, WithNothingSelectedNewObjectsTakeTheChosenStyles) {
  ui::expectDialog("FILL PATTERN", [](HWND dialog) {
    clickControl(dialog, FILL_HATCH_FIRST + 4);
    SendMessage(dialog, WM_VSCROLL, SB_BOTTOM,
                MAKELPARAM(0, windowWord(GetDlgItem(dialog, COLOR_GREEN_BAR))));
    ui::key(VK_RETURN);
  });
  ASSERT_TRUE(choose("Pen", "Fill ..."));
  ui::expectDialog("LINE STYLE", [](HWND dialog) {
    clickControl(dialog, LINE_STYLE_FIRST + PS_DASH);
    ui::key(VK_RETURN);
  });
  ASSERT_TRUE(choose("Pen", "Line Style ..."));
  EXPECT_EQ(doc().isDirty, 0);

  chooseTool(BOX, false);
  drag({100, 80}, {160, 120});
  const DrawObject* box = doc().drawingTail;
  ASSERT_EQ(box->kind, BOX);
  EXPECT_EQ(box->brushStyle, BS_HATCHED);
  EXPECT_EQ(box->brushHatch, 4);
  EXPECT_EQ(box->brushColor, RGB(0, 255, 0));
  EXPECT_EQ(box->penStyle, PS_DASH);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
}

// Arrow Style gives a selected line the chosen arrowhead, repainted at once;
// Undo gives the old one back; the style it has already leaves no snapshot.
// With nothing selected the next new line takes the chosen style.
TEST_F(StyleCommandsTest, ArrowStyleRestylesTheSelectedLineOrSetsTheDefault) {
  DrawObject* line = makeLine(40, 100, 200, 100);
  line->arrowFlags = ARROW_RIGHT;
  add(line);
  clickAt({120, 100});
  ASSERT_EQ(editorState.mouseState, ONE_SELECTED);
  // Inside the long filled arrowhead, behind where the short open one reaches.
  const POINT inside{200 - 14, 100 - 3};
  EXPECT_EQ(ui::surfacePixel(canvas, inside.x, inside.y), RGB(255, 255, 255));
  ui::expectDialog("Arrowhead Style", [](HWND dialog) {
    EXPECT_TRUE(IsDlgButtonChecked(dialog, ARROW_CHOICE_FIRST));
    clickControl(dialog, ARROW_CHOICE_FIRST + 4);
    ui::key(VK_RETURN);
  });
  ASSERT_TRUE(choose("Pen", "Arrow Style ..."));
  EXPECT_EQ(doc().selectionHead->arrowStyle, 4);
  EXPECT_EQ(doc().isDirty, 1);
  EXPECT_EQ(ui::surfacePixel(canvas, inside.x, inside.y), RGB(0, 0, 0)) << "repainted";
  EXPECT_NO_FEEDBACK_TRACE(canvas);

  ASSERT_TRUE(choose("Edit", "Undo"));
  EXPECT_EQ(doc().selectionHead->arrowStyle, 0);
  EXPECT_EQ(ui::surfacePixel(canvas, inside.x, inside.y), RGB(255, 255, 255));

  ui::expectDialog("Arrowhead Style", [](HWND) { ui::key(VK_RETURN); });
  ASSERT_TRUE(choose("Pen", "Arrow Style ..."));
  EXPECT_EQ(doc().undoList, nullptr) << "OK with the line's own style";

  clickAt({300, 250}); // nothing selected
  ASSERT_EQ(editorState.mouseState, IDLE);
  ui::expectDialog("Arrowhead Style", [](HWND dialog) {
    clickControl(dialog, ARROW_CHOICE_FIRST + 5);
    ui::key(VK_RETURN);
  });
  ASSERT_TRUE(choose("Pen", "Arrow Style ..."));
  chooseTool(LINE, false);
  drag({60, 200}, {180, 230});
  ASSERT_EQ(doc().drawingTail->kind, LINE);
  EXPECT_EQ(doc().drawingTail->arrowStyle, 5);
}

// Without memory for the snapshot the user is asked; No means no dialog.
TEST_F(StyleCommandsTest, DecliningToGoOnWithoutUndoShowsNoDialog) {
  DrawObject* box = addBox(40, 40, 120, 100);
  clickAt({40, 70});
  heapFailAllocation(1);
  ui::expectMessageBox("Insufficient Memory for Undo, make changes anyway?", IDNO);
  ASSERT_TRUE(choose("Pen", "Line Style ..."));
  heapFailAllocation(0);
  EXPECT_EQ(box->penStyle, PS_SOLID);
  EXPECT_EQ(doc().isDirty, 0);
}

} // namespace
