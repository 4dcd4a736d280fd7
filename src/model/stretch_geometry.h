// Fitting objects into new rectangles: stretching one object by a corner
// handle, and scaling a group's members about its centre.
#pragma once

#include "model/draw_object.h"
#include "model/text_fitter.h"
#include "platform/win_types.h"

// Fits `obj` into the rectangle spanned by p and q (any two opposite corners).
// A text changes its font size instead of its shape; a group scales its members
// about its centre. Returns the area to repaint in drawing units: the old and
// new bounds widened by half the (largest) pen width. `fitText` may be empty; it re-measures a text
// after its size changed, keeping its anchor (the left and top of its bounds).
RECT stretchObject(DrawObject* obj, POINT p, POINT q, const TextFitter& fitText);

// Scales every object of the chain from `first` through selNext, groups at every
// depth, by (sx, sy) about the old centre, placing it about the new centre.
// Returns the largest pen width found.
int scaleChain(DrawObject* first, float ox, float oy, float nx, float ny, float sx, float sy,
               const TextFitter& fitText);

// The font size factor for a text fitted by (sx, sy): the factor nearer to 1,
// so that a text never grows or shrinks more than its box does.
float textScaleFactor(float sx, float sy);
