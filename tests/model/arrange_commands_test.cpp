#include "model/arrange_commands.h"

#include <gtest/gtest.h>

#include "model/document_fixture.h"
#include "model/object_fixtures.h"

namespace {

class ArrangeCommandsTest : public DocumentTest {
protected:
  void SetUp() override {
    DocumentTest::SetUp();
    for (int i = 0; i < 4; ++i)
      objs[i] = add(i == 1 ? makeGroup({makeBox(0, 0, 1, 1)}) : makeBox(i, i, i + 1, i + 1));
  }
  DrawObject* objs[4];
};

TEST_F(ArrangeCommandsTest, DeleteUnlinksTheChainAndMovesTheTailBack) {
  select({objs[3], objs[1]});
  deleteSelection(doc);
  EXPECT_EQ(doc.selectionHead, nullptr);
  EXPECT_EQ(doc.selectionTail, nullptr);
  DrawObject* head = doc.drawingHead;
  ASSERT_EQ(head->next, objs[0]);
  EXPECT_EQ(objs[0]->next, objs[2]);
  EXPECT_EQ(objs[2]->prev, objs[0]);
  EXPECT_EQ(objs[2]->next, nullptr);
  EXPECT_EQ(doc.drawingTail, objs[2]);
}

TEST_F(ArrangeCommandsTest, DeleteWithNothingSelectedChangesNothing) {
  deleteSelection(doc);
  EXPECT_EQ(doc.drawingTail, objs[3]);
  EXPECT_EQ(doc.drawingHead->next, objs[0]);
}

} // namespace
