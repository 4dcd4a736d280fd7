// Creating, showing, moving and destroying windows; their texts and words.
#include <QApplication>
#include <QIcon>
#include <QMenuBar>
#include <QPixmap>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/menu.h"
#include "platform/message_queue.h"
#include "platform/resources.h"
#include "platform/user/client_widget.h"
#include "platform/user/controls_internal.h"
#include "platform/user/cursor_internal.h"
#include "platform/user/dialog_state.h"
#include "platform/user/focus_internal.h"
#include "platform/user/menu_bar.h"
#include "platform/user/mouse_input.h"
#include "platform/user/paint_internal.h"
#include "platform/user/queue_internal.h"
#include "platform/user/text_codec.h"
#include "platform/user/win_scroll_bar.h"
#include "platform/user/window_geometry.h"
#include "platform/user/window_registry.h"
#include "platform/user/window_system_internal.h"
#include "platform/user/window_widget.h"
#include "platform/window.h"
#include "platform/window_paint.h"

namespace user {
namespace {

Qt::WindowFlags topLevelFlags(DWORD style, bool owned) {
  // WS_CAPTION spans more than one bit, and all of its bits must be set.
  bool caption = (style & WS_CAPTION) == WS_CAPTION;
  Qt::WindowFlags flags;
  if ((style & WS_POPUP) && !caption)
    return (owned ? Qt::Tool : Qt::Window) | Qt::FramelessWindowHint;
  flags = (style & WS_POPUP) ? Qt::Dialog : Qt::Window;
  // CustomizeWindowHint makes only the buttons added below appear.
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (style & WS_SYSMENU)
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (!(style & WS_POPUP)) {
    if (style & WS_MINIMIZEBOX)
      flags |= Qt::WindowMinimizeButtonHint;
    if (style & WS_MAXIMIZEBOX)
      flags |= Qt::WindowMaximizeButtonHint;
  }
  return flags;
}

// Windows of these built-in classes get a control widget from createControlWidget instead of a
// ClientWidget.
bool hasToolkitControl(const WindowClassRecord* c) {
  return c->builtin == BuiltinClass::Button || c->builtin == BuiltinClass::Edit ||
         c->builtin == BuiltinClass::ListBox || c->builtin == BuiltinClass::ScrollBar;
}

void createWidgets(WindowRecord* rec) {
  WindowRecord* parent = live(rec->parent);
  WindowRecord* owner = live(rec->owner);
  QWidget* parentWidget = nullptr;
  // A child sits in the parent's client widget when there is one, or else in its outer widget.
  if (parent)
    parentWidget = parent->client ? static_cast<QWidget*>(parent->client)
                                  : static_cast<QWidget*>(parent->widget);
  Qt::WindowFlags flags = parent ? Qt::Widget : topLevelFlags(rec->style, owner != nullptr);
  rec->widget = new WindowWidget(rec, parentWidget, flags);
  // Every widget starts hidden; ShowWindow shows it.
  rec->widget->hide();
  // An owned window stays in front of its owner, but is no toolkit child of it: a
  // disabled owner (under a modal dialog) must not disable what it owns.
  if (owner && owner->widget) {
    // winId creates native windows, so that windowHandle returns handles for setTransientParent.
    owner->widget->winId();
    rec->widget->winId();
    rec->widget->windowHandle()->setTransientParent(owner->widget->windowHandle());
  }
  if (hasToolkitControl(rec->windowClass)) {
    createControlWidget(rec);
  } else {
    rec->client = new ClientWidget(rec, rec->widget);
    // Painting starts on a 1 x 1 white surface, which placeWindow's layout later resizes.
    rec->surface = QImage(1, 1, QImage::Format_RGB32); // one white pixel until laid out
    rec->surface.fill(Qt::white);
    rec->surfaceClientSize = QSize(1, 1);
  }
  // List boxes and edits get no WinScrollBar here, even with WS_VSCROLL or WS_HSCROLL.
  if (rec->style & WS_VSCROLL && rec->windowClass->builtin != BuiltinClass::ListBox &&
      rec->windowClass->builtin != BuiltinClass::Edit)
    rec->vscroll.bar = new WinScrollBar(rec, 1, Qt::Vertical, rec->widget);
  if (rec->style & WS_HSCROLL && rec->windowClass->builtin != BuiltinClass::ListBox &&
      rec->windowClass->builtin != BuiltinClass::Edit)
    rec->hscroll.bar = new WinScrollBar(rec, 0, Qt::Horizontal, rec->widget);
  // Only top-level windows show a title and icon.
  if (!parent) {
    rec->widget->setWindowTitle(toQString(rec->text.c_str()));
    HICON icon = rec->windowClass->icon;
    if (icon && !icon->image.isNull())
      rec->widget->setWindowIcon(QIcon(QPixmap::fromImage(icon->image)));
  }
  if (rec->style & WS_DISABLED)
    rec->widget->setEnabled(false);
  showMenuBar(rec);
}

void showTree(WindowRecord* rec) {
  if (!rec || !(rec->style & WS_VISIBLE))
    return;
  // Invalidates the whole client area, erase included; a hidden window's subtree is skipped along
  // with it.
  invalidateRegion(rec, QRegion(QRect(QPoint(0, 0), clientSize(rec))), true);
  for (HWND child : rec->children)
    showTree(live(child));
}

void destroyTree(WindowRecord* rec) {
  HWND window = rec;
  // A window gets WM_DESTROY before its children do.
  SendMessage(window, WM_DESTROY, 0, 0);
  // The list is copied because handlers may change rec->children while it is walked.
  std::vector<HWND> children = rec->children;
  for (HWND child : children)
    if (WindowRecord* c = live(child))
      destroyTree(c);
  if (GetCapture() == window)
    ReleaseCapture();
  forgetFocus(window);
  dropMessagesFor(window);
  if (rec->menu)
    DestroyMenu(rec->menu);
  if (rec->systemMenu)
    DestroyMenu(rec->systemMenu);
  rec->menu = rec->systemMenu = nullptr;
  // Detaching the widgets and scroll bars stops later toolkit events from reaching the record once
  // retireWindow has retired it.
  if (rec->widget)
    rec->widget->detach();
  if (rec->client)
    rec->client->detach();
  if (rec->hscroll.bar)
    rec->hscroll.bar->detach();
  if (rec->vscroll.bar)
    rec->vscroll.bar->detach();
  retireWindow(rec);
}

RECT rectOf(int x, int y, int width, int height) { return RECT{x, y, x + width, y + height}; }

// Owned windows stay in front of their owner. One shown without activation while
// its owner is still hidden (a readout made while the owner is being created)
// appears only with the owner, after it: mapped first, it would end up under the
// owner on the display, and under window managers that stack a transient window by
// its parent only when the parent is already there. A window shown with activation
// wants an answer and appears at once.
bool waitsForOwner(const WindowRecord* rec, bool activates) {
  // Child windows never wait.
  const WindowRecord* owner = isChildWindow(rec) ? nullptr : live(rec->owner);
  return !activates && owner && owner->widget && owner->widget->isHidden();
}

void showOwnedWidgets(HWND owner) {
  // The list is copied, and each window is checked with live again, because showing may destroy
  // windows.
  std::vector<HWND> windows = topLevelWindows(); // showing may run toolkit events
  for (HWND w : windows) {
    if (!live(w))
      continue;
    if (w->owner != owner || !(w->style & WS_VISIBLE) || !w->widget)
      continue;
    if (w->widget->isHidden())
      w->widget->show();
    else if (!offscreenPlatform())
      w->widget->raise();
    // Also shows windows owned by this owned window, down the chain.
    showOwnedWidgets(w);
  }
}

} // namespace
} // namespace user

