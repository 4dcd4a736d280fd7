// The frame: the program's main window, holding the tool palette, the canvas
// and the readout box. It lays the canvas out, scrolls the view, runs the menu
// commands, asks about unsaved changes when closed and frees the drawing when
// destroyed.
#pragma once

#include "platform/win_types.h"

// The program's instance, taken from the frame's creation data.
extern HINSTANCE appInstance;

// Window procedure of the frame (class "QUILLORA"). WM_CREATE's creation
// parameter is the command line (const char*, may be null).
LRESULT CALLBACK WNDPROC(HWND frame, UINT message, WPARAM wParam, LPARAM lParam);

// Shown when the drawing's list head cannot be allocated; the program then ends.
constexpr const char* MSG_NO_MEMORY_TO_INIT = "No Memory to Init Drawing";
