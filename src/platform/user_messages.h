// Window messages with their Win16 numbers, the MSG record, and the packings of
// their parameters. No Qt.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// --- Window messages --------------------------------------------------------------
constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_SETCURSOR = 0x0020;
constexpr UINT WM_GETDLGCODE = 0x0087;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_SYSCHAR = 0x0106;
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
constexpr UINT WM_INITMENU = 0x0116;
constexpr UINT WM_INITMENUPOPUP = 0x0117;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
constexpr UINT WM_MBUTTONDOWN = 0x0207;
constexpr UINT WM_MBUTTONUP = 0x0208;
constexpr UINT WM_MBUTTONDBLCLK = 0x0209;
// The wheel, as later Windows has it: sent to the focus window; a child passes it
// on to its parent unless it handles it (DefWindowProc).
constexpr UINT WM_MOUSEWHEEL = 0x020A;
constexpr UINT WM_MOUSEHWHEEL = 0x020E;
constexpr UINT WM_MOUSEFIRST = WM_MOUSEMOVE;
constexpr UINT WM_MOUSELAST = WM_MBUTTONDBLCLK;
constexpr UINT WM_KEYFIRST = WM_KEYDOWN;
constexpr UINT WM_KEYLAST = 0x0108;
constexpr UINT WM_USER = 0x0400;

// WM_SIZE wParam.
constexpr WPARAM SIZE_RESTORED = 0;
constexpr WPARAM SIZE_MINIMIZED = 1;
constexpr WPARAM SIZE_MAXIMIZED = 2;

// WM_SYSCOMMAND wParam.
constexpr UINT SC_CLOSE = 0xF060;

// WM_SETCURSOR hit-test code (low word of lParam) for the client area.
constexpr int HTCLIENT = 1;

// Mouse message wParam flags.
constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;
constexpr WPARAM MK_MBUTTON = 0x0010;

// WM_MOUSEWHEEL / WM_MOUSEHWHEEL: the high word of wParam is the signed distance the
// wheel turned, WHEEL_DELTA for one notch (positive: away from the user, or tilted to
// the right); the low word holds the MK_ flags; lParam is the pointer in screen
// coordinates. Finer wheels send fractions of a notch.
constexpr int WHEEL_DELTA = 120;
constexpr int GET_WHEEL_DELTA_WPARAM(WPARAM wParam) {
  return static_cast<int16_t>((wParam >> 16) & 0xFFFF);
}
constexpr int GET_KEYSTATE_WPARAM(WPARAM wParam) { return static_cast<int>(wParam & 0xFFFF); }

// Scroll codes of WM_HSCROLL / WM_VSCROLL (wParam).
constexpr int SB_LINEUP = 0;
constexpr int SB_LINELEFT = 0;
constexpr int SB_LINEDOWN = 1;
constexpr int SB_LINERIGHT = 1;
constexpr int SB_PAGEUP = 2;
constexpr int SB_PAGELEFT = 2;
constexpr int SB_PAGEDOWN = 3;
constexpr int SB_PAGERIGHT = 3;
constexpr int SB_THUMBPOSITION = 4;
constexpr int SB_THUMBTRACK = 5;
constexpr int SB_TOP = 6;
constexpr int SB_LEFT = 6;
constexpr int SB_BOTTOM = 7;
constexpr int SB_RIGHT = 7;
constexpr int SB_ENDSCROLL = 8;

// Notification codes in the high word of a control's WM_COMMAND lParam.
constexpr int BN_CLICKED = 0;
constexpr int BN_DOUBLECLICKED = 5;
constexpr int EN_SETFOCUS = 0x0100;
constexpr int EN_KILLFOCUS = 0x0200;
constexpr int EN_CHANGE = 0x0300;
constexpr int EN_MAXTEXT = 0x0501;
constexpr int LBN_SELCHANGE = 1;
constexpr int LBN_DBLCLK = 2;

// --- The message record -------------------------------------------------------------

struct MSG {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  DWORD time = 0; // milliseconds, the input event's time stamp
  POINT pt;       // the mouse position in screen coordinates when the message was made
  // Platform bookkeeping for key messages: the character the key makes, which
  // TranslateMessage turns into WM_CHAR. Program code leaves it alone.
  DWORD keyChar = 0;
};

// --- Parameter packings ---------------------------------------------------------------

// Mouse positions: client coordinates, signed (negative while captured and left of or
// above the window).
constexpr int GET_X_LPARAM(LPARAM lParam) { return static_cast<int16_t>(lParam & 0xFFFF); }
constexpr int GET_Y_LPARAM(LPARAM lParam) { return static_cast<int16_t>((lParam >> 16) & 0xFFFF); }

// Win16 packs a control's window handle into a 16-bit word of lParam (WM_COMMAND: low
// word; WM_HSCROLL, WM_VSCROLL: high word). Handles are pointers here, so every window
// also has a 16-bit number for these packings; these convert between the two.
WORD windowWord(HWND window);     // 0 for null
HWND windowFromWord(WORD number); // null when no live window has the number

// WM_COMMAND: wParam is the id; lParam holds the control (low word) and the
// notification (high word), or 0 from a menu, or high word 1 from an accelerator.
inline int GET_WM_COMMAND_ID(WPARAM wParam, LPARAM) { return static_cast<int>(wParam & 0xFFFF); }
inline HWND GET_WM_COMMAND_HWND(WPARAM, LPARAM lParam) {
  return windowFromWord(LOWORD(static_cast<DWORD>(lParam)));
}
inline int GET_WM_COMMAND_CMD(WPARAM, LPARAM lParam) { return HIWORD(static_cast<DWORD>(lParam)); }

// WM_HSCROLL, WM_VSCROLL: wParam is the scroll code; lParam holds the thumb position
// (low word) and the scroll bar control (high word, 0 for a window's own scroll bars).
inline int GET_WM_SCROLL_CODE(WPARAM wParam, LPARAM) { return static_cast<int>(wParam & 0xFFFF); }
inline int GET_WM_SCROLL_POS(WPARAM, LPARAM lParam) {
  return static_cast<int16_t>(lParam & 0xFFFF);
}
inline HWND GET_WM_SCROLL_HWND(WPARAM, LPARAM lParam) {
  return windowFromWord(HIWORD(static_cast<DWORD>(lParam)));
}
