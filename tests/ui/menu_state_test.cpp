// The menu bar's items as their popups open, the accelerators of greyed items,
// and the Pen, Font and Size commands and Edit Poly / Extend Curve that work
// from what the popups show. After every command the canvas must look like a
// fresh repaint.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "canvas/selection.h"
#include "model/object_fixtures.h"
#include "model/object_heap.h"
#include "platform/menu.h"
#include "platform/ui_test_driver.h"
#include "platform/user.h"
#include "platform/virtual_keys.h"
#include "render/text_font.h"
#include "resources/main_menu.h"
#include "ui/canvas_scenario.h"

namespace {

DrawObject* filled(DrawObject* obj) {
  obj->brushStyle = BS_SOLID;
  obj->brushColor = RGB(200, 230, 160);
  obj->bkMode = OPAQUE;
  return obj;
}

class MenuStateTest : public CanvasScenarioTest {
protected:
  // A text measured on the canvas, its top-left at (x, y).
  DrawObject* text(int x, int y, int face = FACE_ARIAL, int size = 13, int style = STYLE_NORMAL) {
    DrawObject* t = makeText("Quillora");
    t->textFace = int16_t(face), t->textSize = int16_t(size), t->textStyle = int16_t(style);
    t->bounds.left = int16_t(x), t->bounds.top = int16_t(y);
    fitTextBounds(canvas, t);
    return t;
  }
  static DrawObject* lineWithArrows(int x1, int y1, int x2, int y2, int flags) {
    DrawObject* line = makeLine(x1, y1, x2, y2);
    line->arrowFlags = int16_t(flags);
    return line;
  }

