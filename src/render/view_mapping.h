// The one mapping between drawing units and canvas device pixels: a drawing
// unit is zoomFactor / 4 pixels, shifted by the scroll position of the view.
// Quotients truncate toward zero.
#pragma once

#include "platform/gdi_types.h"
#include "render/view_state.h"

// The window and viewport extents that give the zoom: at or below 100 % the
// window extent shrinks the drawing, above it the viewport extent enlarges it.
struct ViewExtents {
  int windowExt;
  int viewportExt;
};
ViewExtents viewExtents(int zoomFactor);

// Device pixel of the canvas to drawing units (mouse positions).
POINT toDrawingPoint(const ViewState& view, int deviceX, int deviceY);

// A rectangle in drawing units to the canvas client rectangle that repaints
// it, widened by 4 pixels up and left and 8 down and right so that wide pens
// and the shape's own right and bottom edges are covered.
RECT toClientRect(const ViewState& view, const RECT& drawingRect);

// The part of the drawing the canvas shows, in drawing units, edges included.
RECT visibleRect(const ViewState& view);

// Maps `dc` so that drawing coordinates go in unchanged: MM_ANISOTROPIC with
// the zoom's extents and the viewport origin at minus the scroll position.
// Pen widths and font heights in drawing units then scale with the zoom.
// Brushes selected afterwards have their hatches and patterns laid from the
// drawing's origin too, so that the pixels a scroll keeps match the strip it
// paints, as in a repaint of the whole canvas.
void setViewMapping(HDC dc, const ViewState& view);
