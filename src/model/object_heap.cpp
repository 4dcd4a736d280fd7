/*
 * Hands out zero-filled calloc blocks and counts the live ones; a countdown makes one chosen
 * allocation fail for tests.
 */
#include "model/object_heap.h"

#include <cstdlib>

namespace {
long failCountdown = 0;
long liveBlocks = 0;
} // namespace

void* heapAllocZeroed(size_t bytes) {
  if (failCountdown > 0 && --failCountdown == 0)
    return nullptr;
  // A zero-byte request still gets a block, so null only means failure.
  void* block = std::calloc(1, bytes ? bytes : 1);
  if (block)
    ++liveBlocks;
  return block;
}

void heapFree(void* block) {
  if (!block)
    return;
  --liveBlocks;
  std::free(block);
}

void heapFailAllocation(long n) { failCountdown = n; }

long heapLiveBlocks() { return liveBlocks; }