  // Opens the popup, so that its items are set, and closes it again.
  void openAndClose(const char* popup) {
    ASSERT_TRUE(ui::openMenu(frame, popup)) << popup;
    ui::closeMenus();
    pump();
  }
  static UINT stateOf(UINT command) {
    return GetMenuState(editorState.mainMenu, command, MF_BYCOMMAND);
  }
  // Of `commands`, those whose state has `flag` set.
  static std::vector<UINT> withFlag(const std::vector<UINT>& commands, UINT flag) {
    std::vector<UINT> found;
    for (UINT c : commands)
      if (stateOf(c) != UINT(-1) && (stateOf(c) & flag))
        found.push_back(c);
    return found;
  }
};

// Items whose greying depends on the editor's state (Delete never does).
const std::vector<UINT> GREYABLE = {12, 210, 211, 212, 213, 215, 216, 217, 220, 221, 90, 91,
                                    92, 93,  40,  41,  42,  43,  44,  45,  46,  47,  48};
// Items ticked by what the Pen, Font and Size popups show.
std::vector<UINT> tickable() {
  std::vector<UINT> commands = {51, 52, 53, 54, 60, 61, 62, 63, 64, 67, 68, 69, 70, 71, 72, 73};
  for (int size : FONT_SIZES)
    commands.push_back(CMD_SIZE_BASE + size);
  return commands;
}

std::vector<UINT> operator+(std::vector<UINT> a, const std::vector<UINT>& b) {
  a.insert(a.end(), b.begin(), b.end());
  std::sort(a.begin(), a.end());
  return a;
}

TEST_F(MenuStateTest, PopupsGreyAndTickBySelectionOrDefaults) {
  const std::vector<UINT> selected = {211, 212, 216, 220, 221, 40, 41, 42, 43, 44, 45, 46, 12};
  const std::vector<UINT> defaultTicks = {61, 70, 713};
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::vector<UINT> enabled, ticked;
  } cases[] = {
      {"nothing selected, other defaults",
       [&] {
         editorState.defaultArrowFlags = ARROW_LEFT;
         editorState.textFace = FACE_COURIER, editorState.textSize = 9;
         editorState.textStyle = STYLE_ITALIC;
       },
       {12, 221},
       {51, 60, 72, 709}},
      {"snapshot and library, nothing selected",
       [&] {
         editorState.document.undoList = makeBox(0, 0, 5, 5);
         editorState.document.libraryOpen = 1;
       },
       {210, 215, 221},
       defaultTicks},
      {"one box", [&] { select({add(filled(makeBox(10, 10, 50, 50)))}); }, selected, defaultTicks},
      {"one line with a left arrow",
       [&] { select({add(lineWithArrows(10, 10, 80, 10, ARROW_LEFT))}); },
       selected,
       {51, 61, 70, 713}},
      {"one line with both arrows",
       [&] { select({add(lineWithArrows(10, 10, 80, 10, ARROW_LEFT | ARROW_RIGHT))}); },
       selected,
       {51, 52, 61, 70, 713}},
      {"one text",
       [&] { select({add(text(10, 10, FACE_COURIER, 20, STYLE_BOLD))}); },
       selected + std::vector<UINT>{217},
       {60, 71, 720}},
      {"one polygon",
       [&] {
         select({add(makePoly(POLY, {{0, 0}, {30, 0}, {0, 30}}))});
       },
       selected + std::vector<UINT>{90, 92}, defaultTicks},
      {"one polyline",
       [&] {
         select({add(makePoly(UNPOLY, {{0, 0}, {30, 0}, {0, 30}}))});
       },
       selected + std::vector<UINT>{90, 91}, defaultTicks},
      {"one spline",
       [&] {
         select({add(makePoly(SPLINE, {{0, 0}, {30, 0}, {0, 30}}))});
       },
       selected + std::vector<UINT>{93}, defaultTicks},
      {"a line and a text",
       [&] {
         select({add(lineWithArrows(10, 10, 80, 10, ARROW_LEFT)), add(text(10, 40, FACE_COURIER))});
       },
       selected + std::vector<UINT>{47, 48},
       {}},
      {"one group of a line and a text",
       [&] {
         select({add(makeGroup({lineWithArrows(10, 10, 80, 10, 3), text(10, 40, FACE_COURIER)}))});
       },
       selected + std::vector<UINT>{47, 48},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    for (const char* popup : {"File", "Edit", "Convert", "Arrange", "Pen", "Font", "Size"})
      openAndClose(popup);
    std::vector<UINT> enabled = c.enabled, ticked = c.ticked;
    std::sort(enabled.begin(), enabled.end());
    std::sort(ticked.begin(), ticked.end());
    std::vector<UINT> grey = withFlag(GREYABLE, MF_GRAYED), shown;
    for (UINT command : GREYABLE)
      if (std::find(grey.begin(), grey.end(), command) == grey.end())
        shown.push_back(command);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, enabled) << "enabled items";
    EXPECT_EQ(withFlag(tickable(), MF_CHECKED), ticked) << "ticked items";

    // Back to a fresh editor for the next case.
    Document& doc = editorState.document;
    doc.selectionHead = doc.selectionTail = nullptr;
    editorState.mouseState = IDLE;
    freeObjects(doc.drawingHead->next, Links::NEXT);
    doc.drawingHead->next = nullptr;
    doc.drawingTail = doc.drawingHead;
    freeObjects(doc.undoList, Links::NEXT);
    doc.undoList = nullptr;
    doc.libraryOpen = 0;
    editorState.defaultArrowFlags = 0;
    editorState.textFace = FACE_ARIAL, editorState.textSize = 13;
    editorState.textStyle = STYLE_NORMAL;
  }
}

TEST_F(MenuStateTest, LayoutAndHelpKeepTheirOwnTicks) {
  select({add(filled(makeBox(10, 10, 50, 50)))});
  ASSERT_TRUE(choose("Layout", "Show Grid"));
  openAndClose("Layout");
  openAndClose("Help");
  EXPECT_EQ(withFlag({30, 34, 400, 500}, MF_CHECKED), (std::vector<UINT>{30, 34, 400}));
  EXPECT_EQ(withFlag({30, 31, 32, 33, 34, 80, 81, 83}, MF_GRAYED), (std::vector<UINT>{}));
}

