#include "model/restyle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/document_fixture.h"
#include "model/object_fixtures.h"

namespace {

class RestyleTest : public DocumentTest {
protected:
  // A stand-in for measuring: four units wide per unit of height.
  TextFitter fitter() {
    return [this](DrawObject* text) {
      fitted.push_back(text);
      text->bounds.right = int16_t(text->bounds.left + text->textSize * 4);
      text->bounds.bottom = int16_t(text->bounds.top + text->textSize);
    };
  }
  static DrawObject* textAt(int x, int y, int size = 13) {
    DrawObject* t = makeText("abc");
    t->textSize = int16_t(size);
    t->bounds = {int16_t(x), int16_t(y), int16_t(x + size * 4), int16_t(y + size)};
    return t;
  }
  static DrawObject* lineWithArrows(int x1, int y1, int x2, int y2, int flags, int penWidth = 0) {
    DrawObject* l = makeLine(x1, y1, x2, y2, penWidth);
    l->arrowFlags = int16_t(flags);
    return l;
  }
  std::vector<DrawObject*> fitted;
};

// Lines at the top level and two levels down in groups change; other kinds, the
// group records and objects outside the selection chain do not. The area is
// each changed line's bounds widened by half its pen width.
TEST_F(RestyleTest, ArrowsReachLinesInNestedGroupsAlongTheSelection) {
  DrawObject* top = add(lineWithArrows(100, 100, 200, 100, ARROW_LEFT, 6));
  DrawObject* box = add(makeBox(0, 0, 50, 50));
  DrawObject* deep = lineWithArrows(10, 300, 40, 320, 3); // already both
  DrawObject* inner = lineWithArrows(300, 10, 320, 40, 0);
  DrawObject* group = add(makeGroup({makeBox(0, 400, 10, 410), inner, makeGroup({deep})}));
  DrawObject* unselected = add(lineWithArrows(500, 500, 600, 600, 0));
  select({top, box, group});

  RestyleResult r = applyArrows(doc.selectionHead, KEEP_ARROW_FIELD, 3);
  EXPECT_TRUE(r.changed);
  EXPECT_EQ(top->arrowFlags, 3);
  EXPECT_EQ(inner->arrowFlags, 3);
  EXPECT_EQ(deep->arrowFlags, 3);
  EXPECT_EQ(unselected->arrowFlags, 0);
  EXPECT_EQ(group->arrowFlags, 0);
  EXPECT_EQ(box->arrowFlags, 0);
  // top: (88, 88, 212, 112) widened by 3; inner: (288, -2, 332, 52); deep unchanged.
  EXPECT_EQ(r.area, (RECT{85, -2, 332, 115}));

  RestyleResult again = applyArrows(doc.selectionHead, KEEP_ARROW_FIELD, 3);
  EXPECT_FALSE(again.changed) << "nothing left to change";
}

TEST_F(RestyleTest, ArrowStyleAloneLeavesTheFlags) {
  DrawObject* line = add(lineWithArrows(0, 0, 100, 0, ARROW_RIGHT));
  select({line});
  EXPECT_TRUE(applyArrows(line, 4, KEEP_ARROW_FIELD).changed);
  EXPECT_EQ(line->arrowStyle, 4);
  EXPECT_EQ(line->arrowFlags, ARROW_RIGHT);
  EXPECT_FALSE(applyArrows(line, 4, KEEP_ARROW_FIELD).changed);
  EXPECT_FALSE(applyArrows(nullptr, 1, 1).changed);
}

// Each nonzero value that differs is taken; only texts that took one are
// refitted; the area is their bounds before and after.
TEST_F(RestyleTest, TextsTakeTheNonzeroValuesThatDifferAndAreRefitted) {
  struct Case {
    const char* name;
    int face, height, style;
    int16_t wantFace, wantSize, wantStyle;
    bool changed;
  } cases[] = {
      {"face", FACE_COURIER, 0, 0, FACE_COURIER, 13, STYLE_NORMAL, true},
      {"size", 0, 20, 0, FACE_ARIAL, 20, STYLE_NORMAL, true},
      {"style", 0, 0, STYLE_BOLD, FACE_ARIAL, 13, STYLE_BOLD, true},
      {"all the same", FACE_ARIAL, 13, STYLE_NORMAL, FACE_ARIAL, 13, STYLE_NORMAL, false},
      {"nothing asked", 0, 0, 0, FACE_ARIAL, 13, STYLE_NORMAL, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawObject* text = add(textAt(10, 10));
    DrawObject* line = add(makeLine(0, 0, 5, 5));
    select({text, line});
    fitted.clear();
    RestyleResult r = applyTextAttributes(doc.selectionHead, c.face, c.height, c.style, fitter());
    EXPECT_EQ(r.changed, c.changed);
    EXPECT_EQ(text->textFace, c.wantFace);
    EXPECT_EQ(text->textSize, c.wantSize);
    EXPECT_EQ(text->textStyle, c.wantStyle);
    EXPECT_EQ(fitted.size(), c.changed ? 1u : 0u);
    if (c.changed) { // old (10, 10, 62, 23) and new
      EXPECT_EQ(r.area,
                (RECT{10, 10, std::max(62, 10 + c.wantSize * 4), std::max(23, 10 + c.wantSize)}));
    }
    freeDocumentLists(doc);
    ASSERT_TRUE(createDrawingList(doc));
  }
}

// A member text changes with the rest; its group, and the group around that,
// take their bounds from their members again, and the area covers the groups'
// old and new bounds (where their selection marks are).
TEST_F(RestyleTest, GroupsAroundAChangedTextAreRebounded) {
  DrawObject* text = textAt(100, 100, 13); // (100, 100, 152, 113)
  DrawObject* inner = makeGroup({makeBox(0, 0, 20, 20), text});
  DrawObject* outer = add(makeGroup({inner, makeBox(50, 50, 60, 60)}));
  DrawObject* plain = add(textAt(300, 300, 54));
  select({outer, plain});

  RestyleResult r = applyTextAttributes(doc.selectionHead, 0, 54, 0, fitter());
  EXPECT_TRUE(r.changed);
  EXPECT_EQ(text->textSize, 54);
  EXPECT_EQ(text->bounds, (Bounds16{100, 100, 316, 154}));
  EXPECT_EQ(inner->bounds, (Bounds16{0, 0, 316, 154}));
  EXPECT_EQ(outer->bounds, (Bounds16{0, 0, 316, 154}));
  EXPECT_EQ(outer->textSize, 0) << "a group record's own fields stay";
  EXPECT_EQ(fitted, (std::vector<DrawObject*>{text})) << "the 54 text was left alone";
  EXPECT_EQ(r.area, (RECT{0, 0, 316, 154}));
}

} // namespace
