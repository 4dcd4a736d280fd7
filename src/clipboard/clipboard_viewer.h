// The clipboard viewer: a window of the program's own that lists the formats on the
// clipboard and shows its picture (or its text), following every change while open.
#pragma once

#include <string>
#include <vector>

#include "platform/win_types.h"

// Opens the viewer, or shows the one already open. Returns it; null when it could
// not be made.
HWND showClipboardViewer(HINSTANCE instance);

// The viewer window while it is open, else null.
HWND clipboardViewerWindow();

// What the viewer lists: one line per format on offer, then the text when there is
// some; "The clipboard is empty" when nothing is on offer.
std::vector<std::string> clipboardViewerLines();
