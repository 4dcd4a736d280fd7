// The editor's state: one instance, `editorState`, made of what the canvas
// edits with (the document, the view, tools, modes, defaults, the canvas's
// windows) and the frame's own windows. Tests reset it to its start-up values
// with resetEditorState().
#pragma once

#include "canvas/editing_state.h"
#include "platform/win_types.h"

struct EditorState : EditingState {
  HWND mainWindow = nullptr;
  HMENU mainMenu = nullptr;

  // What the Pen, Font and Size popups showed when they last opened (the
  // selection's values or the defaults; 0 with several objects selected). The
  // arrow and font commands work from these.
  int16_t menuArrowFlags = 0;
  int16_t menuTextFace = 0;
  int16_t menuTextStyle = 0;
  int16_t menuTextSize = 0;
};

extern EditorState editorState;

// Puts every field back to its start-up value. Frees nothing: the caller frees
// the lists it owns first.
void resetEditorState();

// Whether objects are selected (ONE_SELECTED or MANY_SELECTED).
inline bool selectionExists() { return selectionExists(editorState); }
