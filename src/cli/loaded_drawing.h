// A drawing file read for a qlrtool command: the file's preamble as stored,
// what the reader dropped, and the drawing as the editor would hold it (sizes
// forced into the editor's range), owned and freed when it goes. What went
// wrong is printed on stderr; what was dropped is the command's to report.
#pragma once

#include <string>
#include <vector>

#include "model/document.h"
#include "persist/drawing_image.h"
#include "persist/object_records.h"

class LoadedDrawing {
public:
  explicit LoadedDrawing(const char* path);
  ~LoadedDrawing();
  LoadedDrawing(const LoadedDrawing&) = delete;
  LoadedDrawing& operator=(const LoadedDrawing&) = delete;

  bool ok() const { return ok_; }
  const DrawingPreamble& preamble() const { return preamble_; }
  const DropCounts& dropped() const { return dropped_; }
  const Document& document() const { return document_; }
  // The first top-level object (owned by this), or null for an empty drawing.
  const DrawObject* first() const {
    return document_.drawingHead ? document_.drawingHead->next : nullptr;
  }

private:
  Document document_;
  DrawingPreamble preamble_;
  DropCounts dropped_;
  bool ok_ = false;
};

// Each message on its own line of stderr as "qlrtool: MESSAGE".
void printMessages(const std::vector<std::string>& messages);
