// Geometry of arcs, chords and pies: the ellipse's centre and quadrants, the
// bounds an arc covers, and moving an end point onto the ellipse.
//
// Quadrants are numbered in the arc's drawing direction (counter-clockwise on
// the screen, y downward): 1 upper left, 2 lower left, 3 lower right, 4 upper
// right. A point level with the centre counts to the upper quadrant.
#pragma once

#include "model/draw_object.h"
#include "platform/win_types.h"

POINT ellipseCenter(const DrawObject* arc);

int quadrantOf(POINT center, int x, int y);

// Sets the arc's bounds to the quadrant boxes of its ellipse that it runs
// through. Returns the repaint area in drawing units: the union of the old and
// new bounds widened by half the pen width.
RECT updateArcBounds(DrawObject* arc);

// Moves the start point (selector 1) or the end point (otherwise) to where the
// ray from the ellipse's centre through `point` meets the ellipse.
void moveArcEnd(DrawObject* arc, POINT point, int selector);
