/*
 * Erases the selection marks, then empties the selection chain and returns the mouse to idle.
 */
#include "shell/clear_selection.h"

#include "canvas/canvas_dc.h"
#include "shell/editor_state.h"

void clearSelection() {
  EditorState& s = editorState;
  if (s.canvasWindow)
    drawSelectionMarks(s.canvasWindow, s.document.selectionHead, MarkScope::WHOLE_CHAIN);
  s.document.selectionHead = s.document.selectionTail = nullptr;
  s.mouseState = IDLE;
}
