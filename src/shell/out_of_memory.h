// The notice shown when a new object, a duplicate or a pasted object cannot be
// made for lack of memory.
#pragma once

#include "platform/win_types.h"

// "Out of Memory" with the exclamation icon and OK, owned by `owner` (the canvas).
void reportOutOfMemory(HWND owner);
