// Mouse input as Windows delivers it. Platform code only.
//
// The toolkit grabs the mouse on a press and sends the release to the pressed widget
// wherever the pointer is; Windows does not. Every mouse event is therefore routed
// again: to the capture window when there is one, else to the window under the
// pointer, else nowhere. A second press becomes WM_xBUTTONDBLCLK only for a class with
// CS_DBLCLKS, within the double-click time and box, on the same window and button.
#pragma once

#include <QPoint>

#include "platform/win_types.h"

class QMouseEvent;
class QWheelEvent;
class QWidget;

namespace user {

class ClientWidget;

void handleMouseEvent(ClientWidget* receiver, QMouseEvent* event);
// A wheel turned over one of our windows (or its scroll bars): WM_MOUSEWHEEL for the
// vertical wheel, WM_MOUSEHWHEEL for the horizontal one, queued for the window with
// the keyboard focus (else the one under the pointer), as Windows sends them.
void handleWheelEvent(QWheelEvent* event);

// Our top-level window whose rectangle holds `global`, topmost first, or null.
HWND topLevelAtScreenPoint(QPoint global);
// The enabled window whose client area lies under `global`, or null (outside every
// window, or over a toolkit control, menu bar or scroll bar).
HWND windowAtScreenPoint(QPoint global);

HWND captureWindow();
// Where the mouse was at the last mouse event, in screen coordinates.
QPoint lastMousePosition();

} // namespace user
