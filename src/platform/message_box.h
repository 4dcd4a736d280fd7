// MessageBox as the program calls it. The window system installs a handler that
// shows a modal box; command-line tools and tests install their own (print,
// record, answer from a script). Without a handler the text goes to stderr and
// the box is answered as if closed.
#pragma once

#include <functional>

#include "platform/win_types.h"

constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONASTERISK = 0x0040;
constexpr UINT MB_TYPEMASK = 0x000F;
constexpr UINT MB_ICONMASK = 0x00F0;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

using MessageBoxHandler =
    std::function<int(HWND owner, const char* text, const char* caption, UINT type)>;

int MessageBox(HWND owner, const char* text, const char* caption, UINT type);

// Installs `handler` (an empty one restores the default) and returns the previous one.
MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler);
