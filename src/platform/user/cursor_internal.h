// Cursors for the rest of the window system. Platform code only.
#pragma once

#include <QCursor>
#include <QImage>

#include "platform/cursor.h"
#include "platform/user_messages.h"

struct CursorRecord {
  QCursor cursor;
  QImage image;       // the picture, for icons drawn by static controls
  bool owned = false; // made by CreateCursor; DestroyCursor may free it
};

namespace user {

// The mouse is over `window` (or captured by it) for `message`: the cursor shown so
// far moves to it, then it gets WM_SETCURSOR.
void announceCursorWindow(HWND window, UINT message);

// A cursor from 32-bit-row-aligned AND and XOR planes; `hotX` < 0 makes an icon picture
// instead (the hot spot is then the centre).
CursorRecord* makeMonochromeCursor(int hotX, int hotY, int width, int height, const BYTE* andPlane,
                                   const BYTE* xorPlane, int bytesPerRow);

} // namespace user
