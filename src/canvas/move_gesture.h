// Dragging the selection to a new place (mouseState MOVING): a dotted outline of
// every selected object follows the pointer; the release moves the objects,
// after taking the undo snapshot, and repaints the old and the new place.
#pragma once

#include "platform/win_types.h"

// Press on a selected object: anchors the pointer to the first selected
// object's top-left corner and enters MOVING with the move cursor.
void beginMove(HWND canvas);
// Mouse move in MOVING: the outline follows the pointer.
void trackMove(HWND canvas);
// Release in MOVING: erases the outline and moves the selection by the
// pointer's displacement, unless the user declines to go on without undo; then
// mouseState from the selection.
void releaseMove(HWND canvas);
// Esc in MOVING: the outline goes and nothing moves; mouseState from the selection.
void cancelMove(HWND canvas);
// Draws the outline on the screen once more (erasing it, or showing it again
// after a scroll).
void invertMoveFeedback(HWND canvas);

// The arrow keys: moves the selection by (dx, dy) as a completed drag does (undo,
// isDirty, duplicate offset, repaint), stopping at the drawing's edges.
void nudgeSelection(HWND canvas, int dx, int dy);
