#include "shell/clear_selection.h"

#include "render/feedback.h"
#include "shell/editor_state.h"

void clearSelection() {
  EditorState& s = editorState;
  drawMarks(s.canvasWindow, s.selectionHead, true);
  s.selectionHead = s.selectionTail = nullptr;
  s.mouseState = IDLE;
}
