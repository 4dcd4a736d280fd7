/*
 * Turns a changed drawing area into canvas client coordinates and invalidates it, background
 * erased; repaintSelection does this for the selection chain's bounds.
 */
#include "shell/canvas_repaint.h"

#include "model/object_list.h"
#include "platform/user.h"
#include "render/view_mapping.h"
#include "shell/editor_state.h"

void repaintDrawingArea(const RECT& area) {
  EditorState& s = editorState;
  if (!s.canvasWindow)
    return;
  // Mapped through the current view.
  RECT client = toClientRect(s.view, area);
  InvalidateRect(s.canvasWindow, &client, TRUE);
}

void repaintSelection() {
  const DrawObject* selection = editorState.document.selectionHead;
  if (selection)
    repaintDrawingArea(chainBounds(selection));
}
