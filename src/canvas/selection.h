// The selection chain: the ordered set of selected top-level objects from
// selectionHead to selectionTail through selNext. It owns nothing; the objects
// stay owned by the drawing list. Every change here keeps the marks on the
// canvas in the style of the resulting mouseState: marks are erased by drawing
// them again in the style they were drawn in.
#pragma once

#include "canvas/editing_state.h"
#include "model/draw_object.h"
#include "platform/win_types.h"

// mouseState from the chain: IDLE when empty, MANY_SELECTED for more than one
// object or one GROUP, ONE_SELECTED otherwise.
void updateSelectionState(EditingState& s);

bool isSelected(const Document& doc, const DrawObject* obj);

// The extent that must lie inside an area selection: a LINE's end points' box,
// the bounds of every other kind.
RECT selectionExtent(const DrawObject* obj);

// Whether `obj` is met walking next from `from`, `from` included.
bool liesAfter(const DrawObject* from, const DrawObject* obj);

// Takes `obj` out of the chain; its own selNext is left as it was.
void unselect(Document& doc, DrawObject* obj);

// Appends every object of the drawing list from `first` along next that lies
// wholly inside the rectangle (edges included; a LINE by its end points, a group
// as a whole) and is not selected yet. Returns the first one appended, or null.
DrawObject* selectArea(Document& doc, DrawObject* first, int x1, int y1, int x2, int y2);

// The press decision's changes, each with its marks on `canvas` (whose editing
// state holds the selection):
// a plain click on an unselected object makes it the only selected one;
void selectOnly(HWND canvas, DrawObject* obj);
// a Shift-click on a selected object takes it out (and updates mouseState);
void removeFromSelection(HWND canvas, DrawObject* obj);
// a Shift-click on an unselected object adds it (in front when it lies before
// the first selected object) and sets MANY_SELECTED;
void addToSelection(HWND canvas, DrawObject* obj);
// a plain press on empty space empties the chain (mouseState is the caller's).
void emptySelection(HWND canvas);

// The end of an area selection: selects by area between the two corners, sets
// mouseState and draws the marks of what was added.
void finishAreaSelection(HWND canvas, int x1, int y1, int x2, int y2);

// Selects every top-level object that can be picked up, in drawing order, with
// the marks: mouseState ONE_SELECTED or MANY_SELECTED. With nothing to select
// nothing changes and the result is false.
bool selectEverything(HWND canvas);
