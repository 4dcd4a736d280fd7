// The arrowhead at one end of a LINE: two barbs at 153 and 207 degrees from the
// line's direction, and for the notched styles a back point on the line.
#pragma once

#include "platform/gdi.h"

constexpr int ARROW_STYLE_COUNT = 6;

// The points of one arrowhead in drawing order, and how to draw them.
struct ArrowheadShape {
  POINT points[4];
  int count = 0;       // 0 for an unknown style: nothing is drawn
  bool filled = false; // Polygon when set, Polyline otherwise
};

// The arrowhead of `style` (0..5) whose tip is `tip`, on a line coming from
// `tail`. A tail equal to the tip points the arrowhead along +x.
ArrowheadShape arrowheadShape(POINT tip, POINT tail, int style);

// Draws the arrowhead with Polyline or Polygon in the context's current pen and
// brush (the renderer selects a solid pen and brush of the line's colour).
void drawArrowhead(HDC dc, POINT tip, POINT tail, int style);
