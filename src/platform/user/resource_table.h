// The registered resources, for the rest of the window system. Platform code only.
#pragma once

#include "platform/cursor.h"

namespace user {

HCURSOR findCursorResource(const char* name);
HICON findIconResource(const char* name);
bool isResourceCursor(HCURSOR cursor);

} // namespace user
