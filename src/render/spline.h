// The smooth curve of a SPLINE object: a uniform cubic B-spline through the
// control points, with the first and last point repeated so that the curve
// starts and ends on them, flattened to a polyline of short segments.
#pragma once

#include <vector>

#include "model/draw_object.h"
#include "platform/gdi.h"

// Segments per span of the curve.
constexpr int SPLINE_STEPS = 10;

// The polyline that drawSpline draws for `count` control points: the first
// point, then SPLINE_STEPS samples per span, 1 + 10 * count vertices in all.
// Fewer than two points give no vertices. Two points give the straight segment
// between them (their spans have collinear control points), so nothing beyond
// the object's points is ever read.
std::vector<POINT> splineVertices(const Point16* points, int count);

// Draws the curve of `count` control points with MoveTo and LineTo in the
// context's current pen; selects nothing.
void drawSpline(HDC dc, const Point16* points, int count);
