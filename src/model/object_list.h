// Operations shared by every subsystem on object lists, groups and chains.
//
// Lists: the drawing list runs from its LIST_HEAD sentinel through `next`; a
// group's children are linked by `next`/`prev` and, in the same order, by
// `selNext`; the selection chain threads top-level objects through `selNext`;
// a detached chain (undo snapshot) is linked like a child list.
#pragma once

#include <algorithm>
#include <cstdint>

#include "model/draw_object.h"
#include "platform/win_types.h"

// Allocates a zero-filled record of `kind`. `size` is the text length in bytes
// (NUL included) for ABC, the point count for POLY, UNPOLY and SPLINE, and is
// ignored otherwise (an unknown kind gets room for its kept bytes). Returns a
// record owned by the caller, or null when memory is exhausted or the size is
// negative.
DrawObject* newObject(int kind, int size);

// newObject, then links the new record after `pred` (pred->next and new->prev
// only; nothing else is relinked). The new record belongs to pred's list.
// Returns it, or null with nothing changed.
DrawObject* appendObject(DrawObject* pred, int kind, int size);

// Which links a walk over several objects follows: `next` (a list or a
// detached chain) or `selNext` (the selection chain).
enum class Links { NEXT, SEL_NEXT };

// Frees `obj` with its description and, for a group, its whole child list.
// Unlinks nothing: the caller has already detached it from every list that
// points at it. Null is ignored.
void freeObject(DrawObject* obj);

// freeObject for `first` and every object after it through `links`.
void freeObjects(DrawObject* first, Links links);

// Returns a new record with the same fields, text and points as `src` and a
// copy of its description, owned by the caller; or null. The links, `child`
// included, keep the source's values: the caller must reset them. When the
// description cannot be copied the whole copy fails.
DrawObject* copyObject(const DrawObject* src);

// Copies the chain from `first` through `selNext` (a selection chain or a child
// list), groups at every depth, into a new detached chain owned by the caller,
// linked by next/prev and selNext in chain order. Returns its first object, or
// null (after freeing every partial copy) when memory runs out or `first` is null.
DrawObject* copySelectionChain(const DrawObject* first);

// Moves every object of the chain from `first` through `selNext` by (dx, dy),
// groups with all their descendants.
void moveObjects(DrawObject* first, int dx, int dy);

// The rectangle covering the chain from `first` through `selNext`, each
// object's normalised bounds widened by half its pen width, groups by their
// children. (0,0,0,0) for an empty chain. Flat rectangles (a horizontal
// polyline) count, so the result always covers every object.
RECT chainBounds(const DrawObject* first);
// chainBounds of `obj` alone.
RECT objectBounds(const DrawObject* obj);

// Sets a group's bounds to the union of its children's bounds (via `next`).
// Not recursive; a group without children and other kinds are unchanged.
void updateGroupBounds(DrawObject* group);

// Sets a point object's bounds to the box of its points.
void updatePointBounds(DrawObject* obj);

// Sets a LINE's bounds to its end points' box widened by LINE_MARGIN.
void updateLineBounds(DrawObject* line);

// Whether the object's bounds and `rect`, both normalised, share a point (edges
// count).
bool boundsTouchRect(const DrawObject* obj, const RECT& rect);

// boundsTouchRect(a, bounds of b).
bool boundsOverlap(const DrawObject* a, const DrawObject* b);

// Bytes the chain from `first` through `selNext` takes in the clipboard's record
// layout: groups with their children and end marker.
uint32_t chainByteSize(const DrawObject* first);

// Replaces the object's description with a copy of `text` (null or empty
// removes it). Returns false, leaving the object unchanged, when memory runs out
// or the text does not fit the 16-bit length.
bool setDescription(DrawObject* obj, const char* text);

RECT toRect(const Bounds16& b);

// `b` with left <= right and top <= bottom. Bounds read from a file keep their
// words as stored, in whatever order; what asks where an object lies (culling,
// hit tests, redraw areas) goes through this so that such an object is still found.
inline RECT normalRect(const Bounds16& b) {
  return {std::min(b.left, b.right), std::min(b.top, b.bottom), std::max(b.left, b.right),
          std::max(b.top, b.bottom)};
}
