#include "render/window_dc.h"

#include "platform/gdi.h"

// FIXME: the platform has no GetDC/ReleaseDC yet (windows come with the window
// system). Until then a window's context is a screen-compatible memory context:
// right for measuring text, which is all that needs it today; drawing on it
// reaches no window.
HDC getWindowDC(HWND /*window*/) { return CreateCompatibleDC(nullptr); }

void releaseWindowDC(HWND /*window*/, HDC dc) {
  if (dc)
    DeleteDC(dc);
}
