// A fixture base that fails a test which leaves heap blocks behind.
#pragma once

#include <gtest/gtest.h>

#include "model/object_heap.h"

class HeapCheckedTest : public ::testing::Test {
protected:
  void SetUp() override { liveAtStart = heapLiveBlocks(); }
  void TearDown() override {
    heapFailAllocation(0);
    EXPECT_EQ(heapLiveBlocks(), liveAtStart) << "heap blocks leaked";
  }
  long liveAtStart = 0;
};
