// The Line Style dialog: what it opens with, the width field's check, the
// styles that allow no width, and what OK does with and without a selection.
#include "dialogs/line_style_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dialogs/style_dialog_fixture.h"

namespace {

class LineStyleDialogTest : public StyleDialogTest {
protected:
  StyleChange run(std::function<void(HWND)> actions) {
    ui::expectDialog("LINE STYLE", std::move(actions));
    return runLineStyleDialog(canvas, editorState);
  }
  static void pressOk(HWND dialog) {
    ui::key(VK_RETURN);
    settle(dialog);
  }
  static void clickStyle(HWND dialog, int style) {
    ui::clickControl(GetDlgItem(dialog, LINE_STYLE_FIRST + style));
    settle(dialog);
  }
  static int checkedStyle(HWND dialog) {
    int id = checkedChoice(dialog, LINE_STYLE_FIRST, LINE_STYLE_LAST);
    return id > 0 ? id - LINE_STYLE_FIRST : id - 1;
  }
  // Replaces the width field's text by typing.
  static void typeWidth(HWND dialog, const char* text) {
    HWND field = GetDlgItem(dialog, LINE_WIDTH_FIELD);
    ui::clickControl(field);
    SendMessage(field, EM_SETSEL, 0, MAKELPARAM(0, -1));
    ui::key(VK_DELETE);
    ui::typeText(text);
    settle(dialog);
  }
  static std::string widthText(HWND dialog) {
    char text[16] = {};
    GetDlgItemText(dialog, LINE_WIDTH_FIELD, text, sizeof text);
    return text;
  }
  static bool widthEnabled(HWND dialog) {
    return IsWindowEnabled(GetDlgItem(dialog, LINE_WIDTH_FIELD));
  }
};

// OK takes widths 0 to 20; an empty field is 0; no number is 0; a minus counts.
TEST_F(LineStyleDialogTest, OkIsEnabledExactlyForWidthsUpTo20) {
  struct Case {
    const char* text;
    bool ok;
  } cases[] = {{"25", false}, {"20", true}, {"", true}, {"-1", false}, {"0", true}, {"x", true}};
  run([&](HWND dialog) {
    ASSERT_EQ(checkedStyle(dialog), PS_SOLID);
    for (const Case& c : cases) {
      SetDlgItemText(dialog, LINE_WIDTH_FIELD, c.text);
      EXPECT_EQ(okEnabled(dialog), c.ok) << '"' << c.text << '"';
    }
    typeWidth(dialog, "255");
    EXPECT_EQ(widthText(dialog), "25") << "two characters at most";
    EXPECT_FALSE(okEnabled(dialog));
    ui::key(VK_ESCAPE);
  });
}

TEST_F(LineStyleDialogTest, OnlyTheSolidStyleHasAWidth) {
  run([&](HWND dialog) {
    typeWidth(dialog, "7");
    for (int style : {PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL}) {
      clickStyle(dialog, style);
      EXPECT_EQ(checkedStyle(dialog), style);
      EXPECT_EQ(widthText(dialog), "0") << style;
      EXPECT_FALSE(widthEnabled(dialog)) << style;
      EXPECT_TRUE(okEnabled(dialog)) << style;
      clickStyle(dialog, PS_SOLID);
      EXPECT_EQ(widthText(dialog), "0");
      EXPECT_TRUE(widthEnabled(dialog));
    }
    ui::key(VK_ESCAPE);
  });
}

// A width refused while typing stays refused when the solid style is chosen
// again after another: OK stays greyed and Enter leaves the dialog open.
TEST_F(LineStyleDialogTest, ARefusedWidthStaysRefusedAcrossStyleClicks) {
  editorState.defaultPenWidth = 3;
  bool open = false;
  StyleChange change = run([&](HWND dialog) {
    EXPECT_EQ(widthText(dialog), "3");
    typeWidth(dialog, "25");
    clickStyle(dialog, PS_SOLID);
    EXPECT_FALSE(okEnabled(dialog));
    pressOk(dialog);
    open = IsWindow(dialog);
    ui::key(VK_ESCAPE);
  });
  EXPECT_TRUE(open);
  EXPECT_FALSE(change.changed);
  EXPECT_EQ(editorState.defaultPenWidth, 3);
}

TEST_F(LineStyleDialogTest, WithNothingSelectedOkSetsTheDefaultsForNewObjects) {
  StyleChange change = run([&](HWND dialog) {
    typeWidth(dialog, "12");
    scrollTo(dialog, RGB(0, 0, 200));
    EXPECT_EQ(middlePixel(dialog, COLOR_SAMPLE), RGB(0, 0, 200));
    pressOk(dialog);
  });
  EXPECT_FALSE(change.changed);
  EXPECT_EQ(editorState.defaultPenStyle, PS_SOLID);
  EXPECT_EQ(editorState.defaultPenWidth, 12);
  EXPECT_EQ(editorState.defaultPenColor, RGB(0, 0, 200));
}

// One text object: its pen shows, and the colour chosen becomes the text's.
TEST_F(LineStyleDialogTest, OneSelectedTextTakesTheColour) {
  DrawObject* text = add(makeText("ab"));
  text->penStyle = PS_DOT, text->penColor = RGB(5, 6, 7);
  select({text});
  StyleChange change = run([&](HWND dialog) {
    EXPECT_EQ(checkedStyle(dialog), PS_DOT);
    EXPECT_FALSE(widthEnabled(dialog));
    EXPECT_EQ(barPosition(dialog, COLOR_GREEN_BAR), 6);
    EXPECT_EQ(middlePixel(dialog, COLOR_SAMPLE), RGB(5, 6, 7));
    scroll(dialog, COLOR_RED_BAR, SB_BOTTOM);
    EXPECT_EQ(middlePixel(dialog, COLOR_SAMPLE), RGB(255, 6, 7));
    pressOk(dialog);
  });
  EXPECT_TRUE(change.changed);
  EXPECT_EQ(text->penColor, RGB(255, 6, 7));
  EXPECT_EQ(text->penStyle, PS_DOT);
}

// Several objects: no style checked, the width "0" and greyed, OK greyed until
// a style is chosen; then every member of the selection takes the pen.
TEST_F(LineStyleDialogTest, WithSeveralSelectedOkWaitsForAStyle) {
  DrawObject* a = add(makeBox(10, 10, 50, 50, 3));
  DrawObject* b = add(makeGroup({makeLine(60, 10, 90, 50, 5)}));
  select({a, b});
  StyleChange change = run([&](HWND dialog) {
    EXPECT_EQ(checkedStyle(dialog), -1);
    EXPECT_EQ(widthText(dialog), "0");
    EXPECT_FALSE(widthEnabled(dialog));
    EXPECT_FALSE(okEnabled(dialog));
    clickStyle(dialog, PS_SOLID);
    EXPECT_TRUE(okEnabled(dialog));
    typeWidth(dialog, "20");
    pressOk(dialog);
  });
  EXPECT_TRUE(change.changed);
  for (DrawObject* obj : {a, b->child}) {
    EXPECT_EQ(obj->penStyle, PS_SOLID);
    EXPECT_EQ(obj->penWidth, 20);
  }
  EXPECT_EQ(b->penWidth, 0) << "the group record keeps its fields";
}

} // namespace