// A key goes through its item's popup first: the item is set by the state
// (though it was enabled by hand before), and a greyed item sends nothing.
TEST_F(MenuStateTest, GreyedItemsKeysDoNothingButDeleteAlwaysRuns) {
  DrawObject* box = add(filled(makeBox(10, 10, 50, 50)));
  struct Case {
    const char* name;
    bool selectBox;
    UINT key, command;
  } cases[] = {
      {"Ctrl+G with one plain object", true, 'G', CMD_GROUP},
      {"Ctrl+H with one plain object", true, 'H', CMD_UNGROUP},
      {"Ctrl+D with nothing selected", false, 'D', CMD_DUPLICATE},
      {"Ctrl+Z without a snapshot", true, 'Z', CMD_UNDO},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    select({});
    if (c.selectBox)
      clickAt({30, 30});
    EnableMenuItem(editorState.mainMenu, c.command, MF_ENABLED);
    ui::key(c.key, ui::CONTROL);
    pump();
    EXPECT_NE(stateOf(c.command) & MF_GRAYED, 0u);
    EXPECT_EQ(editorState.document.drawingHead->next, box);
    EXPECT_EQ(box->next, nullptr);
    EXPECT_EQ(box->bounds, (Bounds16{10, 10, 50, 50}));
    EXPECT_EQ(editorState.document.selectionHead, c.selectBox ? box : nullptr);
    EXPECT_EQ(editorState.document.isDirty, 0);
  }

  // Delete is never greyed: with nothing selected it still runs and counts as a change.
  for (UINT key : {VK_DELETE, VK_BACK}) {
    select({});
    editorState.document.isDirty = 0;
    ui::key(key);
    pump();
    EXPECT_EQ(stateOf(CMD_DELETE) & MF_GRAYED, 0u);
    EXPECT_EQ(editorState.document.isDirty, 1) << "key " << key;
    EXPECT_EQ(editorState.document.drawingHead->next, box);
  }
  editorState.document.isDirty = 0;
}

TEST_F(MenuStateTest, ChoosingTheTickedFaceDoesNothing) {
  DrawObject* t = add(text(100, 100));
  clickAt({t->bounds.left + 3, t->bounds.top + 3});
  ASSERT_EQ(editorState.document.selectionHead, t);
  DrawObject* earlier = editorState.document.undoList = makeBox(0, 0, 1, 1);
  ASSERT_TRUE(choose("Font", "Arial"));
  EXPECT_EQ(editorState.document.undoList, earlier) << "no snapshot taken";
  EXPECT_EQ(editorState.document.isDirty, 0);
  ASSERT_TRUE(choose("Size", "13"));
  ASSERT_TRUE(choose("Font", "Normal"));
  EXPECT_EQ(editorState.document.undoList, earlier);
  EXPECT_EQ(editorState.document.isDirty, 0);

  // Another face changes the text under a snapshot of the old one; Undo brings it back.
  const Bounds16 before = t->bounds;
  ASSERT_TRUE(choose("Font", "Courier"));
  EXPECT_EQ(t->textFace, FACE_COURIER);
  EXPECT_NE(t->bounds, before) << "refitted to the new face";
  EXPECT_EQ(editorState.document.isDirty, 1);
  ASSERT_NE(editorState.document.undoList, nullptr);
  EXPECT_EQ(editorState.document.undoList->textFace, FACE_ARIAL);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
  ASSERT_TRUE(choose("Edit", "Undo"));
  EXPECT_EQ(editorState.document.selectionHead->textFace, FACE_ARIAL);
  EXPECT_EQ(editorState.document.selectionHead->bounds, before);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
}

