// The canvas asked to repaint the part of the drawing a command has changed.
#pragma once

#include "platform/win_types.h"

// Invalidates `area` (drawing units, mapped through the view) on the canvas;
// nothing when there is no canvas.
void repaintDrawingArea(const RECT& area);

// The same for the area the selection chain covers; nothing when nothing is
// selected.
void repaintSelection();
