// The Arrowhead Style dialog: what it opens with for no, one and several
// selected objects, what OK does with each, and the six pictures it shows.
#include "dialogs/arrow_style_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialogs/style_dialog_fixture.h"
#include "platform/gdi.h"
#include "platform/resources.h"
#include "render/arrowhead.h"
#include "render/object_renderer.h"
#include "resources/arrow_heads_template.h"
#include "shell/arrow_pictures.h"

namespace {

constexpr COLORREF WHITE = RGB(255, 255, 255), BLACK = 0;

class ArrowStyleDialogTest : public StyleDialogTest {
protected:
  void SetUp() override {
    StyleDialogTest::SetUp();
    registerDialogResource("ARRHEADS", arrowHeadsTemplate());
    registerArrowPictures();
  }
  StyleChange run(std::function<void(HWND)> actions) {
    ui::expectDialog("Arrowhead Style", std::move(actions));
    return runArrowStyleDialog(canvas, editorState);
  }
  static void clickChoice(HWND dialog, int style) {
    ui::clickControl(GetDlgItem(dialog, ARROW_CHOICE_FIRST + style));
    settle(dialog);
  }
  static void pressOk(HWND dialog) {
    ui::key(VK_RETURN);
    settle(dialog);
  }
  // The checked style, -1 for none (or more than one).
  static int checkedStyle(HWND dialog) {
    int id = checkedChoice(dialog, ARROW_CHOICE_FIRST, ARROW_CHOICE_LAST);
    return id > 0 ? id - ARROW_CHOICE_FIRST : -1;
  }
};

TEST_F(ArrowStyleDialogTest, WithNothingSelectedOkSetsTheStyleOfNewLines) {
  editorState.defaultArrowStyle = 2;
  StyleChange change = run([](HWND dialog) {
    EXPECT_EQ(checkedStyle(dialog), 2) << "the default";
    EXPECT_TRUE(okEnabled(dialog));
    clickChoice(dialog, 4);
    EXPECT_EQ(checkedStyle(dialog), 4);
    pressOk(dialog);
  });
  EXPECT_FALSE(change.changed) << "nothing of the drawing changed";
  EXPECT_EQ(editorState.defaultArrowStyle, 4);

  change = run([](HWND dialog) {
    clickChoice(dialog, 0);
    ui::key(VK_ESCAPE);
    settle(dialog);
  });
  EXPECT_FALSE(change.changed);
  EXPECT_EQ(editorState.defaultArrowStyle, 4) << "Cancel keeps it";
}

// One selected line shows its own style; OK changes it unless it is the same.
TEST_F(ArrowStyleDialogTest, OneSelectedLineShowsItsStyleAndTakesAnother) {
  DrawObject* line = add(makeLine(20, 30, 120, 30, 4));
  line->arrowStyle = 1, line->arrowFlags = ARROW_LEFT;
  select({line});
  StyleChange change = run([](HWND dialog) {
    EXPECT_EQ(checkedStyle(dialog), 1);
    pressOk(dialog);
  });
  EXPECT_FALSE(change.changed) << "the style it has already";

  change = run([](HWND dialog) {
    clickChoice(dialog, 5);
    pressOk(dialog);
  });
  ASSERT_TRUE(change.changed);
  EXPECT_EQ(line->arrowStyle, 5);
  EXPECT_EQ(line->arrowFlags, ARROW_LEFT) << "the flags are left alone";
  const RECT expected{line->bounds.left - 2, line->bounds.top - 2, line->bounds.right + 2,
                      line->bounds.bottom + 2};
  EXPECT_EQ(change.area, expected) << "the bounds widened by half the pen";
  EXPECT_EQ(editorState.defaultArrowStyle, 0);
}

// One object of another kind shows the default, and OK changes nothing at all.
TEST_F(ArrowStyleDialogTest, OneSelectedBoxShowsTheDefaultAndOkChangesNothing) {
  editorState.defaultArrowStyle = 3;
  DrawObject* box = add(makeBox(10, 10, 50, 50));
  select({box});
  StyleChange change = run([](HWND dialog) {
    EXPECT_EQ(checkedStyle(dialog), 3);
    clickChoice(dialog, 1);
    pressOk(dialog);
  });
  EXPECT_FALSE(change.changed);
  EXPECT_EQ(box->arrowStyle, 0);
  EXPECT_EQ(editorState.defaultArrowStyle, 3) << "a selection never sets the default";
}

// Several objects have no one style: nothing is checked and OK is greyed
// (Enter does nothing) until a style is chosen; then every line among them and
// in their groups takes it, and nothing else changes.
TEST_F(ArrowStyleDialogTest, WithSeveralSelectedOkWaitsForAChoiceThenRestylesEveryLine) {
  DrawObject* line = add(makeLine(10, 10, 90, 10));
  DrawObject* box = add(makeBox(10, 30, 50, 60));
  DrawObject* group = add(makeGroup({makeBox(60, 30, 90, 60), makeLine(60, 70, 120, 90)}));
  DrawObject* inner = group->child->selNext;
  ASSERT_EQ(inner->kind, LINE);
  select({line, box, group});
  ASSERT_EQ(editorState.mouseState, MANY_SELECTED);
  bool openAfterEnter = false;
  StyleChange change = run([&](HWND dialog) {
    EXPECT_EQ(checkedStyle(dialog), -1);
    EXPECT_FALSE(okEnabled(dialog));
    pressOk(dialog);
    openAfterEnter = IsWindow(dialog);
    clickChoice(dialog, 3);
    EXPECT_TRUE(okEnabled(dialog));
    pressOk(dialog);
  });
  EXPECT_TRUE(openAfterEnter);
  ASSERT_TRUE(change.changed);
  EXPECT_EQ(line->arrowStyle, 3);
  EXPECT_EQ(inner->arrowStyle, 3);
  for (const DrawObject* other : {box, group, group->child})
    EXPECT_EQ(other->arrowStyle, 0) << "kind " << other->kind;

  // A selection without any line is left as it is.
  DrawObject* box2 = add(makeBox(60, 100, 90, 120));
  select({box, box2});
  change = run([](HWND dialog) {
    clickChoice(dialog, 2);
    pressOk(dialog);
  });
  EXPECT_FALSE(change.changed);
  EXPECT_EQ(box->arrowStyle, 0);
  EXPECT_EQ(box2->arrowStyle, 0);
}

// The pixels of a bitmap, row by row.
std::vector<COLORREF> bitmapPixels(HBITMAP bitmap, int width, int height) {
  std::vector<COLORREF> pixels;
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels.push_back(GetPixel(dc, x, y));
  SelectObject(dc, old);
  DeleteDC(dc);
  return pixels;
}

// Each picture fills its control and shows a black line on white ending in its
// arrowhead, whole, exactly as the renderer draws such a line; the six differ.
TEST_F(ArrowStyleDialogTest, PicturesShowEachArrowheadAsTheRendererDrawsIt) {
  std::vector<std::vector<COLORREF>> shown;
  run([&](HWND dialog) {
    for (int style = 0; style < ARROW_STYLE_COUNT; ++style) {
      SCOPED_TRACE("style " + std::to_string(style));
      HWND picture = GetDlgItem(dialog, ARROW_PICTURE_FIRST + style);
      RECT r;
      GetClientRect(picture, &r);
      int width = 0, height = 0;
      shown.push_back(ui::surfacePixels(picture, &width, &height));
      ASSERT_EQ(width, r.right);
      ASSERT_EQ(height, r.bottom);

      HBITMAP bitmap = LoadBitmap(nullptr, ("ARROW" + std::to_string(style + 1)).c_str());
      ASSERT_NE(bitmap, nullptr);
      BITMAP info{};
      GetObject(bitmap, sizeof info, &info);
      EXPECT_EQ(info.bmWidth, width) << "sized for the control";
      EXPECT_EQ(info.bmHeight, height);
      EXPECT_EQ(bitmapPixels(bitmap, width, height), shown.back()) << "painted unstretched";
      DeleteObject(bitmap);

      // The renderer's own drawing of such a line.
      const ArrowPictureLine at = arrowPictureLine(width, height);
      DrawObject* line = makeLine(at.tail.x, at.tail.y, at.tip.x, at.tip.y);
      line->arrowFlags = ARROW_RIGHT, line->arrowStyle = static_cast<int16_t>(style);
      HDC dc = CreateCompatibleDC(nullptr);
      HBITMAP expected = CreateBitmap(width, height, 1, 32, nullptr);
      HGDIOBJ old = SelectObject(dc, expected);
      PatBlt(dc, 0, 0, width, height, WHITENESS);
      drawObject(dc, line);
      SelectObject(dc, old);
      DeleteDC(dc);
      EXPECT_EQ(bitmapPixels(expected, width, height), shown.back());
      DeleteObject(expected);
      freeObject(line);

      // Black on white, with the whole arrowhead inside the picture: the tip
      // and the barb drawn first are inked.
      int black = 0, other = 0;
      for (COLORREF p : shown.back())
        p == BLACK ? ++black : p == WHITE ? 0 : ++other;
      EXPECT_EQ(other, 0);
      ArrowheadShape shape = arrowheadShape(at.tip, at.tail, style);
      for (int i = 0; i < shape.count; ++i) {
        EXPECT_GE(shape.points[i].x, 0);
        EXPECT_GE(shape.points[i].y, 0);
        EXPECT_LT(shape.points[i].x, width);
        EXPECT_LT(shape.points[i].y, height);
      }
      auto pixel = [&](POINT p) { return shown.back()[size_t(p.y * width + p.x)]; };
      EXPECT_EQ(pixel(at.tip), BLACK);
      EXPECT_EQ(pixel(shape.points[0]), BLACK);
      if (shape.filled) // inside the triangle, between the barbs
        EXPECT_EQ(pixel({at.tip.x - (style < 3 ? 6 : 12), at.tip.y - 2}), BLACK);
      else
        EXPECT_EQ(pixel({at.tip.x - 6, at.tip.y - 2}), WHITE) << "an open V";
    }
    ui::key(VK_ESCAPE);
  });
  ASSERT_EQ(shown.size(), size_t(ARROW_STYLE_COUNT));
  for (size_t a = 0; a < shown.size(); ++a)
    for (size_t b = a + 1; b < shown.size(); ++b)
      EXPECT_NE(shown[a], shown[b]) << "styles " << a << " and " << b;
}

} // namespace