TEST_F(MenuStateTest, ArrowCommandsToggleWhatThePenPopupShowed) {
  DrawObject* line = add(lineWithArrows(100, 100, 200, 100, ARROW_LEFT));
  clickAt({150, 100});
  ASSERT_EQ(editorState.document.selectionHead, line);
  ASSERT_TRUE(choose("Pen", "Right Arrow"));
  EXPECT_EQ(line->arrowFlags, 3);
  EXPECT_EQ(editorState.document.isDirty, 1);
  EXPECT_NO_FEEDBACK_TRACE(canvas);

  ASSERT_TRUE(choose("Edit", "Undo"));
  DrawObject* restored = editorState.document.selectionHead;
  ASSERT_EQ(restored->arrowFlags, ARROW_LEFT);
  ASSERT_TRUE(choose("Pen", "Left Arrow"));
  EXPECT_EQ(restored->arrowFlags, 0);
  EXPECT_NO_FEEDBACK_TRACE(canvas);

  // Nothing to change: the snapshot goes, so Undo is greyed.
  ASSERT_TRUE(choose("Pen", "No Arrows"));
  EXPECT_EQ(editorState.document.undoList, nullptr);
  EXPECT_FALSE(choose("Edit", "Undo"));
}

// With nothing selected the choices become the defaults for new objects.
TEST_F(MenuStateTest, WithNothingSelectedChoicesAreTheDefaults) {
  DrawObject* old = add(makeLine(20, 20, 60, 20));
  ASSERT_TRUE(choose("Pen", "Both Arrows"));
  EXPECT_EQ(editorState.defaultArrowFlags, 3);
  EXPECT_EQ(old->arrowFlags, 0);
  EXPECT_EQ(editorState.document.isDirty, 0);
  EXPECT_EQ(editorState.document.undoList, nullptr);

  chooseTool(LINE, false);
  drag({100, 150}, {250, 150});
  ASSERT_EQ(editorState.document.drawingTail->kind, LINE);
  EXPECT_EQ(editorState.document.drawingTail->arrowFlags, 3);
  EXPECT_NO_FEEDBACK_TRACE(canvas);

  select({});
  editorState.document.isDirty = 0;
  ASSERT_TRUE(choose("Font", "Courier"));
  ASSERT_TRUE(choose("Font", "Italic"));
  ASSERT_TRUE(choose("Size", "42"));
  EXPECT_EQ(editorState.textFace, FACE_COURIER);
  EXPECT_EQ(editorState.textStyle, STYLE_ITALIC);
  EXPECT_EQ(editorState.textSize, 42);
  EXPECT_EQ(editorState.document.isDirty, 0);
}

// Several objects, one of them a group: nothing is ticked, and a choice reaches
// every object of its kind, members of the group included; the group is
// rebounded and its marks follow its new corners.
TEST_F(MenuStateTest, SeveralSelectedTakeTheChoiceIntoGroups) {
  DrawObject* box = filled(makeBox(20, 200, 120, 300));
  DrawObject* inner = text(130, 210); // the group's right edge
  DrawObject* memberLine = lineWithArrows(20, 320, 120, 320, ARROW_RIGHT);
  DrawObject* group = add(makeGroup({box, inner, memberLine}));
  DrawObject* plain = add(text(300, 40, FACE_COURIER, 9));
  DrawObject* line = add(lineWithArrows(300, 120, 400, 120, 3));
  clickAt({60, 250});
  clickAt({plain->bounds.left + 3, plain->bounds.top + 3}, ui::SHIFT);
  clickAt({350, 120}, ui::SHIFT);
  ASSERT_EQ(editorState.mouseState, MANY_SELECTED);
  const Bounds16 groupBefore = group->bounds;

  ASSERT_TRUE(choose("Size", "36"));
  EXPECT_EQ(inner->textSize, 36);
  EXPECT_EQ(plain->textSize, 36);
  EXPECT_EQ(plain->textFace, FACE_COURIER) << "only the size was chosen";
  EXPECT_GT(inner->bounds.right, groupBefore.right);
  // The box's top and left, the line's margin below, the grown text's right.
  EXPECT_EQ(group->bounds, (Bounds16{8, 200, inner->bounds.right, 332}));
  EXPECT_NO_FEEDBACK_TRACE(canvas);

  ASSERT_TRUE(choose("Font", "Bold"));
  EXPECT_EQ(inner->textStyle, STYLE_BOLD);
  EXPECT_EQ(plain->textStyle, STYLE_BOLD);
  EXPECT_EQ(inner->textSize, 36);
  EXPECT_NO_FEEDBACK_TRACE(canvas);

  // Nothing ticked, so Left Arrow sets the left arrow alone on every line.
  ASSERT_TRUE(choose("Pen", "Left Arrow"));
  EXPECT_EQ(memberLine->arrowFlags, ARROW_LEFT);
  EXPECT_EQ(line->arrowFlags, ARROW_LEFT);
  EXPECT_EQ(group->arrowFlags, 0);
  EXPECT_EQ(box->arrowFlags, 0);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
}

