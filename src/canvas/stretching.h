// Reshaping a selected object by its handles: stretching by a corner handle,
// dragging a vertex of a polygon, polyline or spline, and dragging an end of an
// arc, chord or pie. The gestures themselves are the entry points declared in
// canvas_state.h; these are the pieces of geometry they share.
#pragma once

#include <cstdint>

#include "model/draw_object.h"

// The box whose corners are the stretch handles: the bounds, or for a LINE
// the box of its end points (the bounds less their margin).
Bounds16 handleBox(const DrawObject* obj);

// The proportional Constrain of a stretch: moves the pointer (px, py) so that
// the rectangle from the anchor keeps the object's width-to-height ratio, the
// side stretched relatively more deciding. A LINE goes in 45-degree steps
// instead. A side of zero length stays zero; with both sides zero there is no
// ratio to keep and the pointer stays. The object is not changed.
void constrainStretch(int anchorX, int anchorY, int16_t& px, int16_t& py, const DrawObject* obj);
