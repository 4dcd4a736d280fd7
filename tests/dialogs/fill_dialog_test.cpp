// The Fill Pattern dialog: what it opens with, what OK does with and without a
// selection, the colour bars' scroll codes, the keyboard, and the swatches it
// paints in the working colour.
#include "dialogs/fill_dialog.h"

#include <gtest/gtest.h>

#include <functional>

#include "dialogs/style_dialog_fixture.h"
#include "resources/fill_patterns.h"

namespace {

constexpr COLORREF WHITE = RGB(255, 255, 255), BLACK = 0;

class FillDialogTest : public StyleDialogTest {
protected:
  StyleChange run(std::function<void(HWND)> actions) {
    ui::expectDialog("FILL PATTERN", std::move(actions));
    return runFillDialog(canvas, editorState);
  }
  static void pressOk(HWND dialog) {
    ui::key(VK_RETURN);
    settle(dialog);
  }
  static void clickChoice(HWND dialog, int id) {
    ui::clickControl(GetDlgItem(dialog, id));
    settle(dialog);
  }
  static int checkedFill(HWND dialog) {
    return checkedChoice(dialog, FILL_CHOICE_FIRST, FILL_CHOICE_LAST);
  }
};

TEST_F(FillDialogTest, WithNothingSelectedOkSetsTheDefaultsForNewObjects) {
  editorState.defaultBrushColor = RGB(1, 2, 3);
  StyleChange change = run([](HWND dialog) {
    EXPECT_EQ(checkedFill(dialog), FILL_NONE) << "hollow, the start-up default";
    EXPECT_EQ(barPosition(dialog, COLOR_RED_BAR), 1);
    EXPECT_EQ(barPosition(dialog, COLOR_GREEN_BAR), 2);
    EXPECT_EQ(barPosition(dialog, COLOR_BLUE_BAR), 3);
    clickChoice(dialog, FILL_PATTERN_FIRST + 2);
    EXPECT_EQ(checkedFill(dialog), FILL_PATTERN_FIRST + 2);
    scrollTo(dialog, RGB(200, 100, 50));
    pressOk(dialog);
  });
  EXPECT_FALSE(change.changed) << "nothing of the drawing changed";
  EXPECT_EQ(editorState.defaultBrushStyle, BS_PATTERN);
  EXPECT_EQ(editorState.defaultBrushHatch, 2);
  EXPECT_EQ(editorState.defaultBrushColor, RGB(200, 100, 50));
}

TEST_F(FillDialogTest, OneSelectedObjectShowsItsFillAndUnchangedOkChangesNothing) {
  DrawObject* box = add(makeBox(10, 10, 50, 50));
  box->brushStyle = BS_HATCHED, box->brushHatch = 3, box->brushColor = RGB(10, 20, 30);
  select({box});
  StyleChange change = run([](HWND dialog) {
    EXPECT_EQ(checkedFill(dialog), FILL_HATCH_FIRST + 3);
    EXPECT_EQ(barPosition(dialog, COLOR_RED_BAR), 10);
    EXPECT_EQ(barPosition(dialog, COLOR_BLUE_BAR), 30);
    EXPECT_EQ(middlePixel(dialog, COLOR_SAMPLE), RGB(10, 20, 30)) << "painted on opening";
    EXPECT_EQ(middlePixel(dialog, FILL_SWATCH_SOLID), RGB(10, 20, 30));
    EXPECT_TRUE(okEnabled(dialog));
    pressOk(dialog);
  });
  EXPECT_FALSE(change.changed);
  EXPECT_EQ(box->brushStyle, BS_HATCHED);
}

// "(none)" and the solid fill keep the hatch or pattern that was last chosen.
TEST_F(FillDialogTest, NoneAndSolidKeepTheHatchOrPatternIndex) {
  DrawObject* box = add(makeBox(10, 10, 50, 50));
  box->brushStyle = BS_PATTERN, box->brushHatch = 4;
  select({box});
  for (int id : {FILL_NONE, FILL_SOLID}) {
    StyleChange change = run([id](HWND dialog) {
      clickChoice(dialog, id);
      pressOk(dialog);
    });
    EXPECT_TRUE(change.changed);
    EXPECT_EQ(box->brushStyle, id == FILL_NONE ? BS_HOLLOW : BS_SOLID);
    EXPECT_EQ(box->brushHatch, 4);
  }
}

// Several objects have no one fill: nothing is checked and OK is greyed (Enter
// does nothing) until a choice is made; the bars show the default colour. The
// solid fill then keeps every object's own hatch.
TEST_F(FillDialogTest, WithSeveralSelectedOkWaitsForAChoice) {
  DrawObject* a = add(makeBox(10, 10, 50, 50));
  DrawObject* b = add(makeGroup({makeBox(60, 10, 90, 50)}));
  a->brushHatch = 2, b->child->brushHatch = 7;
  select({a, b});
  ASSERT_EQ(editorState.mouseState, MANY_SELECTED);
  editorState.defaultBrushColor = RGB(0, 99, 0);
  bool openAfterEnter = false;
  StyleChange change = run([&](HWND dialog) {
    EXPECT_EQ(checkedFill(dialog), 0);
    EXPECT_FALSE(okEnabled(dialog));
    EXPECT_EQ(barPosition(dialog, COLOR_GREEN_BAR), 99);
    pressOk(dialog);
    openAfterEnter = IsWindow(dialog);
    clickChoice(dialog, FILL_SOLID);
    EXPECT_TRUE(okEnabled(dialog));
    pressOk(dialog);
  });
  EXPECT_TRUE(openAfterEnter);
  EXPECT_TRUE(change.changed);
  for (DrawObject* obj : {a, b->child}) {
    EXPECT_EQ(obj->brushStyle, BS_SOLID);
    EXPECT_EQ(obj->brushColor, RGB(0, 99, 0));
  }
  EXPECT_EQ(a->brushHatch, 2);
  EXPECT_EQ(b->child->brushHatch, 7);
  EXPECT_EQ(b->brushStyle, 0) << "the group record keeps its fields";
}

// Tab goes from the choices to OK and CANCEL and the bars; the arrows move the
// choice within its group; Escape cancels and changes nothing.
TEST_F(FillDialogTest, KeyboardMovesThroughTheDialogAndEscapeCancels) {
  StyleChange change = run([](HWND dialog) {
    HWND first = GetDlgItem(dialog, FILL_NONE);
    EXPECT_EQ(GetFocus(), first) << "the first tab stop";
    ui::key(VK_DOWN);
    settle(dialog);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, FILL_SOLID));
    EXPECT_EQ(checkedFill(dialog), FILL_SOLID);
    ui::key(VK_DOWN);
    settle(dialog);
    EXPECT_EQ(checkedFill(dialog), FILL_HATCH_FIRST) << "the next place of the grid";
    int tabs[] = {IDOK, IDCANCEL, COLOR_RED_BAR, COLOR_GREEN_BAR, COLOR_BLUE_BAR, FILL_NONE};
    for (int id : tabs) {
      ui::key(VK_TAB);
      settle(dialog);
      EXPECT_EQ(GetFocus(), GetDlgItem(dialog, id)) << "tab to " << id;
    }
    // A bar with the focus takes the arrows, the page keys, Home and End.
    ui::key(VK_TAB, ui::SHIFT);
    settle(dialog);
    ASSERT_EQ(GetFocus(), GetDlgItem(dialog, COLOR_BLUE_BAR));
    struct {
      UINT key;
      int value;
    } keys[] = {{VK_END, 255},  {VK_UP, 254}, {VK_PRIOR, 238},
                {VK_NEXT, 254}, {VK_HOME, 0}, {VK_DOWN, 1}};
    for (const auto& k : keys) {
      ui::key(k.key);
      settle(dialog);
      EXPECT_EQ(barPosition(dialog, COLOR_BLUE_BAR), k.value) << "key " << k.key;
      EXPECT_EQ(middlePixel(dialog, COLOR_SAMPLE), RGB(0, 0, k.value)) << "key " << k.key;
    }
    ui::key(VK_ESCAPE);
    settle(dialog);
  });
  EXPECT_FALSE(change.changed);
  EXPECT_EQ(editorState.defaultBrushStyle, BS_HOLLOW);
}

