/*
 * Defines the one editor state and resets it by assigning a default-built value.
 */
#include "shell/editor_state.h"

EditorState editorState;

void resetEditorState() { editorState = EditorState{}; }
