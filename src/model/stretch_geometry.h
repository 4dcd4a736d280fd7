// Fitting objects into new rectangles: stretching one object by a corner
// handle, and scaling a group's members about its centre.
#pragma once

#include "model/draw_object.h"
#include "platform/win_types.h"

// Re-measures a text object after its size changed, keeping its anchor (the
// left and top of its bounds). The canvas passes the renderer's text fitting.
using TextFitter = void (*)(DrawObject* text);

// Fits `obj` into the rectangle spanned by p and q (any two opposite corners).
// A text changes its font size instead of its shape; a group scales its members
// about its centre. Returns the area to repaint in drawing units: the old and
// new bounds widened by half the (largest) pen width. `fitText` may be null.
RECT stretchObject(DrawObject* obj, POINT p, POINT q, TextFitter fitText);

// Scales every object of the chain from `first` through selNext, groups at every
// depth, by (sx, sy) about the old centre, placing it about the new centre.
// Returns the largest pen width found.
int scaleChain(DrawObject* first, float ox, float oy, float nx, float ny, float sx, float sy,
               TextFitter fitText);

// The font size factor for a text fitted by (sx, sy): the factor nearer to 1,
// so that a text never grows or shrinks more than its box does.
float textScaleFactor(float sx, float sy);
