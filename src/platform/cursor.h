// Cursors and mouse capture, with their Windows 3.x meaning. No Qt.
//
// There is one cursor on the screen. Over a window whose class has a cursor the
// window system shows that cursor whenever the mouse moves (DefWindowProc's
// WM_SETCURSOR); a window without a class cursor sets its own with SetCursor.
#pragma once

#include "platform/win_types.h"

struct CursorRecord;
using HCURSOR = CursorRecord*;
using HICON = CursorRecord*; // icons are cursors without a hot spot here

// System cursors for LoadCursor(nullptr, ...).
inline const char* const IDC_ARROW = MAKEINTRESOURCE(32512);
inline const char* const IDC_IBEAM = MAKEINTRESOURCE(32513);
inline const char* const IDC_WAIT = MAKEINTRESOURCE(32514);
inline const char* const IDC_CROSS = MAKEINTRESOURCE(32515);
inline const char* const IDC_UPARROW = MAKEINTRESOURCE(32516);
inline const char* const IDC_SIZE = MAKEINTRESOURCE(32640);
inline const char* const IDC_ICON = MAKEINTRESOURCE(32641);
inline const char* const IDC_SIZENWSE = MAKEINTRESOURCE(32642);
inline const char* const IDC_SIZENESW = MAKEINTRESOURCE(32643);
inline const char* const IDC_SIZEWE = MAKEINTRESOURCE(32644);
inline const char* const IDC_SIZENS = MAKEINTRESOURCE(32645);

// `instance` null: a system cursor (IDC_*). Otherwise the program's cursor
// resource `name`, as registered with registerCursorResource (resources.h).
// Null when there is none. Cursors live as long as the program.
HCURSOR LoadCursor(HINSTANCE instance, const char* name);

// A monochrome cursor of width x height pixels from AND and XOR planes: rows of
// (width + 15) / 16 * 2 bytes, top row first, most significant bit leftmost.
// Per pixel: AND 1 XOR 0 transparent, AND 0 XOR 0 black, AND 0 XOR 1 white,
// AND 1 XOR 1 the screen inverted. The caller owns it (DestroyCursor).
HCURSOR CreateCursor(HINSTANCE instance, int xHotSpot, int yHotSpot, int width, int height,
                     const void* andPlane, const void* xorPlane);
BOOL DestroyCursor(HCURSOR cursor);

// Shows `cursor` (null: none) at once and returns the previous one.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
// The cursor is shown while the display count is >= 0; returns the new count.
int ShowCursor(BOOL show);

// Every mouse message goes to `window` until ReleaseCapture, wherever the mouse is.
// Returns the previous capture window.
HWND SetCapture(HWND window);
void ReleaseCapture();
HWND GetCapture();

// The cursor position in screen coordinates.
void GetCursorPos(POINT* point);
