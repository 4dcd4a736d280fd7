// The heap behind object records and descriptions: zero-filled blocks, null when
// memory is exhausted. Tests can make a chosen allocation fail and count the
// blocks still alive, to prove that failure paths free what they allocated.
#pragma once

#include <cstddef>

// Returns a zero-filled block of `bytes` bytes owned by the caller, or null.
void* heapAllocZeroed(size_t bytes);

// Frees a block from heapAllocZeroed; null is ignored.
void heapFree(void* block);

// For tests: the n-th allocation from now (1 = the next one) fails; 0 turns it off.
void heapFailAllocation(long n);

// For tests: blocks allocated and not yet freed.
long heapLiveBlocks();
