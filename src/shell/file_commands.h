// The File menu's drawing file commands: New, Open, Save and Save As, and the
// file named on the command line.
#pragma once

#include <string>

#include "platform/win_types.h"

// Loads the drawing named by `commandLine` (a path of any length, taken in the
// current folder), applying its settings. On success the Show Grid and Snap to
// Grid items are ticked to match and the frame's title becomes the file's
// name: the name as given when it has at most FILE_NAME_MAX bytes, else its
// file part. On failure (the user is told why) the drawing stays empty and
// untitled, under that name but with no file of its own, so that Save asks
// where to write rather than replace what could not be read. An empty command
// line does nothing.
void openStartupFile(HWND frame, const char* commandLine);

// Ticks Show Grid and Snap to Grid as the drawing's settings say.
void tickDrawingSettings();

// Save: writes the drawing to the file it was loaded from or last saved to;
// a drawing without one goes through Save As. Clears isDirty only when the
// file was written, so that a failed save is never taken for a saved drawing.
// Returns whether it was written.
bool saveCommand(HWND frame);

// Save As: writes the drawing to a file chosen in the Save dialog, asking
// before replacing one; on success that file becomes the drawing's and the
// title its name. Returns whether it was written.
bool saveAsCommand(HWND frame);

// New (after "Erase Current Drawing ?" for a changed drawing) and Open (after
// "Replace Current Drawing ?"). A cancelled or failed Open keeps the drawing,
// its changes and its undo snapshot as they were. Both return whether the
// drawing was replaced.
bool newCommand(HWND frame);
bool openCommand(HWND frame);

// Runs `command` when it is one of the above; returns whether it was.
bool fileCommand(HWND frame, unsigned command);

// What the Save dialog first shows: the drawing's name, or the path of its
// file when that lies outside the current folder, so that accepting it writes
// where the file is.
std::string proposedSaveName();
