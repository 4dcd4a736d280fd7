// A device context of a window for the renderer's own drawing and measuring.
#pragma once

#include "platform/gdi_types.h"

// The window's context, unmapped (MM_TEXT), or null. Give it back with
// releaseWindowDC.
HDC getWindowDC(HWND window);
void releaseWindowDC(HWND window, HDC dc);
