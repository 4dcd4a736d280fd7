// The library window: a drawing file opened read-only as a collection of ready
// objects. It shows one top-level object of the library list at a time, scaled
// to fill the window with a margin of 20 drawing units, and pages through them
// with its vertical scroll bar. The window owns the library list of the
// document it was made for: closing it frees the list and marks the library
// closed. At most one is open at a time.
#pragma once

#include "model/document.h"
#include "platform/win_types.h"

// The window class, registered by the program entry with LIBWNDPROC.
inline constexpr char LIBRARY_WINDOW_CLASS[] = "QUILLIB";

// The library window procedure.
LRESULT CALLBACK LIBWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Opens the library window owned by `owner` over `list`, a LIST_HEAD sentinel
// with at least one object after it: at (0, 0), 150 by 150, showing the first
// object. On success `list` becomes doc.libraryHead, owned by the window, and
// doc.libraryOpen is set. Returns null, with `list` freed and the document as
// it was, when the window could not be made or a library is open already.
HWND openLibraryWindow(HWND owner, HINSTANCE instance, Document& doc, DrawObject* list);

// The library window while it is open, else null.
HWND libraryWindow();
