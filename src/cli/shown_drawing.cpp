/*
 * Loads a drawing into the editor's global state for painting. A fresh list head is filled by the
 * file reader, and only on success are the list and the clamped settings handed over. ok is true
 * only if the pattern bitmaps also load.
 */
#include "cli/shown_drawing.h"

#include <algorithm>

#include "model/object_list.h"
#include "persist/drawing_file.h"
#include "resources/pattern_bitmaps.h"
#include "shell/editor_state.h"

namespace {

// For example, a stored width of 0 becomes 1, and 5000 becomes 2047.
int16_t editorSize(int16_t stored) { return int16_t(std::clamp<int>(stored, 1, 2047)); }

} // namespace

ShownDrawing::ShownDrawing(const char* path) {
  resetEditorState();
  DrawObject* head = newObject(LIST_HEAD, 0);
  if (!head)
    return;
  DrawingPreamble preamble;
  DrawObject* tail = readDrawingFile(nullptr, head, path, preamble);
  if (!tail) {
    // On a failed read the head is freed and editorState stays as reset.
    freeObjects(head, true, false);
    return;
  }
  editorState.drawingHead = head;
  editorState.drawingTail = tail;
  editorState.settings = preamble.settings;
  editorState.settings.drawingWidth = editorSize(preamble.settings.drawingWidth);
  editorState.settings.drawingHeight = editorSize(preamble.settings.drawingHeight);
  ok_ = loadPatternBitmaps();
}

ShownDrawing::~ShownDrawing() {
  deletePatternBitmaps();
  if (editorState.drawingHead)
    freeObjects(editorState.drawingHead, true, false);
  resetEditorState();
}
