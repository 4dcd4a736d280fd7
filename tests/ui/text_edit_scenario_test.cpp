// The text editor from the canvas and the Edit menu: a double click on a
// selected text edits its text, a right click edits the selection's
// description. The edited text keeps its place, font, colours and description;
// the canvas shows the new text where the old one was.
#include <cstring>
#include <functional>
#include <string>

#include "canvas/feedback_trace.h"
#include "model/object_fixtures.h"
#include "model/object_heap.h"
#include "platform/ui_test_driver.h"
#include "platform/user.h"
#include "platform/virtual_keys.h"
#include "render/text_font.h"
#include "resources/text_edit_template.h"
#include "ui/canvas_scenario.h"

namespace {

constexpr COLORREF RED = RGB(255, 0, 0);

class TextEditScenario : public CanvasScenarioTest {
protected:
  // A red Times text on a hatched, transparent background, with a description.
  DrawObject* addText(const std::string& text, int left, int top) {
    DrawObject* obj = makeText(text);
    obj->textFace = FACE_TMSRMN, obj->textSize = 20, obj->textStyle = STYLE_BOLD;
    obj->penStyle = 2, obj->penWidth = 3, obj->penColor = RED;
    obj->brushStyle = 2, obj->brushHatch = 4, obj->brushColor = RGB(0, 0, 255);
    obj->bkMode = TRANSPARENT;
    EXPECT_TRUE(setDescription(obj, "a note"));
    obj->bounds = {int16_t(left), int16_t(top), int16_t(left), int16_t(top)};
    fitTextBounds(canvas, obj);
    return add(obj);
  }

  static std::string field(HWND dialog) {
    char text[256] = {};
    GetDlgItemText(dialog, TEXT_EDIT_FIELD, text, sizeof text);
    return text;
  }
  // Replaces the field's text by keys: the dialog opens with all of it
  // selected, which Delete removes.
  static void retype(const char* text) {
    ui::key(VK_DELETE);
    ui::typeText(text);
  }
  // The keys typed so far reach the field first.
  static void clickOk(HWND dialog) {
    ui::pumpUntilIdle([dialog](MSG& m) { return IsDialogMessage(dialog, &m) != 0; });
    ui::clickControl(GetDlgItem(dialog, TEXT_EDIT_OK));
  }

