// The dotted grid of the canvas: dots at the minor spacing along the major
// grid lines, one SetPixel each, under the drawing.
#pragma once

#include "platform/gdi_types.h"

// Draws the grid dots over the visible part of the canvas (the view state and
// grid spacings of editorState) on `dc`, which has the view mapping set.
// Spacings of zero or less draw nothing.
void drawGrid(HDC dc);
