// Keyboard focus and window activation, kept in step with the toolkit's. Platform
// code only.
#pragma once

#include "platform/win_types.h"

class QWidget;

namespace user {

// The widget that takes the toolkit's focus for `window`.
QWidget* focusWidgetOf(HWND window);
// The window a toolkit widget stands for (client area, control, or window widget), or
// null for widgets that are not ours (menus, message boxes, a frame's scroll bars).
HWND windowOfWidget(const QWidget* widget);

// Marks a toolkit control as the widget of `window`.
void tagControlWidget(QWidget* control, HWND window);

// Whether `window`'s top-level window is disabled: it then gets no keyboard input.
bool inputDisabled(HWND window);

// The toolkit moved its focus (a click on a control): the window system follows.
void toolkitFocusChanged(QWidget* now);
// A top-level window became active or inactive in the toolkit.
void toolkitActivationChanged(HWND window, bool active);
// Makes `window` the active top-level window: WM_ACTIVATE to the old and the new one,
// and asks the toolkit to activate it too, unless the toolkit reported it.
void activateWindow(HWND window, bool toolkitDidIt = false);
// `window` goes away or is hidden: the focus and activation leave it.
void forgetFocus(HWND window);

} // namespace user