TEST_F(FillDialogTest, ColourBarsFollowEveryScrollCode) {
  struct Case {
    const char* name;
    int from, code, thumb, to;
  } cases[] = {
      {"line up", 5, SB_LINEUP, 0, 4},
      {"line up at 0", 0, SB_LINEUP, 0, 0},
      {"line down at 255", 255, SB_LINEDOWN, 0, 255},
      {"line down", 7, SB_LINEDOWN, 0, 8},
      {"page up at 10", 10, SB_PAGEUP, 0, 0},
      {"page up", 40, SB_PAGEUP, 0, 24},
      {"page down at 250", 250, SB_PAGEDOWN, 0, 255},
      {"page down", 5, SB_PAGEDOWN, 0, 21},
      {"top", 99, SB_TOP, 0, 0},
      {"bottom", 99, SB_BOTTOM, 0, 255},
      {"thumb track", 3, SB_THUMBTRACK, 77, 77},
      {"thumb position", 3, SB_THUMBPOSITION, 200, 200},
      {"end scroll", 66, SB_ENDSCROLL, 0, 66},
  };
  run([&](HWND dialog) {
    for (const Case& c : cases) {
      scroll(dialog, COLOR_RED_BAR, SB_THUMBPOSITION, c.from);
      scroll(dialog, COLOR_RED_BAR, c.code, c.thumb);
      EXPECT_EQ(barPosition(dialog, COLOR_RED_BAR), c.to) << c.name;
      EXPECT_EQ(middlePixel(dialog, COLOR_SAMPLE), RGB(c.to, 0, 0)) << c.name;
    }
    // Through the bar itself: a page below the thumb, then the thumb dragged.
    HWND blue = GetDlgItem(dialog, COLOR_BLUE_BAR);
    ui::clickScrollBar(blue, SB_CTL, SB_PAGEDOWN);
    settle(dialog);
    EXPECT_EQ(barPosition(dialog, COLOR_BLUE_BAR), 16);
    // A pixel of the track spans more than one value: the drag lands near 128.
    ui::dragScrollThumb(blue, SB_CTL, 128);
    settle(dialog);
    const int blueValue = barPosition(dialog, COLOR_BLUE_BAR);
    EXPECT_NEAR(blueValue, 128, 4);
    EXPECT_EQ(middlePixel(dialog, FILL_SWATCH_SOLID), RGB(66, 0, blueValue)) << "red as last set";
    ui::key(VK_ESCAPE);
  });
}

