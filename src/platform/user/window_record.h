// What an HWND points at, and the window class records. Platform code only.
//
// The record is the truth about a window (class, procedure, styles, rectangle, text,
// update region, surface); the Qt widgets mirror it. Records are owned by the window
// registry (window_registry.h) and freed only when no message is being handled, so a
// procedure may destroy its own window.
#pragma once

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <memory>
#include <string>
#include <vector>

#include "platform/accelerator.h"
#include "platform/window.h"

class QWidget;
class QScrollBar;

namespace user {

class WindowWidget;
class ClientWidget;
class WinScrollBar;
struct DialogState;

enum class BuiltinClass { None, Button, Edit, Static, ListBox, ScrollBar, Dialog };

struct WindowClassRecord {
  std::string name;
  UINT style = 0;
  WindowProc proc = nullptr;
  int cbWndExtra = 0;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  std::string menuName;
  BuiltinClass builtin = BuiltinClass::None;
};

// One of a window's own scroll bars, or a scroll bar control's state.
struct ScrollBarState {
  int min = 0, max = 100, pos = 0;
  WinScrollBar* bar = nullptr; // the toolkit widget, owned by the window's widget
};

} // namespace user

struct WindowRecord {
  static constexpr uint32_t kMagic = 0x57494E44;
  uint32_t magic = kMagic;
  bool destroyed = false;

  user::WindowClassRecord* windowClass = nullptr;
  WindowProc proc = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  HWND parent = nullptr;      // child windows
  HWND owner = nullptr;       // top-level windows
  std::vector<HWND> children; // bottom to top
  WORD number = 0;            // the 16-bit handle of Win16 packings
  int id = 0;                 // control id of a child
  HINSTANCE instance = nullptr;
  std::string text;             // UTF-8
  HMENU menu = nullptr;         // top-level windows; destroyed with the window
  HMENU systemMenu = nullptr;   // made on first GetSystemMenu
  std::vector<BYTE> extraBytes; // cbWndExtra
  LPARAM userData = 0;

  // Window rectangle: parent client coordinates for children, screen for others.
  RECT rect;
  // What WM_SIZE and WM_MOVE last reported; they go out again only on a change.
  QSize sentClientSize{-1, -1};
  QPoint sentClientOrigin{INT32_MIN, INT32_MIN};
  int layoutDepth = 0; // WM_SIZE from showing or hiding a scroll bar can nest

  // Painting.
  QImage surface; // client area, Format_RGB32; null for toolkit controls
  // The surface keeps the whole client area, except of a window larger than the
  // screens: then the part that can be seen, from this point of the client area.
  QPoint surfaceOrigin;
  QSize surfaceClientSize; // the client size the surface was last laid out for
  QRegion updateRegion;    // client coordinates
  bool eraseNeeded = false;

  // Qt side. The widgets are owned by Qt's parent chain (top-level: by the window
  // system until destruction).
  user::WindowWidget* widget = nullptr; // the window rectangle
  user::ClientWidget* client = nullptr; // the surface-backed client area, or null
  QPointer<QWidget> control;            // the toolkit control of a predefined class
  user::ScrollBarState hscroll, vscroll;

  HWND lastFocus = nullptr; // top-level windows: the focus to give back on activation
  std::unique_ptr<user::DialogState> dialog;

  WindowRecord();
  ~WindowRecord();
};

namespace user {

// The live window `window` points at, or null (null, destroyed or not a window).
WindowRecord* live(HWND window);

bool isChildWindow(const WindowRecord* rec);
HWND topLevelOf(HWND window);
// Client area size of the window.
QSize clientSize(const WindowRecord* rec);
// The client area's origin in screen coordinates.
QPoint clientOriginOnScreen(const WindowRecord* rec);

} // namespace user
