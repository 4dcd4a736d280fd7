// The drawing file work of the frame: the file named on the command line and
// the Save command.
#pragma once

#include "platform/win_types.h"

// Copies at most the first FILE_NAME_MAX characters of `commandLine` into
// fileName and loads that drawing, applying its settings. On success the Show
// Grid and Snap to Grid items are ticked to match and the frame's title
// becomes the file name; on failure (the user is told why) the drawing stays
// empty and the title as it was. An empty command line does nothing.
void openStartupFile(HWND frame, const char* commandLine);

// Ticks Show Grid and Snap to Grid as the drawing's settings say.
void tickDrawingSettings();

// Save: writes the drawing to fileName. Clears isDirty only when the file was
// written, so that a failed save is never taken for a saved drawing. Returns
// whether it was written.
bool saveCommand(HWND frame);
