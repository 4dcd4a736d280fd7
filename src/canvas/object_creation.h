// Turning a finished creation gesture into a drawing object: the new record,
// styled from the defaults for new objects, appended at the front of the
// drawing and drawn at once. The gestures themselves are in creation_gesture.
#pragma once

#include "model/draw_object.h"
#include "platform/win_types.h"

// Makes one object of kind `currentTool` from (x1, y1) to (x2, y2): the
// gesture's first and last points, or a text's rectangle. `count` is the number
// of `points` of a POLY, UNPOLY or SPLINE or the number of lines of an ABC,
// whose bytes (`textLength` of them, the NUL included) are `text`. Makes nothing
// for an empty input (a zero-size shape, fewer than 2 points, a text without a
// character). Otherwise the new object, owned by the drawing list, becomes
// `drawingTail` and mouseState becomes IDLE; a one-shot tool then gives way to
// the pointer and the new object is selected alone. When memory runs out,
// "Out of Memory" is shown (owned by `window`, the canvas), the canvas is
// repainted and nothing changes.
void createObject(HWND window, int x1, int y1, int x2, int y2, int count, const Point16* points,
                  int textLength, const char* text);

// The ellipse of a new arc from (x1, y1) to (x2, y2): the drag rectangle is
// the quarter of it that runs counter-clockwise from the first point to the
// last, so the ellipse's centre lies at the drag rectangle's corner that makes
// this so.
Bounds16 newArcEllipse(int x1, int y1, int x2, int y2);
