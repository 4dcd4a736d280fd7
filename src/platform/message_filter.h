// Message filter hooks (WH_MSGFILTER), with their Windows 3.x meaning. No Qt.
//
// The nested message loop of a modal dialog offers every message to the hook chain
// (CallMsgFilter with MSGF_DIALOGBOX) before the dialog sees it; a hook that returns
// nonzero keeps the message from the dialog. Programs use this for keys that mean
// the same in every dialog, such as F1 for help.
#pragma once

#include "platform/user_messages.h"
#include "platform/win_types.h"

constexpr int WH_MSGFILTER = -1;
constexpr int MSGF_DIALOGBOX = 0;

// code: MSGF_DIALOGBOX or the code the caller of CallMsgFilter chose; lParam: the MSG.
using HOOKPROC = LRESULT (*)(int code, WPARAM wParam, LPARAM lParam);
struct HookRecord;
using HHOOK = HookRecord*;
using HTASK = void*;

// Puts `proc` at the front of the WH_MSGFILTER chain (other hook kinds are not offered:
// null). Returns the hook, for UnhookWindowsHookEx and CallNextHookEx.
HHOOK SetWindowsHookEx(int idHook, HOOKPROC proc, HINSTANCE instance, HTASK task);
BOOL UnhookWindowsHookEx(HHOOK hook);
// Passes the message on to the hook after `hook` in the chain; 0 at its end.
LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);
// Offers `msg` to the chain; TRUE when a hook kept it.
BOOL CallMsgFilter(MSG* msg, int code);
