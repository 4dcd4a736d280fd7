#include "model/undo_snapshot.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/heap_check.h"
#include "model/object_fixtures.h"
#include "platform/message_box.h"
#include "shell/editor_state.h"

namespace {

// A drawing of four boxes; tests select some of them.
class UndoSnapshotTest : public HeapCheckedTest {
protected:
  void SetUp() override {
    HeapCheckedTest::SetUp();
    resetEditorState();
    EditorState& s = editorState;
    s.drawingHead = s.drawingTail = newObject(LIST_HEAD, 0);
    for (int i = 0; i < 4; ++i) {
      DrawObject* box = appendObject(s.drawingTail, BOX, 0);
      box->bounds = {int16_t(i * 10), 0, int16_t(i * 10 + 5), 5};
      s.drawingTail = box;
      boxes.push_back(box);
    }
  }
  void TearDown() override {
    discardUndo();
    freeObjects(editorState.drawingHead, true, false);
    resetEditorState();
    setMessageBoxHandler({});
    HeapCheckedTest::TearDown();
  }

  void select(std::initializer_list<int> indexes) {
    EditorState& s = editorState;
    s.selectionHead = s.selectionTail = nullptr;
    for (int i : indexes) {
      DrawObject* o = boxes[i];
      o->selNext = nullptr;
      (s.selectionTail ? s.selectionTail->selNext : s.selectionHead) = o;
      s.selectionTail = o;
    }
  }

  // Left edges of the drawing list, front to back checks of next/prev.
  std::vector<int> drawingLefts() {
    std::vector<int> lefts;
    DrawObject* prev = editorState.drawingHead;
    for (DrawObject* o = prev->next; o; prev = o, o = o->next) {
      EXPECT_EQ(o->prev, prev);
      lefts.push_back(o->bounds.left);
    }
    EXPECT_EQ(editorState.drawingTail, prev);
    return lefts;
  }

  void undo() { editorState.undoList = swapUndo(editorState.undoList); }

  std::vector<DrawObject*> boxes;
};

TEST_F(UndoSnapshotTest, UndoRestoresAndSecondUndoRedoes) {
  select({3, 1}); // selection order differs from drawing order; includes the tail
  ASSERT_TRUE(takeUndoSnapshot());
  moveObjects(editorState.selectionHead, 100, 0);
  EXPECT_EQ(drawingLefts(), (std::vector<int>{0, 110, 20, 130}));

  ASSERT_TRUE(snapshotFitsSelection());
  undo();
  EXPECT_EQ(drawingLefts(), (std::vector<int>{0, 10, 20, 30}));
  EXPECT_EQ(editorState.selectionHead->bounds.left, 30);
  EXPECT_EQ(editorState.selectionTail->bounds.left, 10);
  EXPECT_EQ(editorState.selectionTail->selNext, nullptr);
  // The objects taken out form the snapshot, linked in selection order.
  EXPECT_EQ(editorState.undoList, boxes[3]);
  EXPECT_EQ(boxes[3]->next, boxes[1]);
  EXPECT_EQ(boxes[3]->prev, nullptr);
  EXPECT_EQ(boxes[1]->next, nullptr);

  undo();
  EXPECT_EQ(drawingLefts(), (std::vector<int>{0, 110, 20, 130}));
  EXPECT_EQ(editorState.selectionHead, boxes[3]);
}

TEST_F(UndoSnapshotTest, AdjacentSelectedObjectsSwapCleanly) {
  select({2, 1, 0, 3});
  ASSERT_TRUE(takeUndoSnapshot());
  moveObjects(editorState.selectionHead, 0, 7);
  undo();
  EXPECT_EQ(drawingLefts(), (std::vector<int>{0, 10, 20, 30}));
  for (DrawObject* o = editorState.drawingHead->next; o; o = o->next)
    EXPECT_EQ(o->bounds.top, 0);
  undo();
  for (DrawObject* o = editorState.drawingHead->next; o; o = o->next)
    EXPECT_EQ(o->bounds.top, 7);
}

TEST_F(UndoSnapshotTest, UndoOfAGroupKeepsMembersAndDrawingOrder) {
  // Replace box 1 by a group of two boxes.
  DrawObject* group = makeGroup({makeBox(50, 50, 60, 60), makeBox(70, 70, 80, 80)});
  DrawObject* box = boxes[1];
  group->prev = box->prev, group->next = box->next;
  box->prev->next = group, box->next->prev = group;
  freeObjects(box, false, false);
  boxes[1] = group;
  select({1});
  ASSERT_TRUE(takeUndoSnapshot());
  moveObjects(group, 5, 5);
  undo();
  DrawObject* restored = editorState.drawingHead->next->next;
  ASSERT_EQ(restored->kind, GROUP);
  EXPECT_EQ(restored->child->bounds, (Bounds16{50, 50, 60, 60}));
  EXPECT_EQ(restored->child->next->bounds, (Bounds16{70, 70, 80, 80}));
  EXPECT_EQ(restored->next, boxes[2]);
}

TEST_F(UndoSnapshotTest, OutOfMemoryAsksAndTheAnswerDecides) {
  select({0, 1});
  std::vector<std::string> asked;
  int answer = IDNO;
  setMessageBoxHandler([&](HWND, const char* text, const char* caption, UINT type) {
    asked.push_back(text);
    EXPECT_STREQ(caption, "QUILLORA");
    EXPECT_EQ(type, MB_YESNO | MB_ICONQUESTION);
    return answer;
  });
  heapFailAllocation(2);
  EXPECT_FALSE(takeUndoSnapshot());
  heapFailAllocation(1);
  answer = IDYES;
  EXPECT_TRUE(takeUndoSnapshot());
  EXPECT_EQ(editorState.undoList, nullptr);
  EXPECT_EQ(asked,
            (std::vector<std::string>(2, "Insufficient Memory for Undo, make changes anyway?")));
}

TEST_F(UndoSnapshotTest, SnapshotNoLongerFitsAnEmptiedOrShorterSelection) {
  select({0, 1});
  ASSERT_TRUE(takeUndoSnapshot());
  EXPECT_TRUE(snapshotFitsSelection());
  select({0});
  EXPECT_FALSE(snapshotFitsSelection());
  editorState.selectionHead = editorState.selectionTail = nullptr;
  EXPECT_FALSE(snapshotFitsSelection());
}

} // namespace
