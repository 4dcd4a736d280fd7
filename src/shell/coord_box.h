// The coordinate readout: a small borderless box on the frame's caption bar
// that shows the mouse position over the canvas in drawing units. The canvas
// feeds it; the frame keeps it in place as the frame moves; Show Coord closes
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

// As frameMoved, but only when the frame's window rectangle has a new top-left
// corner since the last placement: a resize from the left or top edge, or a
// window manager that put its frame around the window after it was placed.
// A resize from the right or bottom edge leaves the box where it is.
void followFrame(HWND frame);

// Show Coord: closes the box and removes the tick, or reopens it, places it and
// ticks the item.
void showCoordCommand(HWND frame);