// Every swatch shows its fill in the working colour, and follows the colour
// while a bar is dragged (SB_THUMBTRACK): the patterns' 0 bits in the colour
// and their 1 bits white, the hatch lines in the colour on white, the solid
// swatch and the sample all colour, each inside a black frame.
TEST_F(FillDialogTest, SwatchesShowTheirFillInTheWorkingColour) {
  const COLORREF colours[] = {RGB(0, 128, 255), RGB(255, 0, 0)};
  run([&](HWND dialog) {
    for (COLORREF colour : colours) {
      scroll(dialog, COLOR_RED_BAR, SB_THUMBTRACK, GetRValue(colour));
      scroll(dialog, COLOR_GREEN_BAR, SB_THUMBTRACK, GetGValue(colour));
      scroll(dialog, COLOR_BLUE_BAR, SB_THUMBTRACK, GetBValue(colour));
      EXPECT_EQ(middlePixel(dialog, COLOR_SAMPLE), colour);
      EXPECT_EQ(middlePixel(dialog, FILL_SWATCH_SOLID), colour);
      for (int i = 0; i < FILL_PATTERN_COUNT + 6; ++i) {
        const bool pattern = i < FILL_PATTERN_COUNT;
        HWND swatch =
            GetDlgItem(dialog, pattern ? FILL_SWATCH_PATTERN_FIRST + i
                                       : FILL_SWATCH_HATCH_FIRST + i - FILL_PATTERN_COUNT);
        RECT r;
        GetClientRect(swatch, &r);
        EXPECT_EQ(ui::surfacePixel(swatch, 0, 0), BLACK) << "frame of swatch " << i;
        int wrong = 0, inked = 0, white = 0;
        for (int y = 1; y < r.bottom - 1; ++y)
          for (int x = 1; x < r.right - 1; ++x) {
            COLORREF p = ui::surfacePixel(swatch, x, y);
            inked += p == colour;
            white += p == WHITE;
            if (pattern) {
              bool background = (FILL_PATTERNS[i][y & 7] >> (7 - (x & 7))) & 1;
              wrong += p != (background ? WHITE : colour);
            } else {
              wrong += p != colour && p != WHITE;
            }
          }
        EXPECT_EQ(wrong, 0) << "swatch " << i;
        EXPECT_GT(inked, 0) << "swatch " << i;
        EXPECT_GT(white, 0) << "swatch " << i;
      }
    }
    ui::key(VK_ESCAPE);
  });
}

} // namespace
