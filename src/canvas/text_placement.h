// Placing a new text object with the text tool: the text entry dialog, then
// the object at the pointer, measured in the font of the current text settings.
#pragma once

#include "platform/win_types.h"

// Runs the text entry dialog over `canvas` and, unless it is cancelled, makes
// a text object whose first line's bottom-left corner is at the pointer
// (the canvas's gesture state). The drawing is marked changed when an object
// was made.
void placeText(HWND canvas);

struct TextBox {
  int width;      // of the widest line, in drawing units
  int lineHeight; // the font's cell height, in drawing units
};

// Measures `lines` lines of `text` (Windows-1252, CR LF, NUL-terminated, `length`
// bytes with the NUL) in the current text settings' font on the canvas as at
// 100 % zoom.
TextBox measureNewText(HWND canvas, const char* text, int length, int lines);
