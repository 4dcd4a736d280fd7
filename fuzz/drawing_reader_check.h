// What the drawing reader must do with any bytes: never crash, free all it
// allocates, and hand back objects (unknown kinds included) that write and read
// back to the very same bytes, with nothing dropped the second time. The fuzzer
// runs this on every input it makes; the tests run it on every input that ever
// broke the reader. A broken promise aborts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "model/object_heap.h"
#include "model/object_list.h"
#include "persist/drawing_image.h"
#include "persist/object_records.h"

inline std::vector<uint8_t> drawingImageOf(const DrawingSettings& settings,
                                           const DrawObject* first) {
  std::vector<uint8_t> image(drawingImageSize(first));
  ByteWriter out(image.data(), image.size());
  writeDrawingImage(settings, first, out);
  if (out.overflowed() || out.written() != image.size())
    std::abort();
  return image;
}

// Reads a whole drawing image after a new sentinel; returns the sentinel (owned
// by the caller) or null when the image is not a drawing or reading failed.
// `dropped`, when given, receives what the reader left out.
inline DrawObject* readDrawingImage(const uint8_t* data, size_t size, DrawingPreamble& preamble,
                                    DropCounts* dropped = nullptr) {
  ByteReader in(data, size);
  if (readDrawingPreamble(in, preamble) != PreambleStatus::Ok)
    return nullptr;
  DrawObject* head = newObject(LIST_HEAD, 0);
  if (!head)
    return nullptr;
  ReadResult read = readObjects(head, false, in, preamble.version13);
  if (read.status != ReadStatus::Ok) {
    if (head->next)
      std::abort(); // a failed read must leave the sentinel as it was
    freeObject(head);
    return nullptr;
  }
  if (dropped)
    *dropped = read.dropped;
  return head;
}

inline void checkDrawingReader(const uint8_t* data, size_t size) {
  long liveBefore = heapLiveBlocks();
  DrawingPreamble preamble;
  if (DrawObject* head = readDrawingImage(data, size, preamble)) {
    std::vector<uint8_t> image = drawingImageOf(preamble.settings, head->next);
    DrawingPreamble again;
    DropCounts droppedAgain;
    DrawObject* reread = readDrawingImage(image.data(), image.size(), again, &droppedAgain);
    if (!reread || drawingImageOf(again.settings, reread->next) != image ||
        droppedAgain.total() != 0)
      std::abort();
    // The model's walks over what was read: bounds and copies of the whole list.
    chainBounds(head->next);
    freeObjects(copySelectionChain(head->next), Links::NEXT);
    freeObjects(reread, Links::NEXT);
    freeObjects(head, Links::NEXT);
  }
  if (heapLiveBlocks() != liveBefore)
    std::abort();
}
