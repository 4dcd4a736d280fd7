// Fill and line style restyling: the selection and its groups' members at every
// depth change, group records never, and the repaint area covers exactly the
// objects that changed, with their old and new pens.
#include "model/restyle_fill_line.h"

#include <gtest/gtest.h>

#include "model/document_fixture.h"
#include "model/object_fixtures.h"
#include "platform/gdi_types.h"

namespace {

constexpr COLORREF RED = RGB(255, 0, 0);

class FillLineRestyleTest : public DocumentTest {
protected:
  // Selected: a box, a group holding a line and a group with an ellipse; the
  // box at the back stays unselected.
  void SetUp() override {
    DocumentTest::SetUp();
    unselected = add(makeBox(500, 500, 600, 600));
    box = add(makeBox(10, 10, 50, 40, 4));
    inner = makeBox(200, 200, 260, 240, 0, ELLIPSE);
    line = makeLine(100, 100, 150, 100);
    group = add(makeGroup({line, makeGroup({inner})}));
    group->brushStyle = BS_HOLLOW, group->penWidth = 9;
    select({box, group});
  }

  DrawObject *unselected = nullptr, *box = nullptr, *group = nullptr, *line = nullptr,
             *inner = nullptr;
};

TEST_F(FillLineRestyleTest, FillReachesGroupMembersAtEveryDepthButNotGroupRecords) {
  StyleChange c = applyFill(doc.selectionHead, BS_PATTERN, 3, RED);
  EXPECT_TRUE(c.changed);
  for (DrawObject* obj : {box, line, inner}) {
    EXPECT_EQ(obj->brushStyle, BS_PATTERN);
    EXPECT_EQ(obj->brushHatch, 3);
    EXPECT_EQ(obj->brushColor, RED);
  }
  for (DrawObject* g : {group, group->child->next}) {
    EXPECT_EQ(g->brushStyle, g == group ? BS_HOLLOW : 0) << "a group keeps its own fields";
    EXPECT_EQ(g->brushColor, 0u);
  }
  EXPECT_EQ(unselected->brushStyle, 0);
  // The box widened by half its pen (2), the line's margin box, the ellipse.
  EXPECT_EQ(c.area.left, 8);
  EXPECT_EQ(c.area.top, 8);
  EXPECT_EQ(c.area.right, 260);
  EXPECT_EQ(c.area.bottom, 240);
}

TEST_F(FillLineRestyleTest, OnlyChangedObjectsCountInTheArea) {
  for (DrawObject* obj : {box, inner})
    obj->brushStyle = BS_SOLID, obj->brushColor = RED, obj->brushHatch = 5;
  StyleChange c = applyFill(doc.selectionHead, BS_SOLID, 5, RED);
  EXPECT_TRUE(c.changed) << "the line had no fill";
  RECT lineArea = normalRect(line->bounds);
  EXPECT_EQ(c.area.left, lineArea.left);
  EXPECT_EQ(c.area.top, lineArea.top);
  EXPECT_EQ(c.area.right, lineArea.right);
  EXPECT_EQ(c.area.bottom, lineArea.bottom);

  EXPECT_FALSE(applyFill(doc.selectionHead, BS_SOLID, 5, RED).changed) << "all alike now";
  EXPECT_FALSE(applyLineStyle(nullptr, PS_DOT, 0, 0).changed) << "an empty chain";
}

// Each field alone counts as a change; KEEP_FILL_INDEX leaves every object its own.
TEST_F(FillLineRestyleTest, EveryFieldCountsAndTheIndexCanBeKept) {
  box->brushHatch = 2, inner->brushHatch = 7;
  EXPECT_TRUE(applyFill(doc.selectionHead, BS_HATCHED, KEEP_FILL_INDEX, 0).changed);
  EXPECT_EQ(box->brushHatch, 2);
  EXPECT_EQ(inner->brushHatch, 7);
  EXPECT_TRUE(applyFill(doc.selectionHead, BS_HATCHED, 2, 0).changed) << "the index alone";
  EXPECT_TRUE(applyFill(doc.selectionHead, BS_HATCHED, 2, 1).changed) << "the colour alone";
  EXPECT_TRUE(applyLineStyle(doc.selectionHead, PS_SOLID, 0, RED).changed) << "the colour alone";
  EXPECT_TRUE(applyLineStyle(doc.selectionHead, PS_DASH, 0, RED).changed) << "the style alone";
  EXPECT_FALSE(applyLineStyle(doc.selectionHead, PS_DASH, 0, RED).changed);
}

// The repaint area holds both the old and the new pen: widening shows the new
// pixels, narrowing erases the old ones.
TEST_F(FillLineRestyleTest, LineStyleAreaCoversTheOldAndTheNewWidth) {
  struct Case {
    int before, after, margin;
  } cases[] = {{4, 20, 10}, {20, 4, 10}, {0, 7, 3}};
  select({box});
  for (const Case& k : cases) {
    box->penWidth = int16_t(k.before);
    StyleChange c = applyLineStyle(box, PS_SOLID, int16_t(k.after), 0);
    ASSERT_TRUE(c.changed);
    EXPECT_EQ(box->penWidth, k.after);
    EXPECT_EQ(c.area.left, 10 - k.margin) << k.before << " to " << k.after;
    EXPECT_EQ(c.area.bottom, 40 + k.margin) << k.before << " to " << k.after;
  }
}

// A horizontal polyline of width 0 has flat bounds; it still has pixels that
// must be repainted.
TEST_F(FillLineRestyleTest, AFlatObjectStillGivesAnArea) {
  DrawObject* flat = add(makePoly(UNPOLY, {{300, 50}, {380, 50}}));
  select({flat});
  StyleChange c = applyLineStyle(doc.selectionHead, PS_DOT, 0, 0);
  ASSERT_TRUE(c.changed);
  EXPECT_EQ(c.area.left, 300);
  EXPECT_EQ(c.area.top, 50);
  EXPECT_EQ(c.area.right, 380);
  EXPECT_EQ(c.area.bottom, 50);
}

} // namespace
