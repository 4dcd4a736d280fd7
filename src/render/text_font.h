// The font of a text object and the measuring that keeps a text object's
// bounds in step with its font.
#pragma once

#include "model/draw_object.h"
#include "platform/gdi.h"

// A new font for face code `face`, cell height `size` (logical units), style
// 70..73 and escapement in tenths of a degree. The caller owns and deletes it.
// An unknown face code asks for Arial.
HFONT createTextFont(int face, int size, int style, int escapement);

struct TextExtent {
  int width;  // of the widest line
  int height; // of the tallest line
};

// The widest and tallest of the text object's lines with the font selected in
// `dc`, in the context's logical units.
TextExtent measureText(HDC dc, const DrawObject* text);

// Sets the text object's right and bottom from its measured text, measured
// unmapped (one drawing unit is one pixel whatever the zoom) on a context of
// `window` (the screen when null). The anchor (left, top) stays. The object
// stays owned by the caller.
void fitTextBounds(HWND window, DrawObject* text);
