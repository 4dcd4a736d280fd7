// The tool palette: choosing and keeping tools, the buttons' looks, and
// deselecting from outside the canvas.
#include <vector>

#include "model/object_fixtures.h"
#include "model/undo_snapshot.h"
#include "platform/ui_test_driver.h"
#include "platform/user.h"
#include "resources/bitmap_resource.h"
#include "resources/vga_palette.h"
#include "shell/editor_state.h"
#include "ui/program_fixture.h"

namespace {

// Indexed by tool number, in the same order as `editorState.paletteButtons`. `look()` adds "_D"
// and "_DD" to each name to find the other two looks, e.g. "BOX" gives "BOX_D" and "BOX_DD".
constexpr const char* BASE_NAMES[TOOL_COUNT] = {"PTR",    "ABC",     "LINE",   "BOX",
                                                "CRVBOX", "ELLIPSE", "CURVE",  "SLICE",
                                                "PIE",    "POLY",    "UNPOLY", "SPLINE"};
// Only the tools these tests press, numbered by their place in `BASE_NAMES`; BOX_TOOL = 3 names
// "BOX".
enum Tool { PTR_TOOL = 0, LINE_TOOL = 2, BOX_TOOL = 3, ELLIPSE_TOOL = 5 };

enum class Action { Click, DoubleClick, RightClick };

class PaletteTest : public ProgramTest {
protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(start(""));
  }
  // Presses the button at (12, 12) inside it, with MK_RBUTTON for a right click. `pump()` lets the
  // editor handle the press before the caller checks its state.
  void act(int tool, Action action) {
    HWND button = editorState.paletteButtons[tool];
    if (action == Action::Click)
      ui::click(button, 12, 12);
    else if (action == Action::DoubleClick)
      ui::doubleClick(button, 12, 12);
    else
      ui::click(button, 12, 12, MK_RBUTTON);
    pump();
  }
  // Which bitmap the button shows, read from its surface; "?" for none.
  std::string look(int tool) const {
    // Tries the plain look first, then "_D", then "_DD", and returns the first bitmap that exists
    // and matches the button pixel for pixel. It returns "?" when no bitmap matches.
    const std::string base = BASE_NAMES[tool];
    for (std::string name : {base, base + "_D", base + "_DD"})
      if (const BitmapResource* bitmap = findBitmapResource(name); bitmap && shows(tool, *bitmap))
        return name;
    return "?";
  }
  // Each bitmap entry is mapped through `VGA_PALETTE` and compared with the button's surface at
  // the same offset from its top-left corner. The first pixel that differs ends the check.
  bool shows(int tool, const BitmapResource& bitmap) const {
    for (int y = 0; y < bitmap.height; ++y)
      for (int x = 0; x < bitmap.width; ++x)
        if (ui::surfacePixel(editorState.paletteButtons[tool], x, y) !=
            VGA_PALETTE[bitmap.at(x, y)])
          return false;
    return true;
  }
  // Every button plain but `tool`, which shows `currentLook`.
  void expectLooks(int tool, const std::string& currentLook) {
    for (int i = 0; i < TOOL_COUNT; ++i)
      EXPECT_EQ(look(i), i == tool ? currentLook : BASE_NAMES[i]) << "button " << i;
  }
  // A black box at (10, 10, 40, 40), selected by a click with the pointer; its
  // top-left selection mark inverts the white pixel at (9, 9).
  void selectABox() {
    // A box is added only while the drawing is empty, that is, while the tail is still the head.
    // Repeated calls across cases therefore reuse one box. The invalidation gets the box painted
    // before the mark is checked.
    if (editorState.document.drawingTail == editorState.document.drawingHead) {
      DrawObject* box = newObject(BOX, 0);
      box->bounds = {10, 10, 40, 40};
      appendToDrawing(editorState.document, box);
      InvalidateRect(editorState.canvasWindow, nullptr, TRUE);
    }
    // The pointer is chosen first so that the click at (25, 25), inside the box, selects it.
    act(PTR_TOOL, Action::Click);
    ui::click(editorState.canvasWindow, 25, 25);
    pump();
    ASSERT_EQ(editorState.mouseState, ONE_SELECTED);
    ASSERT_EQ(ui::surfacePixel(editorState.canvasWindow, 9, 9), RGB(0, 0, 0)) << "mark shown";
  }
};

