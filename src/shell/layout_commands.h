// The Layout menu's commands: grid, snapping, constraint, the readout box and
// the zoom levels.
#pragma once

#include "platform/win_types.h"

// Runs Show Grid, Snap to Grid, Constrain, Show Coord or a zoom command.
// Returns false for any other command.
bool layoutCommand(HWND frame, UINT command);

// The zoom factor of a zoom command (1, 2, 4, 8, 16 for 25 % .. 400 %), or 0
// when `command` is none.
int zoomFactorOf(UINT command);

// Zooms to `newFactor` (one of ZOOM_FACTORS) as the zoom commands do, ticking its
// item, but keeps the drawing point at canvas position `fixed` where it is, as far
// as the scroll ranges allow.
void zoomAround(HWND frame, int newFactor, POINT fixed);
