// Structural editing of the drawing list through the selection chain: drawing
// order, mirroring and turning, groups, kind conversions, duplicates and
// deletion. Every operation keeps drawingTail, the links both ways and the
// selection chain sound.
#pragma once

#include "model/document.h"
#include "model/text_fitter.h"

// Moves each selected object, in selection order, just past the nearest later
// object whose bounds touch its own (Move Forward), or to the end of the drawing
// when `toFront` (Move to Front). Objects moved to the front one after another
// keep their selection order there.
void bringForward(Document& doc, bool toFront);

// Moves each selected object, in selection order, just before the nearest
// earlier object whose bounds touch its own (Move Backward), or to the start of
// the drawing when `toBack` (Move to Back). Objects moved to the back one after
// another end up in reverse selection order.
void sendBackward(Document& doc, bool toBack);

// Mirrors every object of the chain from `first` (through selNext) about its own
// vertical (horizontal) centre line; its bounds stay. A group mirrors its
// members about the group's centre line. Texts keep their reading direction,
// and a line's arrowheads stay at the same ends of the drawn line.
void flipHorizontal(DrawObject* first);
void flipVertical(DrawObject* first);

// Turns every object of the chain from `first` a quarter turn clockwise on the
// screen about its own centre; a group turns its members about the group's
// centre. A text turns its direction and has its bounds refitted by `fitText`
// (which may be empty: the turned bounds then stay as computed).
void rotateQuarter(DrawObject* first, const TextFitter& fitText);

// How many groups deep `obj` nests: 0 for an object that is no group, 1 for a
// group of plain objects, and so on.
int groupNesting(const DrawObject* obj);

enum class GroupOutcome {
  GROUPED,
  NOTHING_SELECTED,
  NESTED_TOO_DEEPLY, // the group would nest deeper than MAX_GROUP_DEPTH
  NO_MEMORY,
};

// Whether grouping the selection would give a group nested deeper than a
// drawing file may hold (MAX_GROUP_DEPTH).
bool groupWouldNestTooDeeply(const Document& doc);

// Makes one GROUP of the selected objects: it takes the drawing place of the
// first selected object, its members are drawn in selection order, and it
// becomes the only selected object. On any outcome but GROUPED nothing changes.
GroupOutcome groupSelection(Document& doc);

// Dissolves every selected group: its members take its place in the drawing
// list and in the selection, in member order. Other selected objects, groups
// nested inside the dissolved ones and a group without members stay as they
// are.
void ungroupSelection(Document& doc);

// The Convert menu's changes of a point object's kind; points and bounds stay.
enum class Conversion {
  POLY_TO_SPLINE, // a polygon or polyline becomes a spline
  OPEN_TO_CLOSED, // a polyline becomes a polygon
  CLOSED_TO_OPEN, // a polygon becomes a polyline
  SPLINE_TO_OPEN, // a spline becomes a polyline
};

// Whether `conversion` applies to `obj` (which may be null).
bool canConvert(const DrawObject* obj, Conversion conversion);

// Converts `obj` when the conversion applies; returns whether it did.
bool convertObject(DrawObject* obj, Conversion conversion);

// Appends to the drawing a copy of every selected object, each once and in
// selection order, displaced by (offsetX, offsetY). A positive offset is cut so
// that a copy's left (top) edge stays two minor grid steps inside the drawing's
// right (bottom) edge; a group's members move with it. The copies become the
// selection. An object whose copy cannot be allocated is skipped, as is a
// description that cannot be copied. Returns whether any copy was made; when
// none was, the selection is emptied and the drawing stays as it was.
bool duplicateSelection(Document& doc, int offsetX, int offsetY);

// Unlinks every selected object from the drawing list and frees them, groups
// with their members, and empties the selection.
void deleteSelection(Document& doc);
