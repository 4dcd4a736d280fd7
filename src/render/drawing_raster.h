// The whole drawing painted as the canvas would paint it if it were as large
// as the zoomed drawing: for pictures of a drawing outside the editor window.
#pragma once

#include "platform/gdi_types.h"

// A new raster context (the caller deletes it with DeleteDC) of the drawing
// size at `zoomFactor` (1, 2, 4, 8 or 16), white, with the grid when
// `withGrid`, and every object of editorState's drawing list. No selection
// marks. The view state of editorState is as it was afterwards. Null when the
// zoom is not one of the five or the surface cannot be made.
HDC paintDrawingRaster(int zoomFactor, bool withGrid);
