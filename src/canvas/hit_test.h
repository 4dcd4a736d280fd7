// Which object, corner handle, vertex or arc end lies under a point of the
// canvas. Points are unsnapped drawing units. Shapes are tested by drawing them
// off screen with a thick black pen (and a black fill when they are filled) and
// reading the pixel under the point, so a hit follows exactly what the renderer
// draws. Objects passed in or returned stay owned by their lists, and nothing
// here changes an object for longer than the probe takes.
#pragma once

#include "model/document.h"
#include "model/draw_object.h"

// Every test takes the view's zoom factor: the probe pen and the handles'
// reach are so many screen pixels wide whatever the zoom.

// The topmost top-level object of the document's drawing hit at (x, y), or
// null. The object stays owned by the drawing list.
DrawObject* objectAt(const Document& doc, int x, int y, int zoomFactor);

// The first object of the selNext chain from `first` hit at (x, y), or null.
// Owned by its list.
DrawObject* hitSelection(DrawObject* first, int x, int y, int zoomFactor);

// Whether `obj` is hit: its box (normalised) widened by 4 holds the point and
// then a text anywhere in it, a group through one of its children, any other
// known kind by the probe. An object of an unknown kind is never hit.
bool hitObject(DrawObject* obj, int x, int y, int zoomFactor);

// Whether the pixels `obj` draws with the probe pen (32 / zoomFactor units wide)
// and, when filled, a solid fill cover (x, y). The object's pen and brush are
// changed while it is drawn and put back. A probe that cannot be made is a miss.
bool probeObject(int x, int y, DrawObject* obj, int zoomFactor);

// The corner handle of `obj` within markHalfSize() of (x, y) on both axes: 1
// top-left, 2 bottom-left, 3 bottom-right, 4 top-right (tried in that order), or
// 0. A LINE's corners are those of its end points' box.
int handleAt(const DrawObject* obj, int x, int y, int zoomFactor);

// The lowest index of a vertex of a POLY, UNPOLY or SPLINE within
// markHalfSize() of (x, y), or -1 (also for other kinds).
int vertexAt(const DrawObject* obj, int x, int y, int zoomFactor);

// 1 when the start point of a CURVE, SLICE or PIE lies within markHalfSize()
// of (x, y), else 2 for its end point, else 0 (also for other kinds).
int arcEndAt(const DrawObject* obj, int x, int y, int zoomFactor);
