/*
 * Tests the object record helpers: allocation sized by kind, appending, freeing along next or
 * selNext, copying single records and whole selection chains, moving, bounds and the chain byte
 * size. The heap's live-block count is compared at the end of every test. heapFailAllocation(n)
 * makes the n-th allocation fail, so the tests can drive each failure path and require that
 * nothing leaks.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "model/object_fixtures.h"
#include "model/object_heap.h"

namespace {

// Every test must leave the heap as it found it.
class ObjectListTest : public ::testing::Test {
protected:
  void SetUp() override { liveAtStart = heapLiveBlocks(); }
  void TearDown() override {
    // Turns off any armed allocation failure so that the final count and the next test run
    // normally.
    heapFailAllocation(0);
    EXPECT_EQ(heapLiveBlocks(), liveAtStart) << "blocks leaked";
  }
  long liveAtStart = 0;
};

// Holds true only if every fixed field apart from kind, textLength and pointCount is zero, and
// every variable byte is zero as well.
bool allZeroExcept(const DrawObject* obj) {
  DrawObject expected{};
  expected.kind = obj->kind;
  expected.textLength = obj->textLength;
  expected.pointCount = obj->pointCount;
  if (std::memcmp(&expected, obj, sizeof expected) != 0)
    return false;
  // The variable area is read through text() for every kind, with its size taken from
  // variableBytes.
  const char* var = obj->text();
  for (size_t i = 0; i < variableBytes(obj); ++i)
    if (var[i])
      return false;
  return true;
}

// The size argument means points for SPLINE and POLY, at 4 bytes each, and characters for ABC.
// BOX, GROUP and LIST_HEAD ignore it, and an unknown kind always keeps UNKNOWN_KIND_BYTES. A
// negative size yields null.
TEST_F(ObjectListTest, NewObjectIsZeroFilledAndSizedByKind) {
  struct Case {
    int kind, size;
    uint16_t textLength;
    int16_t pointCount;
    size_t variable;
  } cases[] = {
      {SPLINE, 3, 0, 3, 12},
      {ABC, 6, 6, 0, 6},
      {POLY, 2, 0, 2, 8},
      {BOX, 99, 0, 0, 0},
      {GROUP, 5, 0, 0, 0},
      {LIST_HEAD, 0, 0, 0, 0},
      {99, 5, 0, 0, UNKNOWN_KIND_BYTES}, // an unknown kind's kept bytes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    DrawObject* obj = newObject(c.kind, c.size);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->kind, c.kind);
    EXPECT_EQ(obj->textLength, c.textLength);
    EXPECT_EQ(obj->pointCount, c.pointCount);
    EXPECT_EQ(variableBytes(obj), c.variable);
    EXPECT_TRUE(allZeroExcept(obj));
    freeObject(obj);
  }
  EXPECT_EQ(newObject(POLY, -1), nullptr);
}

// appendObject links the new record after its predecessor but gives it a null next. The displaced
// follower b keeps a null prev and can only be reached by hand, so it is freed separately.
TEST_F(ObjectListTest, AppendLinksOnlyPredecessorAndNewObject) {
  DrawObject* head = newObject(LIST_HEAD, 0);
  DrawObject* a = appendObject(head, BOX, 0);
  DrawObject* b = newObject(BOX, 0);
  a->next = b; // a follower that append must not relink
  DrawObject* c = appendObject(a, ELLIPSE, 0);
  EXPECT_EQ(head->next, a);
  EXPECT_EQ(a->next, c);
  EXPECT_EQ(c->prev, a);
  EXPECT_EQ(c->next, nullptr);
  EXPECT_EQ(b->prev, nullptr);
  // With the first allocation failing, appendObject returns null and c stays the end.
  heapFailAllocation(1);
  EXPECT_EQ(appendObject(c, BOX, 0), nullptr);
  EXPECT_EQ(c->next, nullptr);
  freeObject(b);
  freeObjects(head, Links::NEXT);
}

TEST_F(ObjectListTest, FreeWithoutWholeChainFreesOnlyTheFirst) {
  DrawObject* first =
      chain({makeGroup({makeBox(0, 0, 1, 1), makeBox(2, 2, 3, 3)}), makeBox(5, 5, 6, 6)});
  ASSERT_TRUE(setDescription(first, "group"));
  DrawObject* second = first->next;
  long before = heapLiveBlocks();
  freeObject(first);
  // The four blocks are the group, its description and its two children; the following box is not
  // freed.
  EXPECT_EQ(heapLiveBlocks(), before - 4); // group, description, two children
  EXPECT_EQ(second->kind, BOX);
  freeObject(second);
}

TEST_F(ObjectListTest, FreeViaSelectionFollowsSelNextNotNext) {
  DrawObject* a = makeBox(0, 0, 1, 1);
  DrawObject* b = makeBox(0, 0, 1, 1);
  DrawObject* c = makeBox(0, 0, 1, 1);
  a->next = b;    // list order a, b
  a->selNext = c; // selection a, c
  // Only a and c lie on the selection chain, so b survives and the leak check proves it was not
  // freed here.
  freeObjects(a, Links::SEL_NEXT);
  freeObject(b);
}

TEST_F(ObjectListTest, CopyObjectCopiesBytesAndDescriptionButKeepsLinks) {
  DrawObject* group = makeGroup({makeText("ab\r\nc", 2)});
  ASSERT_TRUE(setDescription(group, "abc"));
  // The description length counts the terminator: "abc" takes 4.
  EXPECT_EQ(group->descLength, 4);
  DrawObject* copy = copyObject(group);
  ASSERT_NE(copy, nullptr);
  // copyObject shares the child list but gives the description its own block.
  EXPECT_EQ(copy->child, group->child);
  EXPECT_NE(copy->desc, group->desc);
  EXPECT_STREQ(copy->desc, "abc");

  DrawObject* text = copyObject(group->child);
  EXPECT_EQ(text->textLength, 6);
  EXPECT_EQ(std::memcmp(text->text(), "ab\r\nc", 6), 0);
  freeObject(text);

  DrawObject* unknown = newObject(300, 0);
  for (size_t i = 0; i < UNKNOWN_KIND_BYTES; ++i)
    unknown->keptBytes()[i] = uint8_t(i + 1);
  DrawObject* unknownCopy = copyObject(unknown);
  EXPECT_EQ(std::memcmp(unknownCopy->keptBytes(), unknown->keptBytes(), UNKNOWN_KIND_BYTES), 0);
  freeObject(unknownCopy);
  freeObject(unknown);
  // Clearing the shared child pointer first stops freeObject(copy) from freeing children that
  // group still owns.
  copy->child = nullptr;
  freeObject(copy);

  // The first allocation is the record and the second is the description; on failure the record is
  // released again, as the leak check shows.
  heapFailAllocation(2); // the description block
  EXPECT_EQ(copyObject(group), nullptr);
  freeObject(group);
}

TEST_F(ObjectListTest, CopySelectionChainCopiesInSelectionOrderAtEveryDepth) {
  DrawObject* inner = makeGroup({makeBox(1, 1, 2, 2), makePoly(POLY, {{0, 0}, {5, 5}, {9, 0}})});
  DrawObject* outer = makeGroup({inner, makeLine(0, 0, 10, 10)});
  DrawObject* a = makeBox(0, 0, 5, 5);
  DrawObject* b = outer;
  DrawObject* c = makeText("x");
  // Selection order a, c, b differs from any list order.
  a->selNext = c;
  c->selNext = b;
  // The copy follows selNext, so the order is a, c, b. The result is one detached chain whose
  // next, prev and selNext all agree. Groups are copied at every depth, and the originals stay
  // untouched and are freed separately.
  DrawObject* copy = copySelectionChain(a);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->prev, nullptr);
  std::vector<int> kinds;
  for (DrawObject* o = copy; o; o = o->next) {
    kinds.push_back(o->kind);
    EXPECT_EQ(o->selNext, o->next);
    if (o->next) {
      EXPECT_EQ(o->next->prev, o);
    }
  }
  EXPECT_EQ(kinds, (std::vector<int>{BOX, ABC, GROUP}));
  DrawObject* outerCopy = copy->next->next;
  ASSERT_NE(outerCopy->child, outer->child);
  DrawObject* innerCopy = outerCopy->child;
  EXPECT_NE(innerCopy, inner);
  EXPECT_NE(innerCopy->child, inner->child);
  EXPECT_EQ(innerCopy->child->next->pointCount, 3);
  EXPECT_EQ(innerCopy->child->selNext, innerCopy->child->next);
  EXPECT_EQ(innerCopy->child->prev, nullptr);
  freeObjects(copy, Links::NEXT);
  freeObject(a);
  freeObject(b);
  freeObject(c);
}

TEST_F(ObjectListTest, CopySelectionChainResetsLineBounds) {
  DrawObject* line = makeLine(100, 50, 40, 80);
  EXPECT_EQ(line->bounds, (Bounds16{28, 38, 112, 92}));
  line->bounds = {0, 0, 0, 0};
  // The copy rebuilds a line's bounds from its ends, so the zeroed bounds come back.
  DrawObject* copy = copySelectionChain(line);
  EXPECT_EQ(copy->bounds, (Bounds16{28, 38, 112, 92}));
  freeObjects(copy, Links::NEXT);
  freeObject(line);
}

// Whichever allocation fails, the result is null and nothing is left behind.
TEST_F(ObjectListTest, CopySelectionChainNeverReturnsAPartialChain) {
  DrawObject* src =
      chain({makeBox(0, 0, 5, 5), makeGroup({makeText("hi"), makeGroup({makeBox(1, 1, 2, 2)})}),
             makeLine(0, 0, 3, 3)});
  setDescription(src, "first");
  setDescription(src->next->child, "nested");
  long before = heapLiveBlocks();
  // Eight blocks: the box and its description, the group, the text and its description, the inner
  // group, its box, and the line.
  DrawObject* full = copySelectionChain(src);
  long blocks = heapLiveBlocks() - before;
  freeObjects(full, Links::NEXT);
  ASSERT_EQ(blocks, 8);
  // Failing each of those allocations in turn must give null and leave the live count where it
  // was.
  for (long n = 1; n <= blocks; ++n) {
    SCOPED_TRACE(n);
    heapFailAllocation(n);
    EXPECT_EQ(copySelectionChain(src), nullptr);
    EXPECT_EQ(heapLiveBlocks(), before);
  }
  heapFailAllocation(0);
  freeObjects(src, Links::NEXT);
}

TEST_F(ObjectListTest, MoveObjectsMovesEveryDescendant) {
  DrawObject* arc = makeArc(PIE, {0, 0, 20, 20}, {20, 10}, {10, 0});
  DrawObject* group =
      makeGroup({makeLine(0, 0, 10, 10), makeGroup({arc, makePoly(SPLINE, {{1, 1}, {4, 9}})})});
  DrawObject* box = makeBox(0, 0, 5, 5);
  box->selNext = group;
  // moveObjects follows selNext from box into group and shifts every descendant by (3, -2). That
  // covers line ends, the arc's ellipse and end points, and spline points, for example (4, 9) to
  // (7, 7).
  moveObjects(box, 3, -2);
  EXPECT_EQ(box->bounds, (Bounds16{3, -2, 8, 3}));
  DrawObject* line = group->child;
  EXPECT_EQ(line->x1, 3);
  EXPECT_EQ(line->y2, 8);
  Bounds16 expectedLine = line->bounds;
  // Recomputing gives the same bounds, so a moved line's bounds stay consistent with its ends.
  updateLineBounds(line);
  EXPECT_EQ(line->bounds, expectedLine);
  EXPECT_EQ(arc->ellipse, (Bounds16{3, -2, 23, 18}));
  EXPECT_EQ(arc->startX, 23);
  EXPECT_EQ(arc->endY, -2);
  DrawObject* spline = arc->next;
  EXPECT_EQ(spline->points()[1], (Point16{7, 7}));
  EXPECT_EQ(spline->bounds, (Bounds16{4, -1, 7, 7}));
  freeObjects(box, Links::SEL_NEXT);
}

TEST_F(ObjectListTest, ChainBounds) {
  DrawObject* box5 = makeBox(10, 10, 50, 40, 5);
  // Pen 5 widens by 5/2 = 2 in integer division, pen 1 widens by 0, and a null chain gives an
  // all-zero rectangle.
  EXPECT_EQ(chainBounds(box5), (RECT{8, 8, 52, 42}));
  box5->penWidth = 1;
  EXPECT_EQ(chainBounds(box5), (RECT{10, 10, 50, 40}));
  EXPECT_EQ(chainBounds(nullptr), (RECT{0, 0, 0, 0}));

  // A group contributes its children, not its own bounds.
  DrawObject* line = makeLine(20, 5, 30, 5, 2);
  DrawObject* group = makeGroup({makeBox(0, 0, 10, 10, 4), line});
  group->bounds = {-100, -100, 100, 100};
  // The box with pen 4 gives (-2, -2, 12, 12), and the line's stored bounds widened by 1 give -8,
  // 43 and 18; the group's own bounds are ignored.
  EXPECT_EQ(chainBounds(group), (RECT{-2, -8, 43, 18}));

  // A flat polyline still counts.
  DrawObject* flat = makePoly(UNPOLY, {{60, 70}, {90, 70}});
  box5->selNext = flat;
  EXPECT_EQ(chainBounds(box5), (RECT{10, 10, 90, 70}));

  // Bounds stored right to left and bottom to top count as their box.
  DrawObject* reversed = makeBox(120, 90, 100, -5, 2);
  flat->selNext = reversed;
  // The reversed box counts as (100, -5, 120, 90) widened by 1, giving -6, 121 and 91.
  EXPECT_EQ(chainBounds(box5), (RECT{10, -6, 121, 91}));
  freeObjects(box5, Links::SEL_NEXT);
  freeObject(group);
}

TEST_F(ObjectListTest, UpdateGroupAndPointBounds) {
  DrawObject* group = makeGroup({makeBox(5, 6, 7, 8), makeBox(-1, 10, 3, 12, 9)});
  // Group bounds join the children's stored bounds without any pen widening, so pen 9 adds
  // nothing.
  EXPECT_EQ(group->bounds, (Bounds16{-1, 6, 7, 12}));
  DrawObject* empty = newObject(GROUP, 0);
  empty->bounds = {1, 2, 3, 4};
  // A group with no children keeps the bounds it had.
  updateGroupBounds(empty);
  EXPECT_EQ(empty->bounds, (Bounds16{1, 2, 3, 4}));
  DrawObject* poly = makePoly(POLY, {{5, -3}, {-2, 8}, {4, 4}});
  EXPECT_EQ(poly->bounds, (Bounds16{-2, -3, 5, 8}));
  freeObjects(chain({group, empty, poly}), Links::NEXT);
}

// Touching edges or corners count, a reversed rectangle such as (30, 30, 15, 15) is read as (15,
// 15, 30, 30), and a gap of one unit does not touch.
TEST_F(ObjectListTest, BoundsTouchRectCountsEdgesAndNormalises) {
  DrawObject* box = makeBox(10, 10, 20, 20);
  struct Case {
    RECT rect;
    bool touches;
  } cases[] = {
      {{20, 20, 30, 30}, true},  {{21, 10, 30, 20}, false}, {{0, 0, 9, 30}, false},
      {{0, 0, 10, 10}, true},    {{30, 30, 15, 15}, true},  {{12, 12, 13, 13}, true},
      {{10, 21, 20, 25}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(boundsTouchRect(box, c.rect), c.touches) << c.rect.left << "," << c.rect.top;
  DrawObject* other = makeBox(20, 0, 25, 10);
  // Sharing the edge x = 20 counts as overlap, while moving left to 21 leaves a gap.
  EXPECT_TRUE(boundsOverlap(box, other));
  other->bounds.left = 21;
  EXPECT_FALSE(boundsOverlap(box, other));

  // The object's own bounds as a file may store them: right before left.
  DrawObject* reversed = makeBox(20, 20, 10, 10);
  for (const Case& c : cases)
    EXPECT_EQ(boundsTouchRect(reversed, c.rect), c.touches) << "reversed " << c.rect.left;
  EXPECT_EQ(reversed->bounds, (Bounds16{20, 20, 10, 10})) << "the stored words stay";
  freeObjects(chain({box, other, reversed}), Links::NEXT);
}

TEST_F(ObjectListTest, ChainByteSizeMatchesClipboardLayout) {
  DrawObject* group = makeGroup({makeBox(0, 0, 1, 1), makePoly(POLY, {{0, 0}, {1, 1}, {2, 0}})});
  // The group, its box and its three-point poly make 182 bytes. Each further record adds a 56-byte
  // fixed part plus its description and text bytes: 4 for "abc" and 6 for the text.
  EXPECT_EQ(chainByteSize(group), 182u);
  DrawObject* text = makeText("ab\r\nc", 2);
  setDescription(text, "abc");
  group->selNext = text;
  EXPECT_EQ(chainByteSize(group), 182u + 56 + 4 + 6);
  // An unknown kind's kept bytes are part of its 56-byte fixed part.
  text->selNext = newObject(99, 0);
  EXPECT_EQ(chainByteSize(group), 182u + 56 + 4 + 6 + 56);
  freeObjects(group, Links::SEL_NEXT);
}

TEST_F(ObjectListTest, SetDescription) {
  DrawObject* box = makeBox(0, 0, 1, 1);
  ASSERT_TRUE(setDescription(box, "abc"));
  EXPECT_EQ(box->descLength, 4);
  heapFailAllocation(1);
  // A failed allocation returns false and keeps the old description.
  EXPECT_FALSE(setDescription(box, "longer"));
  EXPECT_STREQ(box->desc, "abc");
  // An empty string clears the description to null with length 0.
  ASSERT_TRUE(setDescription(box, ""));
  EXPECT_EQ(box->desc, nullptr);
  EXPECT_EQ(box->descLength, 0);
  freeObject(box);
}

} // namespace
