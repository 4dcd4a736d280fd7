// A drawing file read for a qlrtool command: owns its object list and frees it
// when it goes. Failures are reported (on stderr) by the drawing file reader.
#pragma once

#include "model/draw_object.h"
#include "persist/drawing_image.h"

class LoadedDrawing {
public:
  explicit LoadedDrawing(const char* path);
  ~LoadedDrawing();
  LoadedDrawing(const LoadedDrawing&) = delete;
  LoadedDrawing& operator=(const LoadedDrawing&) = delete;

  bool ok() const { return ok_; }
  const DrawingPreamble& preamble() const { return preamble_; }
  // The first top-level object (owned by this), or null for an empty drawing.
  const DrawObject* first() const { return head_ ? head_->next : nullptr; }

private:
  DrawObject* head_;
  DrawingPreamble preamble_;
  bool ok_ = false;
};
