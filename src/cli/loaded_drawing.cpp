/*
 * Reads a drawing file once, printing the reader's messages at once and keeping its preamble and
 * drop counts. The destructor frees the document's lists whether or not loading succeeded.
 */
#include "cli/loaded_drawing.h"

#include <cstdio>

#include "persist/drawing_file.h"

LoadedDrawing::LoadedDrawing(const char* path) {
  LoadResult result = loadDrawing(document_, path);
  printMessages(fileMessages(result));
  preamble_ = result.preamble;
  dropped_ = result.dropped;
  ok_ = result.ok();
}

LoadedDrawing::~LoadedDrawing() { freeDocumentLists(document_); }

void printMessages(const std::vector<std::string>& messages) {
  for (const std::string& text : messages)
    std::fprintf(stderr, "qlrtool: %s\n", text.c_str());
}
