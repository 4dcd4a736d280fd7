// The coordinate readout: a small borderless box on the frame's caption bar
// that shows the mouse position over the canvas in drawing units. The canvas
// feeds it; the frame keeps it in place as the frame moves or changes size; Show Coord closes
// and reopens it.
#pragma once

#include "platform/win_types.h"
#include "resources/coord_box_template.h"

// Dialog procedure of the box.
BOOL CALLBACK COORDDLGPROC(HWND box, UINT message, WPARAM wParam, LPARAM lParam);

// The readout text of a position: "%4d,%4d". `text` holds at least 16 bytes.
void formatReadout(int x, int y, char* text);

// Creates the box when the frame is created and measures it for its placements.
void createCoordBox(HWND frame);

// The frame moved: remembers its window rectangle and moves the box along.
void frameMoved(HWND frame);

// As frameMoved, but only when the frame's window rectangle has a new top-right
// corner since the last placement, which the box's place hangs on: a resize
// from the right or top edge (also maximising), or a window manager that put
// its frame around the window after it was placed. Left behind, the box would
// float over the middle of a widened caption, or over the caption buttons or
// beside a narrowed frame.
void followFrame(HWND frame);

// Show Coord: closes the box and removes the tick, or reopens it, places it and
// ticks the item.
void showCoordCommand(HWND frame);
