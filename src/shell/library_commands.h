// The library commands: File's Open as Library (a drawing file read into the
// library list and shown in the library window) and Edit's Insert from Library
// (a copy of the object the library window shows, put into the drawing
// through the clipboard near the top left of the view).
#pragma once

#include "platform/win_types.h"

// The text shown for a library file without objects, "%s" its name.
inline constexpr char MSG_EMPTY_LIBRARY[] = "%s holds no objects to use as a library.";

// Runs Open as Library or Insert from Library with `frame` owning any message
// box. A command whose menu item would be greyed does nothing. Returns false for
// any other command.
bool libraryCommand(HWND frame, UINT command);
