// What the clipboard reader must do with any private data: never crash, free all it
// allocates, leave the list it pastes into as it was when it fails, add no group that
// was cut short, and hand back objects that copy and paste back to the very same
// bytes with nothing dropped the second time. A broken promise aborts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "model/object_heap.h"
#include "model/object_list.h"
#include "persist/clipboard_records.h"

// Pastes `data` after a drawing of one object; returns the list's sentinel (owned by
// the caller) and the paste's result. The one object stays first.
inline DrawObject* pasteInto(const uint8_t* data, size_t size, ReadResult* result) {
  DrawObject* head = newObject(LIST_HEAD, 0);
  DrawObject* existing = head ? newObject(BOX, 0) : nullptr;
  if (!existing) {
    freeObject(head);
    return nullptr;
  }
  head->next = head->selNext = existing;
  existing->prev = head;
  ByteReader in(data, size);
  *result = deserialiseObjects(existing, in);
  return head;
}

inline bool holdsUnfinishedGroup(const DrawObject* first) {
  for (const DrawObject* obj = first; obj; obj = obj->next)
    if (obj->kind == GROUP && (!obj->child || holdsUnfinishedGroup(obj->child)))
      return true;
  return false;
}

inline void checkClipboardReader(const uint8_t* data, size_t size) {
  const long liveBefore = heapLiveBlocks();
  ReadResult read{};
  if (DrawObject* head = pasteInto(data, size, &read)) {
    DrawObject* existing = head->next;
    if (read.status != ReadStatus::Ok && existing->next)
      std::abort(); // a failed paste adds nothing
    if (read.status == ReadStatus::Ok && existing->next) {
      if (holdsUnfinishedGroup(existing->next))
        std::abort();
      std::vector<uint8_t> copied = clipboardData(existing->next, true);
      ReadResult again{};
      DrawObject* reread = pasteInto(copied.data(), copied.size(), &again);
      if (!reread || again.status != ReadStatus::Ok || again.dropped.total() != 0 ||
          clipboardData(reread->next->next, true) != copied)
        std::abort();
      freeObjects(reread, Links::NEXT);
    }
    freeObjects(head, Links::NEXT);
  }
  if (heapLiveBlocks() != liveBefore)
    std::abort();
}
