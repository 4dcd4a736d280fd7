#include "cli/loaded_drawing.h"

#include "model/object_list.h"
#include "persist/drawing_file.h"

LoadedDrawing::LoadedDrawing(const char* path) : head_(newObject(LIST_HEAD, 0)) {
  ok_ = head_ && readDrawingFile(nullptr, head_, path, preamble_) != nullptr;
}

LoadedDrawing::~LoadedDrawing() { freeObjects(head_, true, false); }
