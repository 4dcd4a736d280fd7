// What the canvas draws over the drawing and that is not part of it: the
// selection marks and the rubber bands and outlines of a gesture. Every figure
// is an inversion (marks R2_NOT, bands with the raster operation the caller
// passes, R2_XORPEN in this program), so drawing it a second time with the same
// arguments erases it. Gestures erase that way, never by repainting.
//
// All coordinates are drawing units, drawn on a DC the caller has mapped. Pen,
// brush and raster operation are put back. The objects stay owned by their
// lists and are not changed.
#pragma once

#include "model/draw_object.h"
#include "platform/gdi_types.h"
#include "render/view_state.h"

// Half the side of a selection mark, in drawing units: 8 screen pixels' worth
// at 25 %, at least 1. The hit tests catch handles within the same distance.
int markHalfSize(int zoomFactor);

// Which marks an object gets besides its corners (a line: its two ends). A
// single selected object shows its vertices while vertex editing is on, and
// an arc its two ends while arc-end editing is on.
struct MarkStyle {
  bool vertices = false; // POLY, UNPOLY, SPLINE: one mark per point
  bool arcEnds = false;  // CURVE, SLICE, PIE: the start and end points
};

enum class MarkScope { ONE_OBJECT, WHOLE_CHAIN };

// The marks of `first` and, for WHOLE_CHAIN, of every object after it along
// selNext, at the size of `zoomFactor`. With `within` (drawing units, edges
// included) a mark that does not touch it is skipped, one that does is drawn
// whole: the same pixels inside it, at less cost for many objects out of view.
void drawMarks(HDC dc, const DrawObject* first, MarkScope scope, MarkStyle style, int zoomFactor,
               const RECT* within = nullptr);

// The band of `kind` between (x1, y1) and (x2, y2): a line for LINE and the
// point kinds, a box, rounded box or ellipse over the two points' rectangle, a
// quarter arc, chord or pie for the arc kinds. Equal points draw nothing.
void drawBand(HDC dc, int kind, int x1, int y1, int x2, int y2, HPEN pen, HBRUSH brush, int rop);

// The arc, chord or pie of `kind` on the ellipse `ellipse` (right and bottom
// inclusive) from `start` to `end`, counter-clockwise.
void drawArcBand(HDC dc, int kind, const RECT& ellipse, POINT start, POINT end, HPEN pen,
                 HBRUSH brush, int rop);

// The outlines of the selection chain from `first`, displaced so that the first
// object's top-left corner lies at (x, y).
void drawMoveOutline(HDC dc, const DrawObject* first, int x, int y, HPEN pen, HBRUSH brush,
                     int rop);

// The outline of `obj` stretched between the fixed corner `anchor` and the pointer.
void drawStretchOutline(HDC dc, const DrawObject* obj, POINT anchor, POINT pointer, HPEN pen,
                        HBRUSH brush, int rop);
