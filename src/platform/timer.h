// Window timers with their Windows 3.x meaning. No Qt.
//
// A timer makes the window's queue produce WM_TIMER (wParam the timer's id) every
// `elapse` milliseconds. Like WM_PAINT the message is made only when nothing else
// waits (posted messages, input, quit and paint come first), and however many
// intervals went by unseen, one WM_TIMER stands for them all.
#pragma once

#include "platform/user_messages.h"
#include "platform/win_types.h"

// Starts or restarts the window's timer `id`; an existing timer of the same window
// and id is replaced, its interval counting from now. Returns `id`, or 0 when the
// window is not a live window or `id` is 0. Timers go with their window.
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse);
// Stops the timer; a WM_TIMER it made is not seen afterwards. FALSE when there was
// no such timer.
BOOL KillTimer(HWND window, UINT_PTR id);
