// Where the curved figures' outlines run, the same on the raster and the vector
// devices: the arc of the ellipse inside a box between the angles of two points,
// and the corners of a rounded rectangle. Centres are the box's middle; radii are
// half the box less half a pixel, as the outline runs through pixel centres.
#pragma once

#include "platform/gdi_types.h"

namespace gdi {

struct ArcSweep {
  double cx, cy; // the centre
  double rx, ry; // the radii, never negative
  double a0, a1; // radians counter-clockwise on screen (y up), a0 < a1 <= a0 + 2 pi
};
// The arc of `box`'s ellipse from the angle of `start` to that of `end`.
ArcSweep arcSweep(RECT box, POINT start, POINT end);

struct CornerRadii {
  double rx, ry; // never negative
};
// The radii of the corner ellipses of a rounded rectangle in `box`.
CornerRadii cornerRadii(RECT box, int ellipseWidth, int ellipseHeight);

} // namespace gdi
