// The program's short notices and questions about memory, shared by the canvas,
// the dialogs and the commands.
#pragma once

#include "model/document.h"
#include "platform/win_types.h"

// "Out of Memory" with the exclamation icon and OK, owned by `owner`: a new
// object, a duplicate or a pasted object could not be made.
void reportOutOfMemory(HWND owner);

// Takes the undo snapshot of the selection before a change. When memory runs
// out the user is asked "Insufficient Memory for Undo, make changes anyway?";
// returns false when the change must be abandoned.
bool takeUndoSnapshotOrAsk(HWND owner, Document& doc);
