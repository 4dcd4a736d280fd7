// The Edit menu's Undo (210) and Delete (221) commands.
#pragma once

#include "platform/win_types.h"

// Exchanges the selected objects with the undo snapshot, so that a second Undo
// redoes, and repaints both places on `canvas`. A snapshot that no longer
// stands for the selection (the selection was emptied or changed in size
// meanwhile) is discarded and nothing else happens. isDirty and mouseState stay.
void undoCommand(HWND canvas);

// Deletes the selected objects, discards the undo snapshot, repaints where
// they were on `canvas` and leaves nothing selected (IDLE). The drawing counts
// as changed even when nothing was selected.
void deleteCommand(HWND canvas);
