/*
 * Tests that an undo snapshot of the selected objects can be swapped back into the drawing, and
 * swapped again to redo. Each test selects boxes by index from a drawing of four boxes, calls
 * takeUndoSnapshot, changes the selected objects with moveObjects, then calls undo(), which stores
 * whatever swapUndo returns as the new undo list. A second undo therefore brings back the changed
 * state. drawingLefts reads the drawing order back and checks the prev, next and tail links on the
 * way.
 */
#include "model/undo_snapshot.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/document_fixture.h"
#include "model/object_fixtures.h"

namespace {

// A drawing of four boxes; tests select some of them.
class UndoSnapshotTest : public DocumentTest {
protected:
  // Left edges are 0, 10, 20 and 30 and every box is 5 high, so a left edge alone identifies a box
  // in drawingLefts.
  void SetUp() override {
    DocumentTest::SetUp();
    for (int i = 0; i < 4; ++i)
      boxes.push_back(add(makeBox(i * 10, 0, i * 10 + 5, 5)));
  }

  // The order of the indexes becomes the selection order, which may differ from drawing order.
  void select(std::initializer_list<int> indexes) {
    std::vector<DrawObject*> objs;
    for (int i : indexes)
      objs.push_back(boxes[i]);
    DocumentTest::select(objs);
  }

  // Left edges of the drawing list, front to back checks of next/prev.
  std::vector<int> drawingLefts() {
    std::vector<int> lefts;
    DrawObject* prev = doc.drawingHead;
    // Starts after the list head; with an empty drawing the loop never runs and drawingTail must
    // be the head itself.
    for (DrawObject* o = prev->next; o; prev = o, o = o->next) {
      EXPECT_EQ(o->prev, prev);
      lefts.push_back(o->bounds.left);
    }
    EXPECT_EQ(doc.drawingTail, prev);
    return lefts;
  }

  // swapUndo takes the current undo list and returns the one to keep, so each call flips between
  // the two states.
  void undo() { doc.undoList = swapUndo(doc, doc.undoList); }

  std::vector<DrawObject*> boxes;
};

TEST_F(UndoSnapshotTest, UndoRestoresAndSecondUndoRedoes) {
  select({3, 1}); // selection order differs from drawing order; includes the tail
  ASSERT_TRUE(takeUndoSnapshot(doc));
  moveObjects(doc.selectionHead, 100, 0);
  // Boxes 1 and 3 moved by 100 give lefts 110 and 130, and each stays in its drawing position.
  EXPECT_EQ(drawingLefts(), (std::vector<int>{0, 110, 20, 130}));

  ASSERT_TRUE(snapshotFitsSelection(doc));
  undo();
  EXPECT_EQ(drawingLefts(), (std::vector<int>{0, 10, 20, 30}));
  // The selection now holds the restored objects in the same selection order: box 3's copy (left
  // 30) first, box 1's (left 10) last.
  EXPECT_EQ(doc.selectionHead->bounds.left, 30);
  EXPECT_EQ(doc.selectionTail->bounds.left, 10);
  EXPECT_EQ(doc.selectionTail->selNext, nullptr);
  // The objects taken out form the snapshot, linked in selection order.
  EXPECT_EQ(doc.undoList, boxes[3]);
  EXPECT_EQ(boxes[3]->next, boxes[1]);
  EXPECT_EQ(boxes[3]->prev, nullptr);
  EXPECT_EQ(boxes[1]->next, nullptr);

  // The second swap puts the moved originals back, so selectionHead is boxes[3] itself again.
  undo();
  EXPECT_EQ(drawingLefts(), (std::vector<int>{0, 110, 20, 130}));
  EXPECT_EQ(doc.selectionHead, boxes[3]);
}

TEST_F(UndoSnapshotTest, AdjacentSelectedObjectsSwapCleanly) {
  // All four are selected in a mixed order, so every swapped object has selected neighbours in the
  // drawing list.
  select({2, 1, 0, 3});
  ASSERT_TRUE(takeUndoSnapshot(doc));
  moveObjects(doc.selectionHead, 0, 7);
  undo();
  EXPECT_EQ(drawingLefts(), (std::vector<int>{0, 10, 20, 30}));
  for (DrawObject* o = doc.drawingHead->next; o; o = o->next)
    EXPECT_EQ(o->bounds.top, 0);
  undo();
  for (DrawObject* o = doc.drawingHead->next; o; o = o->next)
    EXPECT_EQ(o->bounds.top, 7);
}

TEST_F(UndoSnapshotTest, UndoOfAGroupKeepsMembersAndDrawingOrder) {
  // Replace box 1 by a group of two boxes.
  DrawObject* group = makeGroup({makeBox(50, 50, 60, 60), makeBox(70, 70, 80, 80)});
  DrawObject* box = boxes[1];
  // box is freed only after replaceInDrawing has unlinked it, and boxes[1] is updated so
  // select({1}) picks the group.
  replaceInDrawing(doc, box, group);
  freeObject(box);
  boxes[1] = group;
  select({1});
  ASSERT_TRUE(takeUndoSnapshot(doc));
  moveObjects(group, 5, 5);
  undo();
  // The second object in drawing order is the slot box 1 held.
  DrawObject* restored = doc.drawingHead->next->next;
  ASSERT_EQ(restored->kind, GROUP);
  EXPECT_EQ(restored->child->bounds, (Bounds16{50, 50, 60, 60}));
  EXPECT_EQ(restored->child->next->bounds, (Bounds16{70, 70, 80, 80}));
  EXPECT_EQ(restored->next, boxes[2]);
}

TEST_F(UndoSnapshotTest, OutOfMemoryLeavesNoSnapshotAndSaysSo) {
  select({0, 1});
  for (int failing : {1, 2}) { // the first copy, or the second after the first
    // Each pass must fail and leave undoList null, so a partly built snapshot is never kept.
    heapFailAllocation(failing);
    EXPECT_FALSE(takeUndoSnapshot(doc)) << failing;
    EXPECT_EQ(doc.undoList, nullptr);
  }
  select({});
  EXPECT_TRUE(takeUndoSnapshot(doc)) << "nothing selected: nothing to copy";
}

TEST_F(UndoSnapshotTest, SnapshotNoLongerFitsAnEmptiedOrShorterSelection) {
  select({0, 1});
  ASSERT_TRUE(takeUndoSnapshot(doc));
  EXPECT_TRUE(snapshotFitsSelection(doc));
  select({0});
  EXPECT_FALSE(snapshotFitsSelection(doc));
  // Clearing the selection by hand must also stop the snapshot from fitting.
  doc.selectionHead = doc.selectionTail = nullptr;
  EXPECT_FALSE(snapshotFitsSelection(doc));
}

} // namespace
