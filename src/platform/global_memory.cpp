/*
 * Implements global blocks as heap records of a zeroed byte array, its size and a lock count.
 * GlobalAlloc creates them unless a test has queued failures through setGlobalAllocFailures.
 * GlobalLock and GlobalUnlock only move the count and hand back the same address, and GlobalFree
 * deletes the record whatever the count.
 */
#include "platform/global_memory.h"

#include <memory>
#include <new>

struct GlobalBlock {
  std::unique_ptr<BYTE[]> bytes;
  DWORD size = 0;
  int locks = 0;
};

namespace {
int pendingFailures = 0;
}

void setGlobalAllocFailures(int count) { pendingFailures = count; }

HGLOBAL GlobalAlloc(UINT /*flags*/, DWORD bytes) {
  if (bytes == 0)
    return nullptr;
  if (pendingFailures > 0) {
    --pendingFailures;
    return nullptr;
  }
  auto* block = new (std::nothrow) GlobalBlock;
  if (!block)
    return nullptr;
  block->bytes.reset(new (std::nothrow) BYTE[bytes]());
  if (!block->bytes) {
    delete block;
    return nullptr;
  }
  block->size = bytes;
  return block;
}

void* GlobalLock(HGLOBAL block) {
  if (!block)
    return nullptr;
  ++block->locks;
  return block->bytes.get();
}

BOOL GlobalUnlock(HGLOBAL block) {
  if (!block || block->locks == 0)
    return FALSE;
  --block->locks;
  return block->locks > 0 ? TRUE : FALSE;
}

DWORD GlobalSize(HGLOBAL block) { return block ? block->size : 0; }

HGLOBAL GlobalFree(HGLOBAL block) {
  delete block;
  return nullptr;
}
