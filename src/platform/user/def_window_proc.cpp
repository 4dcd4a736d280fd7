// The default handling of window messages.
#include <QWidget>

#include "platform/cursor.h"
#include "platform/menu.h"
#include "platform/message_queue.h"
#include "platform/user/menu_bar.h"
#include "platform/user/text_codec.h"
#include "platform/user/window_registry.h"
#include "platform/user/window_widget.h"
#include "platform/virtual_keys.h"
#include "platform/window.h"
#include "platform/window_paint.h"

namespace {

using namespace user;

LRESULT eraseBackground(WindowRecord* rec, HDC dc) {
  // Answers 1 only when the class has a background brush and a DC is given. Otherwise it answers
  // 0, meaning nothing was erased.
  HBRUSH brush = rec->windowClass ? rec->windowClass->background : nullptr;
  if (!brush || !dc)
    return 0;
  RECT client;
  GetClientRect(rec, &client);
  FillRect(dc, &client, brush);
  return 1;
}

LRESULT setClassCursor(WindowRecord* rec, WPARAM wParam, LPARAM lParam) {
  // The parent has the first say (it may set a cursor for all its children).
  if (isChildWindow(rec) && live(rec->parent) &&
      SendMessage(rec->parent, WM_SETCURSOR, wParam, lParam))
    return TRUE;
  HCURSOR cursor = rec->windowClass ? rec->windowClass->cursor : nullptr;
  // The low word of lParam is the hit-test code, so the class cursor is set only over the client
  // area. FALSE here lets a child that asked its parent go on to its own class cursor.
  if (LOWORD(static_cast<DWORD>(lParam)) != HTCLIENT || !cursor)
    return FALSE;
  SetCursor(cursor);
  return TRUE;
}

bool closeAllowed(WindowRecord* rec) {
  // Closing is allowed when there is no system menu, or when SC_CLOSE in it is neither grayed nor
  // disabled.
  return !rec->systemMenu ||
         !(GetMenuState(rec->systemMenu, SC_CLOSE, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED));
}

void paintDefault(HWND window) {
  PAINTSTRUCT ps;
  if (BeginPaint(window, &ps))
    EndPaint(window, &ps);
}

void restoreFocus(WindowRecord* rec) {
  HWND last = rec->lastFocus;
  // Focus goes back to the last focused window only if it still exists and is this window or one
  // of its descendants; otherwise it goes to the window itself.
  SetFocus(live(last) && (last == rec || IsChild(rec, last)) ? last : static_cast<HWND>(rec));
}

} // namespace

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* rec = live(window);
  if (!rec)
    return 0;
  switch (message) {
  case WM_SETTEXT:
    // A null lParam stores empty text. Only top-level windows also show the text as their title.
    rec->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
    if (rec->widget && !isChildWindow(rec))
      rec->widget->setWindowTitle(toQString(rec->text.c_str()));
    return TRUE;
  case WM_GETTEXT:
    return copyText(rec->text, reinterpret_cast<char*>(lParam), static_cast<int>(wParam));
  case WM_GETTEXTLENGTH:
    return static_cast<LRESULT>(rec->text.size());
  case WM_PAINT:
    paintDefault(window);
    return 0;
  case WM_ERASEBKGND:
    return eraseBackground(rec, reinterpret_cast<HDC>(wParam));
  case WM_SETCURSOR:
    return setClassCursor(rec, wParam, lParam);
  case WM_CLOSE:
    DestroyWindow(window);
    return 0;
  case WM_SYSCOMMAND:
    // The low four bits of wParam are masked off. The close goes to the top-level window,
    // whichever child received the command.
    if ((wParam & 0xFFF0) == SC_CLOSE && closeAllowed(live(topLevelOf(window))))
      SendMessage(topLevelOf(window), WM_CLOSE, 0, 0);
    return 0;
  case WM_SYSKEYDOWN:
    if (wParam == VK_F4)
      PostMessage(topLevelOf(window), WM_SYSCOMMAND, SC_CLOSE, 0);
    return 0;
  case WM_SYSCHAR:
    // Alt+letter opens the menu bar popup with that mnemonic.
    if (wParam != ' ' && !openMenuByMnemonic(topLevelOf(window), static_cast<unsigned>(wParam)))
      MessageBeep(0);
    return 0;
  case WM_MOUSEWHEEL:
  case WM_MOUSEHWHEEL:
    // Up the parent chain until a window handles it.
    if (isChildWindow(rec) && live(rec->parent))
      return SendMessage(rec->parent, message, wParam, lParam);
    return 0;
  case WM_ACTIVATE:
    // A low word of zero means deactivation. Only top-level windows restore focus when activated.
    if (LOWORD(static_cast<DWORD>(wParam)) != 0 && !isChildWindow(rec))
      restoreFocus(rec);
    return 0;
  default:
    return 0;
  }
}