using namespace user;

ATOM RegisterClass(const WNDCLASS* windowClass) {
  ensureWindowSystem();
  // A class without a name or a window procedure is refused with 0.
  if (!windowClass || !windowClass->lpszClassName || !windowClass->lpfnWndProc)
    return 0;
  WindowClassRecord record;
  record.name = windowClass->lpszClassName;
  record.style = windowClass->style;
  record.proc = windowClass->lpfnWndProc;
  // A negative cbWndExtra becomes 0.
  record.cbWndExtra = std::max(0, windowClass->cbWndExtra);
  record.instance = windowClass->hInstance;
  record.icon = windowClass->hIcon;
  record.cursor = windowClass->hCursor;
  record.background = windowClass->hbrBackground;
  record.menuName = windowClass->lpszMenuName ? windowClass->lpszMenuName : "";
  static ATOM nextAtom = 0xC000;
  // The counter moves only when addClass succeeds; a refused class gets 0 and uses no atom.
  return addClass(record) ? nextAtom++ : 0;
}

BOOL UnregisterClass(const char* className, HINSTANCE) { return removeClass(className); }

BOOL GetClassInfo(HINSTANCE, const char* className, WNDCLASS* out) {
  ensureWindowSystem();
  WindowClassRecord* c = findClass(className);
  if (!c || !out)
    return FALSE;
  out->style = c->style;
  out->lpfnWndProc = c->proc;
  out->cbWndExtra = c->cbWndExtra;
  out->hInstance = c->instance;
  out->hIcon = c->icon;
  out->hCursor = c->cursor;
  out->hbrBackground = c->background;
  out->lpszClassName = c->name.c_str();
  // An empty menu name is reported as null.
  out->lpszMenuName = c->menuName.empty() ? nullptr : c->menuName.c_str();
  return TRUE;
}