TEST_F(PaletteTest, ClicksChooseAndKeepToolsAndTheButtonsShowIt) {
  struct Step {
    const char* name;
    int button;
    Action action;
    int tool, oneShot;
    const char* look;
  } steps[] = {
      {"a click chooses for one object", BOX_TOOL, Action::Click, BOX_TOOL, 1, "BOX_D"},
      {"a double click keeps", BOX_TOOL, Action::DoubleClick, BOX_TOOL, 0, "BOX_DD"},
      {"a click on the kept tool makes it one-object", BOX_TOOL, Action::Click, BOX_TOOL, 1,
       "BOX_D"},
      {"a right click keeps", LINE_TOOL, Action::RightClick, LINE_TOOL, 0, "LINE_DD"},
      {"the pointer is never kept", PTR_TOOL, Action::DoubleClick, PTR_TOOL, 0, "PTR_D"},
      {"back to one-object pointer", PTR_TOOL, Action::Click, PTR_TOOL, 1, "PTR_D"},
  };
  expectLooks(PTR_TOOL, "PTR_D");
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    act(step.button, step.action);
    EXPECT_EQ(editorState.currentTool, step.tool);
    EXPECT_EQ(editorState.toolOneShot, step.oneShot);
    expectLooks(step.tool, step.look);
    // The arrow cursor goes with the pointer and the cross cursor with every other tool. This is
    // checked in both stored fields and in the cursor the canvas actually shows after a mouse
    // move.
    HCURSOR expected = step.tool == PTR_TOOL ? editorState.arrowCursor : editorState.crossCursor;
    EXPECT_EQ(editorState.canvasCursor, expected);
    EXPECT_EQ(editorState.toolCursor, expected);
    ui::move(editorState.canvasWindow, 30, 30);
    pump();
    EXPECT_EQ(GetCursor(), expected) << "the canvas shows the tool's cursor";
  }
  // If the two cursors were equal or null, the cursor checks above would pass for any tool.
  EXPECT_NE(editorState.crossCursor, nullptr);
  EXPECT_NE(editorState.crossCursor, editorState.arrowCursor);
}

TEST_F(PaletteTest, ToolsDoNotChangeDuringAGesture) {
  act(BOX_TOOL, Action::Click);
  // Setting the mouse state directly stands for a drag in progress, without drawing anything.
  editorState.mouseState = CREATING; // a box is being dragged out on the canvas
  act(LINE_TOOL, Action::RightClick);
  act(ELLIPSE_TOOL, Action::DoubleClick);
  EXPECT_EQ(editorState.currentTool, BOX_TOOL);
  EXPECT_EQ(editorState.toolOneShot, 1);
  expectLooks(BOX_TOOL, "BOX_D");
  editorState.mouseState = IDLE;
}

// Choosing any tool, or clicking the frame beside the canvas, drops the
// selection; the undo snapshot stays.
TEST_F(PaletteTest, ClicksOutsideTheCanvasDeselect) {
  struct Case {
    const char* name;
    bool onFrame;
    int tool;
  } cases[] = {{"same tool", false, PTR_TOOL},
               {"other tool", false, ELLIPSE_TOOL},
               {"frame background", true, PTR_TOOL}};
  resizeFrame(1000, 800); // room beside the canvas
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    selectABox();
    // The earlier snapshot is dropped and replaced by a known box. The check below can then tell
    // whether this same pointer survived the deselect.
    discardUndo(editorState.document);
    DrawObject* snapshot = editorState.document.undoList =
        makeBox(1, 1, 2, 2); // freed with the frame
    if (c.onFrame)
      ui::click(frame, canvasPlace().right + 20, 20);
    else
      act(c.tool, Action::Click);
    pump();
    EXPECT_EQ(editorState.mouseState, IDLE);
    EXPECT_EQ(editorState.document.selectionHead, nullptr);
    EXPECT_EQ(editorState.document.selectionTail, nullptr);
    EXPECT_EQ(editorState.currentTool, c.tool);
    EXPECT_EQ(editorState.document.undoList, snapshot);
    // The pixel at (9, 9) returns to white only when the inverted selection mark has been erased.
    EXPECT_EQ(ui::surfacePixel(editorState.canvasWindow, 9, 9), RGB(255, 255, 255))
        << "mark erased";
  }
}

} // namespace
