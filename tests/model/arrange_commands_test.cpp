/*
 * Tests the arrange commands on a small drawing: deleting the selection, moving objects in drawing
 * order, mirroring and quarter turns, grouping and ungrouping, kind conversions and duplication.
 * Each fixture appends objects with add, sets the selection with select, runs one command, then
 * walks the drawing's next links from the record after doc.drawingHead and the selection's selNext
 * links to compare pointers with what is expected. Case tables call TearDown and SetUp between
 * cases so each starts from the fixture's drawing. heapFailAllocation makes a chosen allocation
 * fail, so the failure paths can be checked to leave the drawing and selection as they were.
 */
#include "model/arrange_commands.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/document_fixture.h"
#include "model/object_fixtures.h"

namespace {

// Four objects in drawing order; objs[1] is a group holding one box, so deleting has a group
// record to unlink as well as plain boxes.
class ArrangeCommandsTest : public DocumentTest {
protected:
  void SetUp() override {
    DocumentTest::SetUp();
    for (int i = 0; i < 4; ++i)
      objs[i] = add(i == 1 ? makeGroup({makeBox(0, 0, 1, 1)}) : makeBox(i, i, i + 1, i + 1));
  }
  DrawObject* objs[4];
};

// The selection holds the drawing's tail and the group, out of drawing order; after deleting,
// objs[0] and objs[2] must be relinked both ways and drawingTail must step back from objs[3] to
// objs[2].
TEST_F(ArrangeCommandsTest, DeleteUnlinksTheChainAndMovesTheTailBack) {
  select({objs[3], objs[1]});
  deleteSelection(doc);
  EXPECT_EQ(doc.selectionHead, nullptr);
  EXPECT_EQ(doc.selectionTail, nullptr);
  // drawingHead is a record before the first object, so the first real object is its next.
  DrawObject* head = doc.drawingHead;
  ASSERT_EQ(head->next, objs[0]);
  EXPECT_EQ(objs[0]->next, objs[2]);
  EXPECT_EQ(objs[2]->prev, objs[0]);
  EXPECT_EQ(objs[2]->next, nullptr);
  EXPECT_EQ(doc.drawingTail, objs[2]);
}

// An empty selection must leave both ends of the drawing where SetUp put them.
TEST_F(ArrangeCommandsTest, DeleteWithNothingSelectedChangesNothing) {
  deleteSelection(doc);
  EXPECT_EQ(doc.drawingTail, objs[3]);
  EXPECT_EQ(doc.drawingHead->next, objs[0]);
}

// --- Drawing order ----------------------------------------------------------------

// X, Y and Z overlap one another; W, last, overlaps nothing.
class DrawingOrderTest : public DocumentTest {
protected:
  // X (0..10), Y (5..15) and Z (8..18) overlap pairwise; W (100..110) overlaps none of them, so
  // only overlaps decide how far a one-step move goes.
  void SetUp() override {
    DocumentTest::SetUp();
    named['X'] = add(makeBox(0, 0, 10, 10));
    named['Y'] = add(makeBox(5, 5, 15, 15));
    named['Z'] = add(makeBox(8, 8, 18, 18));
    named['W'] = add(makeBox(100, 100, 110, 110));
  }
  // Maps each object of the drawing back to its letter by searching named; the result for the
  // untouched fixture is "XYZW".
  std::string order() const {
    std::string s;
    for (const DrawObject* o = doc.drawingHead->next; o; o = o->next)
      for (const auto& [letter, obj] : named)
        if (obj == o)
          s += letter;
    return s;
  }
  std::map<char, DrawObject*> named;
};

// Each case names the selection by letters in selection order and the order expected after the
// move; for X forward, X passes Y, the nearest later object overlapping it, and stops before Z,
// giving "YXZW".
TEST_F(DrawingOrderTest, MovesFollowSelectionOrderAndOverlaps) {
  enum Op { FORWARD, TO_FRONT, BACKWARD, TO_BACK };
  struct Case {
    const char* selection;
    Op op;
    const char* order;
  } cases[] = {
      {"X", FORWARD, "YXZW"},   // only past the nearest later overlapping object
      {"Z", FORWARD, "XYZW"},   // nothing later overlaps
      {"W", TO_FRONT, "XYZW"},  // already last
      {"XZ", TO_FRONT, "YWXZ"}, // in selection order at the end
      {"Z", BACKWARD, "XZYW"},  {"W", BACKWARD, "XYZW"}, // nothing earlier overlaps
      {"X", TO_BACK, "XYZW"},                            // already first
      {"XZ", TO_BACK, "ZXYW"},                           // X stays first, Z goes before it
      {"ZW", TO_BACK, "WZXY"},                           // reverse selection order at the start
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.selection) + " op " + std::to_string(c.op));
    // SetUp re-adds four fresh boxes and overwrites the map's entries, so each case starts from
    // "XYZW".
    TearDown();
    SetUp();
    std::vector<DrawObject*> selection;
    for (const char* l = c.selection; *l; ++l)
      selection.push_back(named[*l]);
    select(selection);
    // The bool picks the all-the-way move (to front or to back) over the one-step move.
    if (c.op == FORWARD || c.op == TO_FRONT)
      bringForward(doc, c.op == TO_FRONT);
    else
      sendBackward(doc, c.op == TO_BACK);
    EXPECT_EQ(order(), c.order);
    // The move must keep prev, next and tail links consistent as well as giving the right order.
    EXPECT_EQ(documentLinkFault(doc), "");
    // Moving reorders the drawing only; the selection chain keeps its first member.
    EXPECT_EQ(doc.selectionHead, selection.front()) << "the selection stays";
  }
}

