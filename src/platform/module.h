// The running program's file, with its Windows 3.x meaning. No Qt.
#pragma once

#include "platform/win_types.h"

// The full path of the running program file: at most `size` - 1 characters and a
// terminating zero in `buffer`. Returns the number of characters copied; 0, with an
// empty string, when the path is unknown or does not fit (never a cut path, which
// would name another file).
DWORD GetModuleFileName(HINSTANCE instance, char* buffer, DWORD size);
