// The base of the fixtures that run the editor's own windows: the window system
// as WindowSystemTest has it, the editor's state at its start-up values before
// and after, and a heap that must end as it began. Derived fixtures call
// expectSoundDocument() while their document still stands.
#pragma once

#include "model/document.h"
#include "model/object_heap.h"
#include "shell/editor_state.h"
#include "support/window_system_test.h"

class EditorTest : public WindowSystemTest {
protected:
  void SetUp() override {
    WindowSystemTest::SetUp();
    resetEditorState();
    heapAtStart = heapLiveBlocks();
  }
  void TearDown() override {
    WindowSystemTest::TearDown();
    heapFailAllocation(0);
    EXPECT_EQ(heapLiveBlocks(), heapAtStart) << "drawing objects left behind";
    resetEditorState();
  }

  // The document's lists are linked soundly (see documentLinkFault).
  static void expectSoundDocument() {
    EXPECT_EQ(documentLinkFault(editorState.document), "") << "after the test's last step";
  }

private:
  long heapAtStart = 0;
};