  static DrawObject* selected() { return editorState.document.selectionHead; }
  static std::string textOf(const DrawObject* obj) { return std::string(obj->text()); }
};

TEST_F(TextEditScenario, DoubleClickEditsTheTextKeepingItsStyleAndPlace) {
  DrawObject* old = addText("Hello", 60, 80);
  DrawObject* after = add(makeBox(300, 300, 340, 340));
  const Bounds16 oldBounds = old->bounds;
  std::string shown;
  ui::expectDialog("TEXT EDIT", [&](HWND dialog) {
    shown = field(dialog);
    retype("ab\nc"); // Enter breaks the line and keeps the dialog open
    clickOk(dialog);
  });
  ui::doubleClick(canvas, oldBounds.left + 5, oldBounds.top + 5);
  pump();
  EXPECT_EQ(shown, "Hello");

  DrawObject* obj = selected();
  ASSERT_NE(obj, nullptr);
  ASSERT_EQ(obj->kind, ABC);
  EXPECT_EQ(std::string(obj->text(), obj->textLength), std::string("ab\r\nc", 6));
  EXPECT_EQ(obj->lineCount, 2);
  EXPECT_EQ(obj->penColor, RED) << "a red text stays red";
  EXPECT_EQ(obj->penStyle, 2);
  EXPECT_EQ(obj->penWidth, 3);
  EXPECT_EQ(obj->brushStyle, 2);
  EXPECT_EQ(obj->brushHatch, 4);
  EXPECT_EQ(obj->brushColor, RGB(0, 0, 255));
  EXPECT_EQ(obj->bkMode, TRANSPARENT);
  EXPECT_EQ(obj->textFace, FACE_TMSRMN);
  EXPECT_EQ(obj->textSize, 20);
  EXPECT_EQ(obj->textStyle, STYLE_BOLD);
  ASSERT_NE(obj->desc, nullptr);
  EXPECT_STREQ(obj->desc, "a note");
  EXPECT_EQ(obj->bounds.left, oldBounds.left);
  EXPECT_EQ(obj->bounds.top, oldBounds.top);
  EXPECT_GT(obj->bounds.bottom - obj->bounds.top, oldBounds.bottom - oldBounds.top)
      << "two lines are taller than one";
  EXPECT_EQ(obj->next, after) << "in the old one's place";
  EXPECT_EQ(editorState.document.selectionTail, obj);
  EXPECT_EQ(editorState.mouseState, ONE_SELECTED);
  EXPECT_EQ(editorState.document.isDirty, 1);
  EXPECT_NO_FEEDBACK_TRACE(canvas);

  ui::key('Z', ui::CONTROL);
  pump();
  ASSERT_NE(selected(), nullptr);
  EXPECT_EQ(textOf(selected()), "Hello") << "undone";
  EXPECT_EQ(selected()->bounds, oldBounds);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
}

TEST_F(TextEditScenario, CancelAndAnEmptyTextFromTheMenu) {
  DrawObject* text = addText("Keep", 60, 80);
  clickAt({text->bounds.left + 3, text->bounds.top + 3});
  ui::expectDialog("TEXT EDIT", [](HWND) {
    ui::typeText("zzz");
    ui::key(VK_ESCAPE);
  });
  ASSERT_TRUE(choose("Edit", "Edit Text Object"));
  EXPECT_EQ(selected(), text);
  EXPECT_EQ(textOf(text), "Keep");

  // An emptied text stays an object with no characters.
  ui::expectDialog("TEXT EDIT", [this](HWND dialog) {
    retype("");
    clickOk(dialog);
  });
  ASSERT_TRUE(choose("Edit", "Edit Text Object"));
  ASSERT_NE(selected(), nullptr);
  EXPECT_EQ(selected()->textLength, 1);
  EXPECT_EQ(selected()->lineCount, 1);
  EXPECT_EQ(selected()->bounds.left, selected()->bounds.right);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
}

// With no memory for the new record or its copy of the description the text
// stays as it was, description and all, and the user is told.
TEST_F(TextEditScenario, NoMemoryForTheNewTextChangesNothing) {
  DrawObject* text = addText("Old", 60, 80);
  clickAt({text->bounds.left + 3, text->bounds.top + 3});
  for (long failing : {1, 2}) { // the record, the description
    SCOPED_TRACE(failing);
    ui::expectDialog("TEXT EDIT", [&](HWND dialog) {
      retype("New");
      ui::expectMessageBox("Out of Memory", IDOK);
      heapFailAllocation(failing);
      clickOk(dialog);
    });
    ASSERT_TRUE(choose("Edit", "Edit Text Object"));
    heapFailAllocation(0);
    EXPECT_EQ(selected(), text);
    EXPECT_EQ(textOf(text), "Old");
    EXPECT_STREQ(text->desc, "a note");
  }
}

TEST_F(TextEditScenario, RightClickEditsTheFirstSelectedObjectsDescription) {
  DrawObject* child = makeBox(20, 20, 60, 60);
  ASSERT_TRUE(setDescription(child, "child"));
  DrawObject* group = add(makeGroup({child, makeBox(70, 20, 110, 60)}));
  ASSERT_TRUE(setDescription(group, "old"));
  DrawObject* box = add(makeBox(200, 200, 260, 260));
  clickAt({40, 40});
  clickAt({230, 230}, ui::SHIFT);
  ASSERT_EQ(selected(), group);

  std::string shown;
  int modeDuring = 0;
  ui::expectDialog("TEXT EDIT", [&](HWND dialog) {
    shown = field(dialog);
    modeDuring = editorState.textEditMode;
    retype("one\ntwo");
    clickOk(dialog);
  });
  ui::click(canvas, 230, 230, MK_RBUTTON);
  pump();
  EXPECT_EQ(shown, "old");
  EXPECT_EQ(modeDuring, 220);
  EXPECT_EQ(editorState.textEditMode, 217);
  ASSERT_NE(group->desc, nullptr);
  EXPECT_STREQ(group->desc, "one\r\ntwo");
  EXPECT_EQ(group->descLength, 9);
  EXPECT_STREQ(child->desc, "child") << "the group's own description only";
  EXPECT_EQ(box->desc, nullptr) << "the first selected object only";
  EXPECT_EQ(editorState.document.isDirty, 1);

  ui::expectDialog("TEXT EDIT", [this](HWND dialog) {
    retype("");
    clickOk(dialog);
  });
  ASSERT_TRUE(choose("Edit", "Edit Description"));
  EXPECT_EQ(group->desc, nullptr) << "an empty text removes the description";
  EXPECT_EQ(group->descLength, 0);
}

} // namespace
