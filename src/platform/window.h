// Window classes and windows, with their Windows 3.x meaning. No Qt.
//
// A window has a class, a window procedure, a rectangle and a client area. Child
// windows (WS_CHILD) lie in their parent's client area, clipped by it; other windows
// are top-level, with an optional owner they stay in front of. Every window that is
// drawn on has a persistent surface of its client area's size: GetDC and BeginPaint
// draw into it, the screen shows it.
#pragma once

#include "platform/cursor.h"
#include "platform/gdi_types.h"
#include "platform/user_messages.h"
#include "platform/win_types.h"

// A window procedure. (Windows calls this type WNDPROC; the name is left to the
// program's main window procedure, which it exports under that name.)
using WindowProc = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

// --- Styles -------------------------------------------------------------------------
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;

constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_MINIMIZE = 0x20000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_MAXIMIZE = 0x01000000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_DLGFRAME = 0x00400000;
constexpr DWORD WS_CAPTION = 0x00C00000; // WS_BORDER | WS_DLGFRAME
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_GROUP = 0x00020000;   // controls: first of a group
constexpr DWORD WS_TABSTOP = 0x00010000; // controls: reached by Tab
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr DWORD WS_POPUPWINDOW = WS_POPUP | WS_BORDER | WS_SYSMENU;

constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_NORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;

// Get/SetWindowWord and Get/SetWindowLong indexes; non-negative indexes address the
// class's cbWndExtra bytes.
constexpr int GWL_WNDPROC = -4;
constexpr int GWW_HINSTANCE = -6;
constexpr int GWW_HWNDPARENT = -8;
constexpr int GWW_ID = -12;
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;
constexpr int GWL_USERDATA = -21; // one pointer-sized value of the program's own

// --- Classes ---------------------------------------------------------------------------

struct WNDCLASS {
  UINT style = 0;
  WindowProc lpfnWndProc = nullptr;
  int cbClsExtra = 0;
  int cbWndExtra = 0;
  HINSTANCE hInstance = nullptr;
  HICON hIcon = nullptr;
  HCURSOR hCursor = nullptr;          // shown over the client area; null: the program sets it
  HBRUSH hbrBackground = nullptr;     // erases the client area; null: left as it is
  const char* lpszMenuName = nullptr; // menu resource given to top-level windows
  const char* lpszClassName = nullptr;
};

// Returns a nonzero atom, or 0 when the name is taken or the record incomplete.
// The class keeps copies of the names.
ATOM RegisterClass(const WNDCLASS* windowClass);
BOOL UnregisterClass(const char* className, HINSTANCE instance);
BOOL GetClassInfo(HINSTANCE instance, const char* className, WNDCLASS* windowClass);

// --- Windows -------------------------------------------------------------------------

// WM_CREATE's lParam points at this.
struct CREATESTRUCT {
  void* lpCreateParams = nullptr;
  HINSTANCE hInstance = nullptr;
  HMENU hMenu = nullptr;
  HWND hwndParent = nullptr;
  int cy = 0, cx = 0, y = 0, x = 0;
  DWORD style = 0;
  const char* lpszName = nullptr;
  const char* lpszClass = nullptr;
  DWORD dwExStyle = 0;
};

// Creates a window: WM_CREATE (returning -1 fails the creation and gives null), then
// WM_SIZE and WM_MOVE, then, with WS_VISIBLE, shows it. For a child window (WS_CHILD)
// `parent` is the parent and `menu` the control id (see the overload); for a top-level
// window `parent` is the owner and `menu` the menu bar (null: the class's menu).
// x and y are relative to the parent's client area, or the screen; CW_USEDEFAULT in x
// or cx lets the system choose. The window system owns the window (DestroyWindow).
HWND CreateWindow(const char* className, const char* title, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);
HWND CreateWindow(const char* className, const char* title, DWORD style, int x, int y, int width,
                  int height, HWND parent, int childId, HINSTANCE instance, void* param);
HWND CreateWindowEx(DWORD exStyle, const char* className, const char* title, DWORD style, int x,
                    int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                    void* param);

// Destroys the window, the windows it owns and its children: each gets WM_DESTROY (the
// window before its children). Handles to them are dead afterwards.
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WindowProc proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Returns whether the window was visible before.
BOOL ShowWindow(HWND window, int command);
BOOL IsWindowVisible(HWND window); // it and all its ancestors have WS_VISIBLE
// Disabled windows get no mouse or keyboard input. Returns whether it was disabled.
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);

// Moves and sizes the window rectangle (parent client or screen coordinates); sends
// WM_MOVE and WM_SIZE when they change, and repaints when `repaint` is set.
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
// The client area: (0, 0, width, height).
BOOL GetClientRect(HWND window, RECT* rect);
// The window rectangle in screen coordinates, frame included.
BOOL GetWindowRect(HWND window, RECT* rect);
BOOL ClientToScreen(HWND window, POINT* point);
BOOL ScreenToClient(HWND window, POINT* point);

// Window texts are UTF-8; a text that is not valid UTF-8 is read as Windows-1252.
BOOL SetWindowText(HWND window, const char* text);
// Copies at most maxCount - 1 bytes and a terminating zero; returns the bytes copied.
int GetWindowText(HWND window, char* buffer, int maxCount);
int GetWindowTextLength(HWND window);

HWND GetParent(HWND window); // the parent of a child, the owner of a top-level window
BOOL IsChild(HWND parent, HWND window);
int GetDlgCtrlID(HWND window);

WORD GetWindowWord(HWND window, int index);
WORD SetWindowWord(HWND window, int index, WORD value);
LONG GetWindowLong(HWND window, int index);
LONG SetWindowLong(HWND window, int index, LONG value);
// GWL_USERDATA as a pointer-sized value (GetWindowLong gives only its low 32 bits).
LPARAM GetWindowUserData(HWND window);
LPARAM SetWindowUserData(HWND window, LPARAM value);

// Keyboard focus: the window that gets key messages. Sends WM_KILLFOCUS to the old
// and WM_SETFOCUS to the new one; returns the old one.
HWND SetFocus(HWND window);
HWND GetFocus();
HWND GetActiveWindow();

// The window's menu bar (top-level windows). SetMenu shows a new bar; DrawMenuBar
// shows changes to the bar's own items (popups show their items as they open).
HMENU GetMenu(HWND window);
BOOL SetMenu(HWND window, HMENU menu);
BOOL DrawMenuBar(HWND window);
// The window's system menu, holding SC_CLOSE; greying it disables the close box.
// `revert` is ignored.
HMENU GetSystemMenu(HWND window, BOOL revert);

void MessageBeep(UINT type);