// --- Mirroring and turning -------------------------------------------------------

// Every field that mirroring or turning may change, groups with their members.
std::vector<int> geometry(const DrawObject* first) {
  // Walks the selNext chain; for a group it recurses into the chain starting at its child and
  // brackets the members' values with -1 and -2, so two layouts that differ only in nesting give
  // different vectors.
  std::vector<int> g;
  for (const DrawObject* o = first; o; o = o->selNext) {
    g.insert(g.end(), {o->kind, o->bounds.left, o->bounds.top, o->bounds.right, o->bounds.bottom,
                       o->escapement, o->x1, o->y1, o->x2, o->y2, o->arrowFlags, o->startX,
                       o->startY, o->endX, o->endY, o->ellipse.left, o->ellipse.top,
                       o->ellipse.right, o->ellipse.bottom});
    for (const Point16& p : o->pointList())
      g.insert(g.end(), {p.x, p.y});
    if (o->kind == GROUP) {
      std::vector<int> members = geometry(o->child);
      g.push_back(-1);
      g.insert(g.end(), members.begin(), members.end());
      g.push_back(-2);
    }
  }
  return g;
}

// arrowFlags is 16 bits wide, hence the narrowing cast.
DrawObject* arrowLine(int x1, int y1, int x2, int y2, int flags) {
  DrawObject* line = makeLine(x1, y1, x2, y2);
  line->arrowFlags = int16_t(flags);
  return line;
}

// A fitter that measures every text as 30 by 10 along its direction.
void fitThirtyByTen(DrawObject* text) {
  // Escapements 900 and 2700 are the two upright directions, where the 30 by 10 box stands on end;
  // left and top are kept and right and bottom set from them.
  bool upright = text->escapement == 900 || text->escapement == 2700;
  text->bounds.right = int16_t(text->bounds.left + (upright ? 10 : 30));
  text->bounds.bottom = int16_t(text->bounds.top + (upright ? 30 : 10));
}

