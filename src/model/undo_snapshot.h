// The single-level undo snapshot: copies of the selected objects taken before a
// change. Undo exchanges the selected objects with their copies; what it takes
// out becomes the new snapshot, so a second Undo redoes.
//
// editorState.undoList owns the snapshot chain (a detached chain that belongs to no list).
#pragma once

#include "model/draw_object.h"

// Replaces the snapshot by copies of the selection chain. When memory runs out
// the user is asked whether to go on without undo: returns false when the
// command must be abandoned, true otherwise.
bool takeUndoSnapshot();

// Exchanges the objects of the selection chain, pair by pair, with the copies of
// `snapshot` in the drawing list and the selection. Both chains must hold the
// same number of objects (see snapshotFitsSelection). Returns the objects taken
// out, linked like the snapshot was; the caller makes them the new snapshot.
DrawObject* swapUndo(DrawObject* snapshot);

// Whether the snapshot still stands for the selection: both chains have the same
// length and a selection exists. A tool choice or a click outside the canvas can
// empty the selection while a snapshot is kept.
bool snapshotFitsSelection();

// Frees the snapshot (groups with their members, descriptions) and empties it.
void discardUndo();
