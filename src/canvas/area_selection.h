// Selecting by area (mouseState AREA_SELECT): a dash-dot rectangle from the
// press point follows the pointer, clamped to the drawing, with the mouse
// captured; past an edge of the canvas the view scrolls a line per mouse move.
#pragma once

#include "platform/win_types.h"

// Press on empty space: anchors the rectangle at the pointer and captures the mouse.
void beginAreaSelection(HWND canvas);
// Mouse move in AREA_SELECT; (deviceX, deviceY) is the raw position in the canvas.
void trackAreaSelection(HWND canvas, int deviceX, int deviceY);
// Release: selects what lies wholly inside and sets mouseState.
void releaseAreaSelection(HWND canvas);
// Esc: the rectangle goes, the capture ends and nothing more is selected;
// mouseState from the selection (kept when the press added to it with Shift).
void cancelAreaSelection(HWND canvas);
// Draws the rectangle on the screen once more (erasing it, or showing it again
// after a scroll).
void invertAreaFeedback(HWND canvas);
