// The canvas's picture of a drawing without the selection marks: the grid
// when shown, then every visible object in list order.
#pragma once

#include "model/document.h"
#include "platform/gdi_types.h"
#include "render/view_state.h"

enum class GridDots { HIDDEN, SHOWN };

// Paints the drawing list of `doc` on `dc` as the canvas shows it in `view`,
// culled to the view's canvas size, with the grid of the document's settings
// when `grid` is SHOWN. The context's mapping and attributes are as they were
// afterwards. The background is the caller's (the canvas erases to white).
void paintView(HDC dc, const Document& doc, const ViewState& view, GridDots grid);
