// Painting windows, with their Windows 3.x meaning. No Qt.
//
// Each window that is drawn on keeps a persistent surface of its client area, so
// what was drawn stays until it is drawn over. The update region collects what
// needs repainting; when the queue is otherwise empty the window gets WM_PAINT, and
// BeginPaint validates the region and gives a DC clipped to its bounding rectangle.
#pragma once

#include "platform/gdi_types.h"
#include "platform/win_types.h"

struct PAINTSTRUCT {
  HDC hdc = nullptr;
  BOOL fErase = FALSE; // the background still needs erasing (WM_ERASEBKGND returned 0)
  RECT rcPaint;        // bounding rectangle of the update region
};

// Sends WM_ERASEBKGND first when the region was invalidated with erasing.
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);

// Adds `rect` (null: the whole client area) to the update region. `window` null
// invalidates every window. A parent without WS_CLIPCHILDREN invalidates the children
// the rectangle touches too.
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND window, const RECT* rect);
// The bounding rectangle of the update region; returns whether it is not empty.
BOOL GetUpdateRect(HWND window, RECT* rect, BOOL erase);
// Sends WM_PAINT at once when the update region is not empty.
BOOL UpdateWindow(HWND window);

// A DC on the window's client area surface, MM_TEXT, unclipped within the client
// area. Give it back with ReleaseDC; what was drawn shows then.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);

// Moves the client area's pixels by (dx, dy) and adds the uncovered strip to the update
// region (which moves along). With `scroll` and `clip` null the whole client area moves,
// and the child windows with it.
BOOL ScrollWindow(HWND window, int dx, int dy, const RECT* scroll, const RECT* clip);

// Fills `rect` (right and bottom edges left out) with `brush`; the DC's brush stays.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
