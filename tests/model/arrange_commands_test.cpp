#include "model/arrange_commands.h"

#include <gtest/gtest.h>

#include "model/heap_check.h"
#include "model/object_fixtures.h"
#include "shell/editor_state.h"

namespace {

class ArrangeCommandsTest : public HeapCheckedTest {
protected:
  void SetUp() override {
    HeapCheckedTest::SetUp();
    resetEditorState();
    EditorState& s = editorState;
    s.drawingHead = s.drawingTail = newObject(LIST_HEAD, 0);
    for (int i = 0; i < 4; ++i) {
      objs[i] = i == 1 ? makeGroup({makeBox(0, 0, 1, 1)}) : makeBox(i, i, i + 1, i + 1);
      objs[i]->prev = s.drawingTail;
      s.drawingTail->next = objs[i];
      s.drawingTail = objs[i];
    }
  }
  void TearDown() override {
    freeObjects(editorState.drawingHead, true, false);
    resetEditorState();
    HeapCheckedTest::TearDown();
  }
  DrawObject* objs[4];
};

TEST_F(ArrangeCommandsTest, DeleteUnlinksTheChainAndMovesTheTailBack) {
  objs[3]->selNext = objs[1];
  objs[1]->selNext = nullptr;
  deleteSelection(objs[3]);
  DrawObject* head = editorState.drawingHead;
  ASSERT_EQ(head->next, objs[0]);
  EXPECT_EQ(objs[0]->next, objs[2]);
  EXPECT_EQ(objs[2]->prev, objs[0]);
  EXPECT_EQ(objs[2]->next, nullptr);
  EXPECT_EQ(editorState.drawingTail, objs[2]);
}

TEST_F(ArrangeCommandsTest, DeleteOfASentinelOrNothingChangesNothing) {
  deleteSelection(nullptr);
  deleteSelection(editorState.drawingHead);
  EXPECT_EQ(editorState.drawingTail, objs[3]);
  EXPECT_EQ(editorState.drawingHead->next, objs[0]);
}

} // namespace