// One object of every kind, even extents, and a group holding one of each
// with a nested group.
class TransformTest : public DocumentTest {
protected:
  // The lone text is 30 by 10 and horizontal, the same size fitThirtyByTen gives, so refitting
  // after four turns restores its bounds exactly.
  void SetUp() override {
    DocumentTest::SetUp();
    add(arrowLine(10, 20, 50, 60, ARROW_LEFT));
    add(makeArc(PIE, {0, 0, 40, 20}, {40, 10}, {20, 0}));
    add(makePoly(SPLINE, {{1, 2}, {7, 4}, {3, 12}}));
    add(makeBox(100, 100, 140, 120, 0, CRVBOX));
    DrawObject* text = makeText("abc");
    text->bounds = {200, 200, 230, 210};
    add(text);
    DrawObject* innerText = makeText("x");
    innerText->bounds = {12, 40, 42, 50};
    add(makeGroup({arrowLine(0, 0, 30, 8, ARROW_RIGHT),
                   makeArc(CURVE, {10, 10, 30, 40}, {30, 25}, {20, 10}),
                   makeGroup({makePoly(POLY, {{0, 0}, {20, 2}, {6, 30}}), innerText}),
                   makeBox(4, 30, 16, 36, 0, ELLIPSE)}));
    // Selecting everything in drawing order makes the selNext chain match the drawing, which the
    // later tests walk by position.
    std::vector<DrawObject*> all;
    for (DrawObject* o = doc.drawingHead->next; o; o = o->next)
      all.push_back(o);
    select(all);
  }
};

// Each flip must change something and the second flip of a kind must restore every field; turns
// one to three must differ and only the fourth restores.
TEST_F(TransformTest, TwoFlipsAndFourTurnsRestoreEveryObject) {
  const std::vector<int> before = geometry(doc.selectionHead);
  for (bool horizontal : {true, false}) {
    (horizontal ? flipHorizontal : flipVertical)(doc.selectionHead);
    EXPECT_NE(geometry(doc.selectionHead), before);
    (horizontal ? flipHorizontal : flipVertical)(doc.selectionHead);
    EXPECT_EQ(geometry(doc.selectionHead), before) << (horizontal ? "horizontal" : "vertical");
  }
  for (int turn = 1; turn <= 4; ++turn) {
    rotateQuarter(doc.selectionHead, fitThirtyByTen);
    EXPECT_EQ(geometry(doc.selectionHead) == before, turn == 4) << "turn " << turn;
  }
}

TEST_F(TransformTest, FlipsMirrorEachKindAboutItsOwnCentre) {
  // Selection order from SetUp: line, pie, spline, rounded box, text, group; the box is skipped.
  DrawObject* line = doc.selectionHead;
  DrawObject* pie = line->selNext;
  DrawObject* spline = pie->selNext;
  DrawObject* text = spline->selNext->selNext;
  DrawObject* group = text->selNext;
  DrawObject* member = group->child;
  flipHorizontal(doc.selectionHead);
  EXPECT_EQ(line->bounds, (Bounds16{-2, 8, 62, 72})) << "top-level bounds stay";
  // The line's x values mirror within its own span: x becomes 60 - x, so 10 becomes 50 and 50
  // becomes 10.
  EXPECT_EQ((std::vector<int>{line->x1, line->y1, line->x2, line->y2}),
            (std::vector<int>{50, 20, 10, 60}));
  EXPECT_EQ(line->arrowFlags, ARROW_RIGHT) << "the arrowhead stays at (x1, y1)";
  // The arc's ends exchange, mirrored: it keeps running counter-clockwise.
  EXPECT_EQ((std::vector<int>{pie->startX, pie->startY, pie->endX, pie->endY}),
            (std::vector<int>{40, 0, 20, 10}));
  // The pie mirrors with x becoming 60 - x: the ellipse 0..40 becomes 20..60, the old start (40,
  // 10) goes to (20, 10) and becomes the end, and the old end (20, 0) goes to (40, 0) and becomes
  // the start.
  EXPECT_EQ(pie->ellipse, (Bounds16{20, 0, 60, 20}));
  // The spline spans x 1..7, so x becomes 8 - x and (1, 2) becomes (7, 2).
  EXPECT_EQ(spline->points()[0], (Point16{7, 2}));
  EXPECT_EQ(text->bounds, (Bounds16{200, 200, 230, 210})) << "a text alone does not change";
  // Members mirror about the group's line: the group spans x -12..42.
  EXPECT_EQ(member->x1, 30);
  EXPECT_EQ(member->arrowFlags, ARROW_LEFT);
  DrawObject* innerText = member->selNext->selNext->child->selNext;
  // The inner text's left edge becomes 30 - 42 = -12 and its width stays 30, with escapement left
  // at 0.
  EXPECT_EQ(innerText->bounds, (Bounds16{-12, 40, 18, 50})) << "a member text moves, unmirrored";
  EXPECT_EQ(innerText->escapement, 0);

  flipVertical(doc.selectionHead);
  EXPECT_EQ(line->arrowFlags, ARROW_RIGHT) << "a vertical flip keeps the arrow flags";
  EXPECT_EQ((std::vector<int>{pie->startX, pie->startY, pie->endX, pie->endY}),
            (std::vector<int>{20, 0, 40, 10}));
  // Vertically the pie maps y to 10 - y: the ellipse 0..20 becomes -10..10 and start and end
  // exchange again, restoring the original x order.
  EXPECT_EQ(pie->ellipse, (Bounds16{20, -10, 60, 10}));
}

