// The whole drawing painted as the canvas would paint it if it were as large
// as the zoomed drawing: for pictures of a drawing outside the editor window.
#pragma once

#include "model/document.h"
#include "platform/gdi_types.h"
#include "render/paint_view.h"

// A new raster context (the caller deletes it with DeleteDC) of the drawing
// size of `doc` at `zoomFactor` (one of ZOOM_FACTORS), white, with the grid
// when asked, and every object of the drawing list. No selection marks. Null
// when the zoom is not one of the five or the surface cannot be made.
HDC paintDrawingRaster(const Document& doc, int zoomFactor, GridDots grid);
