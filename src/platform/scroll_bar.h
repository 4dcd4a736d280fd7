// Scroll bars, with their Windows 3.x meaning. No Qt.
//
// A window with WS_HSCROLL or WS_VSCROLL has its own scroll bars outside its client
// area; a scroll bar control (class "SCROLLBAR") is a child window. Either sends
// WM_HSCROLL / WM_VSCROLL with a scroll code as the user works it (to the window
// itself, or to the control's parent); the thumb moves only when the program calls
// SetScrollPos, except while it is being dragged (SB_THUMBTRACK).
#pragma once

#include "platform/win_types.h"

constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr int SB_CTL = 2; // the window is a scroll bar control

// A window's own bar with a range of min == max is hidden, which enlarges the client
// area (WM_SIZE); any other range shows it. Returns FALSE for a bad window or bar.
BOOL SetScrollRange(HWND window, int bar, int min, int max, BOOL redraw);
BOOL GetScrollRange(HWND window, int bar, int* min, int* max);
// The position is limited to the range; returns the previous position.
int SetScrollPos(HWND window, int bar, int position, BOOL redraw);
int GetScrollPos(HWND window, int bar);
