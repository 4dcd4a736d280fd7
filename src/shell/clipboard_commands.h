// Edit's Cut, Copy and Paste (the selection to and from the clipboard) and Show
// Clipboard.
#pragma once

#include "platform/win_types.h"

// Runs Cut, Copy, Paste or Show Clipboard with `frame` owning any message box. A command whose menu
// item would be greyed does nothing. Returns false for any other command.
bool clipboardCommand(HWND frame, UINT command);
