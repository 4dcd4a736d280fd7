// The tool palette: twelve 24x24 buttons in a column at the frame's left edge,
// button i choosing tool i (0 the pointer, 1..11 the object kinds). A click
// chooses a tool for one object; a double or right click keeps it.
#pragma once

#include "platform/win_types.h"
#include "resources/tool_button_face.h"

// Window procedure of the buttons (class "QUILCHILD").
LRESULT CALLBACK CHILDWNDPROC(HWND button, UINT message, WPARAM wParam, LPARAM lParam);

// Creates the buttons top to bottom into editorState.paletteButtons.
void createToolPalette(HWND frame, HINSTANCE instance);

// The bitmap resource button `tool` shows now: the plain face when it is not
// the current tool, "_D" when current for one object, "_DD" when kept (the
// pointer has no kept face and shows "_D").
const char* toolButtonBitmap(int tool);