TEST_F(TransformTest, ArrowheadsStayAtTheirEndsOfTheLine) {
  struct Case {
    const char* name;
    DrawObject* line;
    void (*transform)(DrawObject*);
    int flags;
  } cases[] = {
      {"left arrow, flipped across", arrowLine(0, 0, 40, 10, ARROW_LEFT), flipHorizontal,
       ARROW_RIGHT},
      {"right arrow, flipped across", arrowLine(40, 0, 0, 10, ARROW_RIGHT), flipHorizontal,
       ARROW_LEFT},
      {"both arrows, flipped across", arrowLine(0, 0, 40, 10, 3 | 4), flipHorizontal, 3 | 4},
      {"left arrow and bit 3, flipped across: bits 2 and 3 go",
       arrowLine(0, 0, 40, 10, ARROW_LEFT | 8), flipHorizontal, ARROW_RIGHT},
      {"left arrow, flipped upside down", arrowLine(0, 0, 40, 10, ARROW_LEFT), flipVertical,
       ARROW_LEFT},
      // A vertical line mirrored across is itself: its arrowhead must not jump ends.
      {"vertical line, flipped across", arrowLine(5, 0, 5, 40, ARROW_RIGHT), flipHorizontal,
       ARROW_RIGHT},
      // Turned, a line running down to the right runs down to the left.
      {"down-right line, turned", arrowLine(0, 0, 40, 30, ARROW_RIGHT),
       [](DrawObject* l) { rotateQuarter(l, {}); }, ARROW_LEFT},
      {"up-right line, turned", arrowLine(0, 30, 40, 0, ARROW_RIGHT),
       [](DrawObject* l) { rotateQuarter(l, {}); }, ARROW_RIGHT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Transforms follow selNext, so each loose line is cut from any chain to be transformed alone.
    c.line->selNext = nullptr;
    // The renderer's rule: the arrow sits at (x2, y2) when the ARROW_RIGHT bit agrees with x1 <=
    // x2, else at (x1, y1); for (0,0)-(40,10) with ARROW_LEFT that is (0, 0).
    Point16 arrowAt = (c.line->arrowFlags & ARROW_RIGHT) == (c.line->x1 <= c.line->x2)
                          ? Point16{c.line->x2, c.line->y2}
                          : Point16{c.line->x1, c.line->y1};
    int16_t x1 = c.line->x1, y1 = c.line->y1;
    c.transform(c.line);
    EXPECT_EQ(c.line->arrowFlags, c.flags);
    // Only a single arrowhead has one end to check; the both-arrows case checks the flags alone.
    if (c.flags == ARROW_LEFT || c.flags == ARROW_RIGHT) {
      // The end that holds the arrow, by the renderer's rule, is the same end.
      bool second = (c.flags == ARROW_RIGHT) == (c.line->x1 <= c.line->x2);
      bool wasSecond = !(arrowAt == Point16{x1, y1});
      EXPECT_EQ(second, wasSecond);
    }
    // These lines were never added to the drawing, so the test frees them itself.
    freeObject(c.line);
  }
}

TEST_F(TransformTest, TurningATextTurnsItsDirectionAndRefitsItFromItsNewCorner) {
  // The fifth member of the selection chain is the lone text at {200, 200, 230, 210}.
  DrawObject* text = doc.selectionHead->selNext->selNext->selNext->selNext;
  select({text});
  std::vector<Bounds16> fitted;
  auto fit = [&](DrawObject* t) {
    fitted.push_back(t->bounds);
    fitThirtyByTen(t);
  };
  // A turn subtracts 900 from the escapement, wrapping: 0 gives 2700, 2700 gives 1800, and 900
  // gives 0.
  rotateQuarter(text, fit);
  EXPECT_EQ(text->escapement, 2700);
  // Centre (215, 205); half extents exchanged; refitted from the new top left.
  ASSERT_EQ(fitted.size(), 1u);
  // The centre (215, 205) is kept and the half extents 15 and 5 exchange, so the fitter sees {210,
  // 190, 220, 220}; fitting it upright keeps that box.
  EXPECT_EQ(fitted[0], (Bounds16{210, 190, 220, 220}));
  EXPECT_EQ(text->bounds, (Bounds16{210, 190, 220, 220}));
  rotateQuarter(text, fit);
  EXPECT_EQ(text->escapement, 1800);
  text->escapement = 900;
  rotateQuarter(text, fit);
  EXPECT_EQ(text->escapement, 0);
}

// --- Groups ----------------------------------------------------------------------

class GroupTest : public DocumentTest {
protected:
  void SetUp() override {
    DocumentTest::SetUp();
    // Four boxes in a row, z taller than the rest, so group bounds show which members they cover.
    x = add(makeBox(0, 0, 10, 10));
    y = add(makeBox(20, 0, 30, 10));
    z = add(makeBox(40, 5, 50, 25));
    w = add(makeBox(60, 0, 70, 10));
  }
  DrawObject *x, *y, *z, *w;
};

// The group replaces the first selected object in the drawing, wherever that is; the others leave
// the drawing and become members in selection order.
TEST_F(GroupTest, TheGroupTakesTheFirstSelectedPlaceAndHoldsMembersInSelectionOrder) {
  struct Case {
    const char* name;
    std::vector<int> selection;
    std::vector<int> drawing; // -1 is the group
    bool tailIsGroup;
    Bounds16 bounds;
  } cases[] = {
      {"Z, X, Y", {2, 0, 1}, {-1, 3}, false, {0, 0, 50, 25}},
      {"W (the tail), X", {3, 0}, {1, 2, -1}, true, {0, 0, 70, 10}},
      {"Y, W (the tail)", {1, 3}, {0, -1, 2}, false, {20, 0, 70, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // SetUp made new objects, so the index table is rebuilt from the fresh pointers for each case.
    DrawObject* objs[] = {x, y, z, w};
    std::vector<DrawObject*> selection;
    for (int i : c.selection)
      selection.push_back(objs[i]);
    select(selection);
    ASSERT_EQ(groupSelection(doc), GroupOutcome::GROUPED);
    DrawObject* group = doc.selectionHead;
    ASSERT_EQ(group->kind, GROUP);
    EXPECT_EQ(doc.selectionTail, group);
    EXPECT_EQ(group->selNext, nullptr);
    std::vector<DrawObject*> drawing, members;
    for (DrawObject* o = doc.drawingHead->next; o; o = o->next)
      drawing.push_back(o);
    for (DrawObject* m = group->child; m; m = m->next)
      members.push_back(m);
    std::vector<DrawObject*> expected;
    for (int i : c.drawing)
      expected.push_back(i < 0 ? group : objs[i]);
    EXPECT_EQ(drawing, expected);
    EXPECT_EQ(members, selection);
    EXPECT_EQ(doc.drawingTail == group, c.tailIsGroup);
    EXPECT_EQ(group->bounds, c.bounds);
    // A new group record has pen, brush and description fields all zero.
    EXPECT_EQ(group->penStyle | group->penWidth | group->brushStyle | group->descLength, 0);
  }
}

TEST_F(GroupTest, UngroupSplicesMembersIntoTheDrawingAndTheSelection) {
  select({z});
  ASSERT_EQ(groupSelection(doc), GroupOutcome::GROUPED);
  DrawObject* inner = doc.selectionHead;
  select({y, inner});
  ASSERT_EQ(groupSelection(doc), GroupOutcome::GROUPED);
  DrawObject* outer = doc.selectionHead;
  // Drawing: x, outer(y, inner(z)), w. Select w, outer, x.
  select({w, outer, x});
  ungroupSelection(doc);
  std::vector<DrawObject*> drawing, selection;
  for (DrawObject* o = doc.drawingHead->next; o; o = o->next)
    drawing.push_back(o);
  for (DrawObject* o = doc.selectionHead; o; o = o->selNext)
    selection.push_back(o);
  EXPECT_EQ(drawing, (std::vector<DrawObject*>{x, y, inner, w}));
  EXPECT_EQ(selection, (std::vector<DrawObject*>{w, y, inner, x}))
      << "members where the group was; plain objects stay; nested groups stay groups";
  EXPECT_EQ(inner->kind, GROUP);
  EXPECT_EQ(inner->child, z);

  // The group as the drawing's tail and the selection's tail.
  select({inner});
  ASSERT_EQ(groupSelection(doc), GroupOutcome::GROUPED); // a group of one group
  DrawObject* wrapper = doc.selectionHead;
  // Moving the wrapper to the end makes the group being ungrouped both the drawing's tail and the
  // selection's tail, so both tails must move to its one member.
  unlinkFromDrawing(doc, wrapper);
  appendToDrawing(doc, wrapper);
  select({x, wrapper});
  ungroupSelection(doc);
  EXPECT_EQ(doc.drawingTail, inner);
  EXPECT_EQ(doc.selectionTail, inner);
}

// A box inside `levels` groups, each holding the next.
DrawObject* groupTower(int levels) {
  // The box is innermost; each pass wraps the current tower in one more group.
  DrawObject* tower = makeBox(0, 40, 5, 45);
  for (int i = 0; i < levels; ++i)
    tower = makeGroup({tower});
  return tower;
}

TEST_F(GroupTest, FailedGroupingChangesNothing) {
  // As deep as a drawing file may nest groups.
  DrawObject* tower = add(groupTower(MAX_GROUP_DEPTH));
  // The tower already nests as deeply as MAX_GROUP_DEPTH allows, so grouping it again must be
  // refused.
  ASSERT_EQ(groupNesting(tower), MAX_GROUP_DEPTH);
  struct Case {
    const char* name;
    std::vector<DrawObject*> selection;
    long failingAllocation;
    GroupOutcome outcome;
  } cases[] = {
      {"a group of the tower would nest too deeply",
       {x, tower},
       0,
       GroupOutcome::NESTED_TOO_DEEPLY},
      {"no memory for the group record", {z, x, y}, 1, GroupOutcome::NO_MEMORY},
      {"nothing selected", {}, 0, GroupOutcome::NOTHING_SELECTED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    select(c.selection);
    std::vector<DrawObject*> drawing, selection;
    for (DrawObject* o = doc.drawingHead->next; o; o = o->next)
      drawing.push_back(o);
    // Allocation 1 is the group record in the memory case; 0 is passed after the call so the
    // checks that follow allocate normally.
    heapFailAllocation(c.failingAllocation);
    EXPECT_EQ(groupSelection(doc), c.outcome);
    heapFailAllocation(0);
    std::vector<DrawObject*> after, selectedAfter;
    for (DrawObject* o = doc.drawingHead->next; o; o = o->next)
      after.push_back(o);
    for (DrawObject* o = doc.selectionHead; o; o = o->selNext)
      selectedAfter.push_back(o);
    // A refused grouping must leave both the drawing order and the selection order as they were.
    EXPECT_EQ(after, drawing);
    EXPECT_EQ(selectedAfter, c.selection);
    EXPECT_EQ(documentLinkFault(doc), "");
  }
  // One level less still groups, up to the deepest a file holds.
  select({add(groupTower(MAX_GROUP_DEPTH - 1)), x});
  EXPECT_FALSE(groupWouldNestTooDeeply(doc));
  ASSERT_EQ(groupSelection(doc), GroupOutcome::GROUPED);
  EXPECT_EQ(groupNesting(doc.selectionHead), MAX_GROUP_DEPTH);
}

// --- Conversions -------------------------------------------------------------------

TEST(ConversionTest, OnlyTheMatchingKindsConvert) {
  struct Case {
    Conversion conversion;
    // A case whose from equals to is one the conversion refuses: convertObject returns false and
    // the kind stays.
    int from, to; // to == from: refused
  } cases[] = {
      {Conversion::POLY_TO_SPLINE, POLY, SPLINE},   {Conversion::POLY_TO_SPLINE, UNPOLY, SPLINE},
      {Conversion::POLY_TO_SPLINE, SPLINE, SPLINE}, {Conversion::OPEN_TO_CLOSED, UNPOLY, POLY},
      {Conversion::OPEN_TO_CLOSED, POLY, POLY},     {Conversion::CLOSED_TO_OPEN, POLY, UNPOLY},
      {Conversion::CLOSED_TO_OPEN, BOX, BOX},       {Conversion::SPLINE_TO_OPEN, SPLINE, UNPOLY},
      {Conversion::SPLINE_TO_OPEN, UNPOLY, UNPOLY},
  };
  for (const Case& c : cases) {
    DrawObject* obj = c.from == BOX ? makeBox(0, 0, 4, 4) : makePoly(c.from, {{1, 2}, {9, 7}});
    Bounds16 bounds = obj->bounds;
    EXPECT_EQ(convertObject(obj, c.conversion), c.to != c.from) << c.from << " to " << c.to;
    EXPECT_EQ(obj->kind, c.to);
    // Bounds are checked unchanged whether or not the conversion happened.
    EXPECT_EQ(obj->bounds, bounds);
    freeObject(obj);
  }
  // A null object is refused rather than converted.
  EXPECT_FALSE(convertObject(nullptr, Conversion::POLY_TO_SPLINE));
}

// --- Duplicate ----------------------------------------------------------------------

class DuplicateTest : public DocumentTest {
protected:
  std::vector<DrawObject*> drawing() const {
    std::vector<DrawObject*> all;
    for (DrawObject* o = doc.drawingHead->next; o; o = o->next)
      all.push_back(o);
    return all;
  }
  std::vector<DrawObject*> selection() const {
    std::vector<DrawObject*> all;
    for (DrawObject* o = doc.selectionHead; o; o = o->selNext)
      all.push_back(o);
    return all;
  }
};

TEST_F(DuplicateTest, OffsetsAreCutNearTheRightAndBottomEdges) {
  // Drawing 800 x 600, minor grid 10: an edge keeps 20 units inside.
  struct Case {
    int left, top, offsetX, offsetY;
    int dx, dy;
  } cases[] = {
      {100, 100, 20, 20, 20, 20},
      {790, 100, 20, 20, 0, 20},  // 10 from the right edge: not moved across
      {770, 100, 20, 20, 10, 20}, // room for 10
      {100, 570, 20, 20, 20, 10},
      {100, 595, 20, 20, 20, 0},
      {790, 590, -30, -40, -30, -40}, // negative offsets are never cut
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.left) + ", " + std::to_string(c.top));
    DrawObject* src = add(makeBox(c.left, c.top, c.left + 5, c.top + 5));
    select({src});
    ASSERT_TRUE(duplicateSelection(doc, c.offsetX, c.offsetY));
    EXPECT_EQ(doc.selectionHead->bounds.left, c.left + c.dx);
    EXPECT_EQ(doc.selectionHead->bounds.top, c.top + c.dy);
  }
}

TEST_F(DuplicateTest, CopiesEverySelectedObjectOnceWithItsMembersAndDescription) {
  DrawObject* text = makeText("hi");
  text->bounds = {790, 10, 800, 20};
  DrawObject* group = add(makeGroup({makeLine(800, 10, 810, 30), text}));
  group->child->arrowFlags = ARROW_LEFT;
  setDescription(group, "a group");
  DrawObject* poly = add(makePoly(UNPOLY, {{10, 10}, {30, 40}}));
  DrawObject* tail = add(makeBox(0, 0, 4, 4));
  // The drawing's tail is selected but is not the last of the selection.
  select({poly, tail, group});
  ASSERT_TRUE(duplicateSelection(doc, 20, 20));
  std::vector<DrawObject*> copies = selection();
  ASSERT_EQ(copies.size(), 3u);
  EXPECT_EQ(drawing().size(), 6u);
  // Copies are appended after the old drawing tail in selection order: poly, tail box, group.
  EXPECT_EQ(doc.selectionHead, tail->next) << "the copies follow the old tail";
  EXPECT_EQ(doc.drawingTail, copies[2]);
  // The poly's second point (30, 40) moved by (20, 20) gives (50, 60).
  EXPECT_EQ(copies[0]->points()[1], (Point16{50, 60}));
  EXPECT_EQ(copies[1]->bounds, (Bounds16{20, 20, 24, 24}));
  // The group's left edge is 12 units from the right edge: its members move
  // only down, as it does.
  DrawObject* groupCopy = copies[2];
  ASSERT_EQ(groupCopy->kind, GROUP);
  EXPECT_EQ(groupCopy->bounds.left, group->bounds.left);
  EXPECT_EQ(groupCopy->bounds.top, group->bounds.top + 20);
  // The member line is a new record moved with its group: y1 of 10 becomes 30 and x1 stays 800.
  DrawObject* lineCopy = groupCopy->child;
  ASSERT_NE(lineCopy, group->child);
  EXPECT_EQ((std::vector<int>{lineCopy->x1, lineCopy->y1, lineCopy->arrowFlags}),
            (std::vector<int>{800, 30, ARROW_LEFT}));
  ASSERT_NE(lineCopy->selNext, nullptr);
  EXPECT_STREQ(lineCopy->selNext->text(), "hi");
  EXPECT_STREQ(groupCopy->desc, "a group");
  // The description text is copied into separate storage, not shared with the original.
  EXPECT_NE(groupCopy->desc, group->desc);
}

TEST_F(DuplicateTest, CopiesThatCannotBeMadeAreSkipped) {
  DrawObject* a = add(makeBox(0, 0, 4, 4));
  DrawObject* b = add(makeBox(10, 0, 14, 4));
  setDescription(b, "b");
  select({a, b});
  // The first allocation is a's record, so a is skipped and only b is copied: left 10 + 20 = 30.
  heapFailAllocation(1); // a's record
  ASSERT_TRUE(duplicateSelection(doc, 20, 20));
  heapFailAllocation(0);
  ASSERT_EQ(selection().size(), 1u);
  EXPECT_EQ(doc.selectionHead->bounds.left, 30);
  EXPECT_STREQ(doc.selectionHead->desc, "b");

  select({b});
  // The second allocation is the description, after b's record succeeds.
  heapFailAllocation(2); // b's description: the copy goes without it
  ASSERT_TRUE(duplicateSelection(doc, 20, 20));
  heapFailAllocation(0);
  EXPECT_EQ(doc.selectionHead->desc, nullptr);
  EXPECT_EQ(doc.selectionHead->descLength, 0);

  std::vector<DrawObject*> before = drawing();
  select({a});
  heapFailAllocation(1);
  // With the only copy failing, the command reports failure, adds nothing and empties the
  // selection.
  EXPECT_FALSE(duplicateSelection(doc, 20, 20));
  heapFailAllocation(0);
  EXPECT_EQ(drawing(), before);
  EXPECT_EQ(doc.selectionHead, nullptr) << "no copy: nothing stays selected";
  EXPECT_EQ(doc.selectionTail, nullptr);
}

} // namespace
