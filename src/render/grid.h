// The dotted grid of the canvas: dots at the minor spacing along the major
// grid lines, one SetPixel each, under the drawing.
#pragma once

#include "model/document.h"
#include "platform/gdi_types.h"
#include "render/view_state.h"

// Draws the grid dots of `settings` over the part of the drawing `view` shows
// on `dc`, which has the view mapping set. Spacings of zero or less draw nothing.
void drawGrid(HDC dc, const ViewState& view, const DrawingSettings& settings);
