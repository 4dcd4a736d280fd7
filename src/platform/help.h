// The help engine, with its Windows 3.x meaning. No Qt.
//
// Help here is a set of HTML pages installed with the program. WinHelp shows one
// of them in the program's own help window: a top-level window with the page, links
// that work, and Back, Forward, Index and Close buttons. There is one help window;
// a second call shows the new page in it. Links to other places than local pages
// (http, https, mailto) open in the desktop's browser, never inside the window.
#pragma once

#include "platform/win_types.h"

// WinHelp commands.
constexpr UINT HELP_CONTEXT = 0x0001; // not offered: FALSE
constexpr UINT HELP_QUIT = 0x0002;    // closes the help window
constexpr UINT HELP_INDEX = 0x0003;   // shows `file`, the help file's index page
constexpr UINT HELP_CONTENTS = 0x0003;

// HELP_INDEX: shows the page `file` (a path, optionally with "#anchor") in the help
// window, opening the window or bringing it to the front. The window's Index button and
// F1 lead to the contents page: index.html beside the page shown, else `file`. HELP_QUIT: closes
// the help window
// (`file` is not read). `owner` and `data` are not used. Returns FALSE when `file`
// cannot be read or the command is not offered; the window is then left as it was.
BOOL WinHelp(HWND owner, const char* file, UINT command, DWORD data);