HWND CreateWindowEx(DWORD exStyle, const char* className, const char* title, DWORD style, int x,
                    int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                    void* param) {
  ensureWindowSystem();
  WindowClassRecord* windowClass = findClass(className);
  WindowRecord* parentRec = live(parent);
  bool child = style & WS_CHILD;
  // A child needs a live parent; an unknown class fails too.
  if (!windowClass || (child && !parentRec))
    return nullptr;
  auto rec = std::make_unique<WindowRecord>();
  rec->windowClass = windowClass;
  rec->proc = windowClass->proc;
  // The stored style leaves WS_VISIBLE out, so the ShowWindow below sees a hidden window and sends
  // WM_SHOWWINDOW.
  rec->style = style & ~WS_VISIBLE; // ShowWindow sets it after WM_CREATE
  rec->exStyle = exStyle;
  rec->instance = instance;
  rec->text = title ? title : "";
  rec->extraBytes.assign(static_cast<size_t>(windowClass->cbWndExtra), 0);
  if (child) {
    rec->parent = parentRec;
    // For a child the menu argument carries the control id.
    rec->id = static_cast<int>(reinterpret_cast<uintptr_t>(menu));
    rec->rect = rectOf(x == CW_USEDEFAULT ? 0 : x, y == CW_USEDEFAULT ? 0 : y,
                       width == CW_USEDEFAULT ? 0 : width, height == CW_USEDEFAULT ? 0 : height);
  } else {
    // For a top-level window, the parent argument names its owner, which is taken as that window's
    // top-level window.
    rec->owner = parentRec ? topLevelOf(parentRec) : nullptr;
    rec->menu =
        menu ? menu
             : (!windowClass->menuName.empty() ? LoadMenu(instance, windowClass->menuName.c_str())
                                               : nullptr);
    QRect defaults = defaultTopLevelRect();
    // Default x also sets y, and default width also sets height, from defaultTopLevelRect.
    if (x == CW_USEDEFAULT) {
      x = defaults.x();
      y = defaults.y();
    }
    if (width == CW_USEDEFAULT) {
      width = defaults.width();
      height = defaults.height();
    }
    rec->rect = rectOf(x, y, width, height);
  }
  // The record is registered before its widgets are made, because createWidgets and placeWindow
  // take the HWND.
  HWND window = registerWindow(std::move(rec));
  if (child)
    parentRec->children.push_back(window);
  createWidgets(window);
  // Laid out before WM_CREATE, so the handler already sees a client size.
  placeWindow(window, true);
  CREATESTRUCT cs;
  cs.lpCreateParams = param;
  cs.hInstance = instance;
  cs.hMenu = menu;
  cs.hwndParent = parent;
  // A child's CREATESTRUCT keeps the arguments as given, CW_USEDEFAULT included; a top-level one
  // gets the defaults filled in.
  cs.x = x;
  cs.y = y;
  cs.cx = width;
  cs.cy = height;
  cs.style = style;
  cs.lpszName = title;
  cs.lpszClass = className;
  cs.dwExStyle = exStyle;
  if (SendMessage(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(window);
    return nullptr;
  }
  // A WM_CREATE handler may destroy the window itself.
  if (!live(window))
    return nullptr;
  // The first WM_SIZE and WM_MOVE come after WM_CREATE.
  sendGeometryMessages(window);
  if (live(window) && (style & WS_VISIBLE))
    ShowWindow(window, SW_SHOW);
  return live(window) ? window : nullptr;
}

HWND CreateWindow(const char* className, const char* title, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menu, HINSTANCE instance, void* param) {
  return CreateWindowEx(0, className, title, style, x, y, width, height, parent, menu, instance,
                        param);
}

HWND CreateWindow(const char* className, const char* title, DWORD style, int x, int y, int width,
                  int height, HWND parent, int childId, HINSTANCE instance, void* param) {
  // The id passes through unsigned, so that CreateWindowEx's cast back to int returns the same
  // value: -1 comes back as -1.
  return CreateWindowEx(
      0, className, title, style, x, y, width, height, parent,
      reinterpret_cast<HMENU>(static_cast<uintptr_t>(static_cast<unsigned>(childId))), instance,
      param);
}

BOOL DestroyWindow(HWND window) {
  WindowRecord* rec = live(window);
  if (!rec)
    return FALSE;
  // The windows it owns go first.
  std::vector<HWND> owned;
  for (HWND top : topLevelWindows())
    if (top->owner == window)
      owned.push_back(top);
  // Destroying these may run handlers that destroy this window too, hence the check below.
  for (HWND w : owned)
    DestroyWindow(w);
  if (!live(window))
    return TRUE;
  // These are read before destroyTree retires the record.
  bool wasActive = GetActiveWindow() == window;
  HWND owner = live(rec->owner) ? rec->owner : nullptr;
  QWidget* widget = rec->widget;
  if (widget)
    widget->hide();
  destroyTree(rec);
  if (WindowRecord* parent = live(rec->parent))
    std::erase(parent->children, window);
  if (widget) {
    // Taking the widget out of its parent keeps the parent from showing it again; deleteLater
    // deletes it once control returns to the event loop.
    widget->setParent(nullptr);
    widget->deleteLater();
  }
  // Activation passes to the owner only if the destroyed window was active.
  if (wasActive && owner)
    activateWindow(owner);
  return TRUE;
}

BOOL IsWindow(HWND window) { return live(window) != nullptr; }

BOOL ShowWindow(HWND window, int command) {
  WindowRecord* rec = live(window);
  if (!rec)
    return FALSE;
  bool wasVisible = rec->style & WS_VISIBLE;
  if (command == SW_HIDE) {
    // Hiding an already hidden window sends nothing and returns FALSE.
    if (!wasVisible)
      return FALSE;
    rec->style &= ~WS_VISIBLE;
    SendMessage(window, WM_SHOWWINDOW, FALSE, 0);
    if (rec->widget)
      rec->widget->hide();
    HWND focus = GetFocus();
    if (focus && (focus == window || IsChild(window, focus)))
      SetFocus(isChildWindow(rec) ? rec->parent : rec->owner);
    if (GetActiveWindow() == window)
      forgetFocus(window);
    return TRUE;
  }
  rec->style |= WS_VISIBLE;
  if (!wasVisible)
    SendMessage(window, WM_SHOWWINDOW, TRUE, 0);
  // The WM_SHOWWINDOW handler may destroy the window; the return value is always the earlier
  // visibility.
  if (!live(window))
    return wasVisible;
  // Only these commands show without activating.
  bool activates = command != SW_SHOWNA && command != SW_SHOWNOACTIVATE &&
                   command != SW_SHOWMINNOACTIVE && command != SW_MINIMIZE;
  // A window that waits for its owner is shown by showOwnedWidgets once the owner appears.
  if (rec->widget && !waitsForOwner(rec, activates)) {
    if (command == SW_SHOWMAXIMIZED)
      rec->widget->showMaximized();
    else if (command == SW_SHOWMINIMIZED || command == SW_MINIMIZE || command == SW_SHOWMINNOACTIVE)
      rec->widget->showMinimized();
    else
      rec->widget->show();
  }
  if (!wasVisible)
    showTree(rec);
  if (!isChildWindow(rec)) {
    raiseTopLevel(window);
    // A disabled window is shown but not activated.
    if (activates && IsWindowEnabled(window)) {
      if (!offscreenPlatform())
        rec->widget->raise();
      rec->widget->activateWindow();
      activateWindow(window);
    }
    // Now that this window is on screen, the owned windows that waited for it appear.
    if (live(window) && rec->widget && !rec->widget->isHidden())
      showOwnedWidgets(window);
  }
  return wasVisible;
}

BOOL IsWindowVisible(HWND window) {
  // Walks up through parents while the window is a child: every window on the way, and the
  // top-level window it ends at, must carry WS_VISIBLE.
  for (WindowRecord* rec = live(window); rec;
       rec = isChildWindow(rec) ? live(rec->parent) : nullptr)
    if (!(rec->style & WS_VISIBLE))
      return FALSE;
  return live(window) != nullptr;
}

BOOL EnableWindow(HWND window, BOOL enable) {
  WindowRecord* rec = live(window);
  if (!rec)
    return FALSE;
  // The return value is the earlier disabled state.
  bool wasDisabled = rec->style & WS_DISABLED;
  if (enable)
    rec->style &= ~WS_DISABLED;
  else
    rec->style |= WS_DISABLED;
  if (rec->widget)
    rec->widget->setEnabled(enable);
  // When nothing changed, no WM_ENABLE is sent and focus is left alone.
  if (wasDisabled == !enable)
    return wasDisabled;
  // A disabled child gives up focus when it or one of its children holds it.
  if (!enable && isChildWindow(rec)) {
    HWND focus = GetFocus();
    if (focus && (focus == window || IsChild(window, focus)))
      SetFocus(nullptr);
  }
  SendMessage(window, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND window) {
  WindowRecord* rec = live(window);
  return rec && !(rec->style & WS_DISABLED);
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
  WindowRecord* rec = live(window);
  if (!rec)
    return FALSE;
  // Negative sizes become 0; a child's x and y are in its parent's client coordinates.
  rec->rect = rectOf(x, y, std::max(0, width), std::max(0, height));
  applyGeometry(rec, repaint);
  // After a repaint request, the whole client area is invalidated and erased.
  if (repaint && live(window))
    InvalidateRect(window, nullptr, TRUE);
  return TRUE;
}

BOOL GetClientRect(HWND window, RECT* rect) {
  WindowRecord* rec = live(window);
  if (!rec || !rect)
    return FALSE;
  QSize size = clientSize(rec);
  *rect = RECT{0, 0, size.width(), size.height()};
  return TRUE;
}

BOOL GetWindowRect(HWND window, RECT* rect) {
  WindowRecord* rec = live(window);
  if (!rec || !rect)
    return FALSE;
  // A child's rect is in its parent's client coordinates and is moved to the screen by the
  // parent's client origin.
  if (isChildWindow(rec)) {
    QPoint origin = live(rec->parent) ? clientOriginOnScreen(rec->parent) : QPoint();
    *rect = rec->rect;
    rect->left += origin.x();
    rect->right += origin.x();
    rect->top += origin.y();
    rect->bottom += origin.y();
  } else {
    // A top-level window's rectangle is its widget's frame, border and title included.
    QRect frame = rec->widget ? rec->widget->frameGeometry() : QRect();
    *rect =
        RECT{frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
  }
  return TRUE;
}

BOOL ClientToScreen(HWND window, POINT* point) {
  WindowRecord* rec = live(window);
  if (!rec || !point)
    return FALSE;
  QPoint origin = clientOriginOnScreen(rec);
  point->x += origin.x();
  point->y += origin.y();
  return TRUE;
}

BOOL ScreenToClient(HWND window, POINT* point) {
  WindowRecord* rec = live(window);
  if (!rec || !point)
    return FALSE;
  QPoint origin = clientOriginOnScreen(rec);
  point->x -= origin.x();
  point->y -= origin.y();
  return TRUE;
}

BOOL SetWindowText(HWND window, const char* text) {
  if (!live(window))
    return FALSE;
  // Goes through WM_SETTEXT so the window procedure can handle it; a null text is sent as an empty
  // string.
  return SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE
                                                                                        : FALSE;
}

int GetWindowText(HWND window, char* buffer, int maxCount) {
  if (!live(window) || !buffer || maxCount <= 0)
    return 0;
  // Goes through WM_GETTEXT; maxCount is the buffer's size in chars.
  return static_cast<int>(SendMessage(window, WM_GETTEXT, static_cast<WPARAM>(maxCount),
                                      reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND window) {
  return live(window) ? static_cast<int>(SendMessage(window, WM_GETTEXTLENGTH, 0, 0)) : 0;
}

HWND GetParent(HWND window) {
  WindowRecord* rec = live(window);
  if (!rec)
    return nullptr;
  // A child's parent, or a top-level window's owner.
  return live(isChildWindow(rec) ? rec->parent : rec->owner);
}

BOOL IsChild(HWND parent, HWND window) {
  WindowRecord* rec = live(window);
  // Only child-to-parent links are followed, so owned windows and the window itself do not count.
  while (rec && isChildWindow(rec)) {
    rec = live(rec->parent);
    if (rec == parent)
      return rec != nullptr;
  }
  return FALSE;
}

int GetDlgCtrlID(HWND window) {
  WindowRecord* rec = live(window);
  // Top-level windows have no id and give 0.
  return rec && isChildWindow(rec) ? rec->id : 0;
}

WORD GetWindowWord(HWND window, int index) {
  WindowRecord* rec = live(window);
  if (!rec)
    return 0;
  switch (index) {
  case GWW_ID:
    return static_cast<WORD>(rec->id);
  case GWW_HWNDPARENT:
    // Gives the parent's word, or the owner's for a top-level window.
    return windowWord(GetParent(window));
  // Instance handles do not fit a word; there is one instance, so any nonzero value
  // names it and LoadBitmap and friends take it.
  case GWW_HINSTANCE:
    return rec->instance ? 1 : 0;
  default:
    break;
  }
  if (index < 0 || index + 2 > static_cast<int>(rec->extraBytes.size()))
    return 0;
  // Two bytes, low one first: extraBytes {0x34, 0x12} at index 0 read as 0x1234. The pair must fit
  // inside cbWndExtra, or the result is 0.
  return static_cast<WORD>(rec->extraBytes[index] | (rec->extraBytes[index + 1] << 8));
}

WORD SetWindowWord(HWND window, int index, WORD value) {
  WindowRecord* rec = live(window);
  if (!rec)
    return 0;
  // The old value is read first and returned whether or not anything is written.
  WORD previous = GetWindowWord(window, index);
  // Only GWW_ID and offsets that fit inside the extra bytes are written.
  if (index == GWW_ID) {
    rec->id = value;
  } else if (index >= 0 && index + 2 <= static_cast<int>(rec->extraBytes.size())) {
    rec->extraBytes[index] = static_cast<BYTE>(value & 0xFF);
    rec->extraBytes[index + 1] = static_cast<BYTE>(value >> 8);
  }
  return previous;
}

LONG GetWindowLong(HWND window, int index) {
  WindowRecord* rec = live(window);
  if (!rec)
    return 0;
  switch (index) {
  case GWL_STYLE:
    return static_cast<LONG>(rec->style);
  case GWL_EXSTYLE:
    return static_cast<LONG>(rec->exStyle);
  case GWL_USERDATA:
    return static_cast<LONG>(rec->userData);
  default:
    break;
  }
  // Needs four bytes at index; the low word comes from index and the high word from index + 2.
  if (index < 0 || index + 4 > static_cast<int>(rec->extraBytes.size()))
    return 0;
  return static_cast<LONG>(GetWindowWord(window, index) | (GetWindowWord(window, index + 2) << 16));
}

LONG SetWindowLong(HWND window, int index, LONG value) {
  WindowRecord* rec = live(window);
  if (!rec)
    return 0;
  // The old value is read first and returned whatever the index.
  LONG previous = GetWindowLong(window, index);
  switch (index) {
  case GWL_STYLE:
    // Only the bits are stored; no widget is changed here.
    rec->style = static_cast<DWORD>(value);
    break;
  case GWL_EXSTYLE:
    rec->exStyle = static_cast<DWORD>(value);
    break;
  case GWL_USERDATA:
    rec->userData = value;
    break;
  default:
    if (index >= 0 && index + 4 <= static_cast<int>(rec->extraBytes.size())) {
      SetWindowWord(window, index, LOWORD(static_cast<DWORD>(value)));
      SetWindowWord(window, index + 2, HIWORD(static_cast<DWORD>(value)));
    }
    break;
  }
  return previous;
}

LPARAM GetWindowUserData(HWND window) {
  WindowRecord* rec = live(window);
  return rec ? rec->userData : 0;
}

LPARAM SetWindowUserData(HWND window, LPARAM value) {
  WindowRecord* rec = live(window);
  // Stores the new value and returns the old one.
  return rec ? std::exchange(rec->userData, value) : 0;
}

HMENU GetMenu(HWND window) {
  WindowRecord* rec = live(window);
  return rec && !isChildWindow(rec) ? rec->menu : nullptr;
}

BOOL SetMenu(HWND window, HMENU menu) {
  WindowRecord* rec = live(window);
  if (!rec || isChildWindow(rec))
    return FALSE;
  rec->menu = menu; // the old menu is the caller's again
  showMenuBar(rec);
  // Adding or removing the menu bar changes the client area, so the window is laid out again.
  relayout(rec);
  return TRUE;
}

BOOL DrawMenuBar(HWND window) {
  WindowRecord* rec = live(window);
  if (!rec || isChildWindow(rec))
    return FALSE;
  showMenuBar(rec);
  return TRUE;
}

HMENU GetSystemMenu(HWND window, BOOL) {
  WindowRecord* rec = live(window);
  if (!rec || isChildWindow(rec))
    return nullptr;
  // Created at first request, holding a single Close item; destroyTree destroys it with the
  // window. The BOOL argument is ignored.
  if (!rec->systemMenu) {
    rec->systemMenu = CreateMenu();
    AppendMenu(rec->systemMenu, MF_ENABLED, SC_CLOSE, "&Close\tAlt+F4");
  }
  return rec->systemMenu;
}

// The beep type is ignored; every call makes the toolkit's single beep.
void MessageBeep(UINT) { QApplication::beep(); }
