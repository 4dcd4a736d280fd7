/*
 * Tests the document's drawing-list helpers, its link checker and the freeing of all its lists,
 * and also the drawing extent clamp. Each fixture test starts with a drawing list created in
 * SetUp. It ends with the fixture's link check and heap-leak check, so a test must free whatever
 * it unlinks or replaces.
 */
#include "model/document.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/document_fixture.h"
#include "model/object_fixtures.h"

namespace {

class DocumentListsTest : public DocumentTest {
protected:
  // Left edges of the drawing in list order, checking prev and the tail on the way.
  std::vector<int> lefts() {
    std::vector<int> out;
    // The walk starts after drawingHead, because the head record itself carries no drawing bounds.
    for (DrawObject* o = doc.drawingHead->next; o; o = o->next)
      out.push_back(o->bounds.left);
    EXPECT_EQ(documentLinkFault(doc), "");
    return out;
  }
};

TEST_F(DocumentListsTest, HelpersKeepBothDirectionsAndTheTail) {
  DrawObject* a = add(makeBox(1, 0, 2, 1));
  DrawObject* b = add(makeBox(2, 0, 3, 1));
  EXPECT_EQ(lefts(), (std::vector<int>{1, 2}));

  DrawObject* c = makeBox(3, 0, 4, 1);
  DrawObject* d = makeBox(4, 0, 5, 1);
  // spliceIntoDrawing takes a run that is already linked from c to d. The expected 1, 3, 4, 2
  // shows the run going in right after a.
  c->next = d, d->prev = c;
  spliceIntoDrawing(doc, a, c, d); // into the middle
  EXPECT_EQ(lefts(), (std::vector<int>{1, 3, 4, 2}));

  // Unlinking does not free, so b is freed by hand or the heap check fails; removing the tail
  // moves drawingTail back to d.
  unlinkFromDrawing(doc, b); // the tail
  freeObject(b);
  EXPECT_EQ(doc.drawingTail, d);
  unlinkFromDrawing(doc, a); // the first
  freeObject(a);
  EXPECT_EQ(lefts(), (std::vector<int>{3, 4}));

  DrawObject* e = makeBox(5, 0, 6, 1);
  // e takes d's place; d was the tail, so the tail becomes e, and d must still be freed.
  replaceInDrawing(doc, d, e);
  freeObject(d);
  EXPECT_EQ(doc.drawingTail, e);
  EXPECT_EQ(lefts(), (std::vector<int>{3, 5}));
}

// Each case breaks one link and must be reported, then repairs it so the next case starts from a
// sound document.
TEST_F(DocumentListsTest, LinkFaultsAreFound) {
  DrawObject* a = add(makeBox(1, 0, 2, 1));
  DrawObject* b = add(makeGroup({makeBox(0, 0, 1, 1), makeBox(1, 1, 2, 2)}));
  DrawObject* c = add(makeBox(3, 0, 4, 1));
  struct Case {
    const char* name;
    std::function<void()> damage, repair;
  };
  // makeGroup sets each child's selNext to its next, which is why the repairs restore selNext from
  // next.
  DrawObject* child = b->child;
  const Case cases[] = {
      {"prev", [&] { c->prev = a; }, [&] { c->prev = b; }},
      {"tail", [&] { doc.drawingTail = b; }, [&] { doc.drawingTail = c; }},
      {"child selNext", [&] { child->selNext = nullptr; }, [&] { child->selNext = child->next; }},
      {"child prev", [&] { child->next->prev = a; }, [&] { child->next->prev = child; }},
      {"selected child",
       [&] {
         select({a, child});
       },
       [&] { select({}), child->selNext = child->next; }},
      {"selected twice",
       [&] {
         select({a, c}), c->selNext = a;
       },
       [&] { c->selNext = nullptr, select({}); }},
      {"selection tail",
       [&] {
         select({a, c}), doc.selectionTail = a;
       },
       [&] { select({}); }},
  };
  EXPECT_EQ(documentLinkFault(doc), "");
  for (const Case& k : cases) {
    k.damage();
    EXPECT_NE(documentLinkFault(doc), "") << k.name;
    k.repair();
    EXPECT_EQ(documentLinkFault(doc), "") << k.name;
  }
}

// freeDocumentLists nulls every list pointer, so the fixture's TearDown call on the now-empty
// document must still pass its own link check.
TEST_F(DocumentListsTest, FreeingTheListsLeavesAnEmptyDocument) {
  add(makeBox(1, 0, 2, 1));
  doc.undoList = makeBox(0, 0, 1, 1);
  doc.libraryHead = newObject(LIST_HEAD, 0);
  freeDocumentLists(doc);
  EXPECT_EQ(doc.drawingHead, nullptr);
  EXPECT_EQ(doc.undoList, nullptr);
  EXPECT_EQ(doc.libraryHead, nullptr);
  EXPECT_EQ(documentLinkFault(doc), "");
}

TEST(DrawingExtent, ClampsIntoTheEditorsRange) {
  // Values of 0 or below become 1, and 32767 is cut to DRAWING_EXTENT_MAX.
  EXPECT_EQ(clampDrawingExtent(-5), 1);
  EXPECT_EQ(clampDrawingExtent(0), 1);
  EXPECT_EQ(clampDrawingExtent(800), 800);
  EXPECT_EQ(clampDrawingExtent(32767), DRAWING_EXTENT_MAX);
}

} // namespace
