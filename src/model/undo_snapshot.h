// The single-level undo snapshot: copies of the selected objects taken before a
// change. Undo exchanges the selected objects with their copies; what it takes
// out becomes the new snapshot, so a second Undo redoes.
//
// The document's undoList owns the snapshot chain (a detached chain that
// belongs to no list).
#pragma once

#include "model/document.h"

// Replaces the snapshot by copies of the selection chain. Returns false when
// memory ran out while a selection exists: there is then no snapshot, and the
// caller asks the user whether to go on without one.
bool takeUndoSnapshot(Document& doc);

// Exchanges the objects of the selection chain, pair by pair, with the copies of
// `snapshot` in the drawing list and the selection. Both chains must hold the
// same number of objects (see snapshotFitsSelection). Returns the objects taken
// out, linked like the snapshot was; the caller makes them the new snapshot.
DrawObject* swapUndo(Document& doc, DrawObject* snapshot);

// Whether the snapshot still stands for the selection: both chains have the same
// length and a selection exists. A tool choice or a click outside the canvas can
// empty the selection while a snapshot is kept.
bool snapshotFitsSelection(const Document& doc);

// Frees the snapshot (groups with their members, descriptions) and empties it.
void discardUndo(Document& doc);
