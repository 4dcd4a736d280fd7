// The message queue and the message loop, with their Windows 3.x meaning. No Qt.
//
// SendMessage calls the window procedure at once; PostMessage queues. Mouse and
// key input arrive in the queue too. GetMessage and PeekMessage take, in this order:
// posted messages, input, WM_QUIT (after PostQuitMessage), and WM_PAINT for a window
// with an invalid region; WM_PAINT is therefore made only when nothing else waits.
#pragma once

#include "platform/user_messages.h"
#include "platform/win_types.h"

// PeekMessage flags.
constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;

// Waits for a message for `window` (null: any window of the program) within
// [filterMin, filterMax] (both 0: any). Returns 0 for WM_QUIT, nonzero otherwise.
BOOL GetMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax);
// As GetMessage without waiting; returns FALSE when there is no message.
BOOL PeekMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT remove);
// Queues WM_CHAR (WM_SYSCHAR with Alt) for a key message that makes a character.
BOOL TranslateMessage(const MSG* msg);
// Calls the window procedure of msg->hwnd; WM_PAINT goes to the window even when the
// procedure does not validate it.
LRESULT DispatchMessage(const MSG* msg);

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Queues a message; `window` null posts to the program itself (msg.hwnd null).
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// GetMessage returns 0 with this code in wParam once the queue is otherwise empty.
void PostQuitMessage(int exitCode);

// Of the message last taken from the queue.
DWORD GetMessageTime();
DWORD GetMessagePos(); // screen position as MAKELONG(x, y)