// Without memory for the snapshot the user is asked; No ends the command before
// anything changes, Yes changes without a snapshot.
TEST_F(MenuStateTest, ARefusedSnapshotEndsTheCommandUnchanged) {
  DrawObject* line = add(lineWithArrows(100, 100, 200, 100, 0));
  DrawObject* t = add(text(100, 200));
  select({line, t});
  struct Case {
    const char* popup;
    const char* item;
    int16_t* field;
    int16_t before, after;
  } cases[] = {{"Pen", "Right Arrow", &line->arrowFlags, 0, ARROW_RIGHT},
               {"Size", "20", &t->textSize, 13, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    for (int answer : {IDNO, IDYES}) {
      ui::expectMessageBox("Insufficient Memory for Undo, make changes anyway?", answer);
      heapFailAllocation(1);
      ASSERT_TRUE(choose(c.popup, c.item));
      heapFailAllocation(0);
      EXPECT_EQ(ui::takeFailures(), std::vector<std::string>{});
      const bool changed = answer == IDYES;
      EXPECT_EQ(*c.field, changed ? c.after : c.before);
      EXPECT_EQ(editorState.document.isDirty, changed ? 1 : 0);
      EXPECT_EQ(editorState.document.undoList, nullptr);
      EXPECT_NO_FEEDBACK_TRACE(canvas);
    }
    editorState.document.isDirty = 0;
  }
}

// The first selected object's marks change style at once, and the item's tick follows.
TEST_F(MenuStateTest, EditPolyAndExtendCurveSwitchTheMarksOnScreen) {
  struct Case {
    const char* item;
    UINT command;
    int16_t EditingState::*flag;
    DrawObject* (*make)();
    POINT at;
  } cases[] = {
      {"Edit Poly (or Spline)",
       CMD_EDIT_POLY,
       &EditingState::editPoly,
       [] {
         return filled(makePoly(POLY, {{100, 100}, {200, 120}, {140, 200}}));
       },
       {150, 140}},
      {"Extend Curve",
       CMD_EXTEND_CURVE,
       &EditingState::extendCurve,
       [] {
         return filled(makeArc(PIE, {100, 100, 200, 200}, {200, 150}, {150, 100}));
       },
       {160, 140}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    DrawObject* obj = add(c.make());
    clickAt(c.at);
    ASSERT_EQ(editorState.document.selectionHead, obj);
    for (int expected : {0, 1}) {
      ASSERT_TRUE(choose("Edit", c.item));
      EXPECT_EQ(editorState.*c.flag, expected);
      EXPECT_EQ((stateOf(c.command) & MF_CHECKED) != 0, expected == 1);
      EXPECT_NO_FEEDBACK_TRACE(canvas);
    }
    ui::key(VK_DELETE);
    pump();
  }
  // Without a selection only the flag and its tick change.
  ASSERT_TRUE(choose("Edit", "Extend Curve"));
  EXPECT_EQ(editorState.extendCurve, 0);
  EXPECT_EQ(stateOf(CMD_EXTEND_CURVE) & MF_CHECKED, 0u);
}

} // namespace
