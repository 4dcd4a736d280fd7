// Key input as Windows delivers it. Platform code only.
//
// An application-wide event filter takes every key event meant for one of our windows
// before the toolkit acts on it (its shortcuts, the menu bar's Alt+letter mnemonics)
// and queues WM_KEYDOWN / WM_KEYUP (WM_SYSKEYDOWN / WM_SYSKEYUP with Alt) for the
// focus window. The message loop then sees the key first: IsDialogMessage,
// TranslateAccelerator, TranslateMessage. A toolkit control gets the key back when the
// message is dispatched to it.
#pragma once

#include "platform/win_types.h"

class QObject;

namespace user {

// Installs the filter on the application once.
void installInputFilter();

UINT virtualKeyFromToolkit(int key, bool keypad);
int toolkitKeyFromVirtualKey(UINT virtualKey);

// Hands a key message dispatched to a toolkit control to the control as the toolkit
// event it came from. Returns whether the control took it; `character` receives the
// character the event typed (0 for none), which the control then must not type again
// when the WM_CHAR made from the same key arrives.
bool forwardKeyToControl(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                         unsigned* character = nullptr);

} // namespace user
