// The canvas's picture of the drawing without the selection marks: the grid
// when shown, then every visible object in list order.
#pragma once

#include "platform/gdi_types.h"

// Paints the drawing list of editorState on `dc` as the canvas shows it at the
// current zoom and scroll position, culled to the canvas size. The context's
// mapping and attributes are as they were afterwards. The background is the
// caller's (the canvas erases to white before painting).
void paintView(HDC dc, bool withGrid);
