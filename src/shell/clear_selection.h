// Emptying the selection from outside the canvas: a click on the frame beside
// the canvas, or a tool chosen on the palette.
#pragma once

// Erases the selection marks of the whole selection chain on the canvas,
// clears the selection chain and sets mouseState to IDLE. The undo snapshot is
// left as it is. Call only while a selection exists.
void clearSelection();
