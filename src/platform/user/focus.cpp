#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/message_queue.h"
#include "platform/user/client_widget.h"
#include "platform/user/focus_internal.h"
#include "platform/user/window_registry.h"
#include "platform/user/window_widget.h"
#include "platform/window.h"

namespace user {
namespace {

struct FocusState {
  HWND focus = nullptr;
  HWND active = nullptr;
  bool settingToolkitFocus = false;
};

FocusState& state() {
  static FocusState s;
  return s;
}

constexpr const char* kControlProperty = "quilloraWindow";

bool ownedBy(HWND window, HWND owner) {
  for (WindowRecord* rec = live(window); rec; rec = live(rec->owner))
    if (rec->owner == owner)
      return true;
  return false;
}

// The window that takes the activation in place of the disabled `top`: the
// topmost enabled, visible window it owns (its modal dialog), else the toolkit's
// modal box (a message box), else none.
QWidget* activationHeirOf(HWND top) {
  const std::vector<HWND>& tops = topLevelWindows();
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    WindowRecord* rec = live(*it);
    if (rec && rec->widget && rec->widget->isVisible() && !(rec->style & WS_DISABLED) &&
        ownedBy(rec, top))
      return rec->widget;
  }
  return QApplication::activeModalWidget();
}

} // namespace

bool inputDisabled(HWND window) {
  WindowRecord* top = live(topLevelOf(window));
  return top && (top->style & WS_DISABLED);
}

QWidget* focusWidgetOf(HWND window) {
  WindowRecord* rec = live(window);
  if (!rec)
    return nullptr;
  if (rec->control)
    return rec->control;
  if (rec->client)
    return rec->client;
  return rec->widget;
}

HWND windowOfWidget(const QWidget* widget) {
  if (auto* client = qobject_cast<const ClientWidget*>(widget))
    return live(client->window());
  if (auto* outer = qobject_cast<const WindowWidget*>(widget))
    return live(outer->window());
  // A toolkit control, or a part of one (a text edit's viewport).
  for (const QWidget* w = widget; w && !qobject_cast<const WindowWidget*>(w);
       w = w->parentWidget()) {
    QVariant tag = w->property(kControlProperty);
    if (tag.isValid())
      return live(reinterpret_cast<HWND>(tag.value<quintptr>()));
  }
  return nullptr;
}

void tagControlWidget(QWidget* control, HWND window) {
  control->setProperty(kControlProperty, QVariant::fromValue(reinterpret_cast<quintptr>(window)));
}

void toolkitFocusChanged(QWidget* now) {
  if (state().settingToolkitFocus || !now)
    return;
  HWND window = windowOfWidget(now);
  // A disabled window never takes the focus (the toolkit gives it back to the
  // last focused widget of a window it activates).
  if (window && window != state().focus && !inputDisabled(window))
    SetFocus(window);
}

void activateWindow(HWND window, bool toolkitDidIt) {
  FocusState& s = state();
  HWND top = topLevelOf(window);
  if (top == s.active)
    return;
  HWND previous = live(s.active) ? s.active : nullptr;
  s.active = top;
  // The toolkit's active window follows, so that keys arrive where the focus is.
  // (Always asked: the toolkit may still have an activation of another window pending.)
  if (WindowRecord* rec = live(top);
      rec && rec->widget && rec->widget->isVisible() && !toolkitDidIt)
    rec->widget->activateWindow();
  if (previous)
    SendMessage(previous, WM_ACTIVATE, 0, reinterpret_cast<LPARAM>(top));
  if (top) {
    raiseTopLevel(top);
    SendMessage(top, WM_ACTIVATE, 1, reinterpret_cast<LPARAM>(previous));
  }
}

void toolkitActivationChanged(HWND window, bool active) {
  if (!active)
    return;
  // A click on a disabled window (the owner of a modal dialog) makes the window
  // manager activate it; as on Windows it gets no input, and the activation goes
  // on to the window it owns, so the keyboard stays with the dialog.
  if (inputDisabled(window)) {
    if (QPointer<QWidget> heir = activationHeirOf(topLevelOf(window))) {
      QTimer::singleShot(0, heir, [heir] {
        if (heir && heir->isVisible())
          heir->activateWindow();
      });
    }
    return;
  }
  activateWindow(window, true);
}

void forgetFocus(HWND window) {
  FocusState& s = state();
  if (s.focus && (s.focus == window || IsChild(window, s.focus)))
    s.focus = nullptr;
  if (s.active == window)
    s.active = nullptr;
}

} // namespace user

using namespace user;

HWND SetFocus(HWND window) {
  FocusState& s = state();
  HWND previous = live(s.focus) ? s.focus : nullptr;
  if (window && !live(window))
    return previous;
  if (window == previous)
    return previous;
  s.focus = window;
  if (previous)
    SendMessage(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
  if (window && s.focus == window) {
    WindowRecord* top = live(topLevelOf(window));
    if (top)
      top->lastFocus = window;
    activateWindow(window);
    if (s.focus == window)
      SendMessage(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
  }
  // The handlers may have moved the focus on (a frame passes it to a child).
  if (s.focus == window && window) {
    if (QWidget* w = focusWidgetOf(window)) {
      s.settingToolkitFocus = true;
      w->setFocus(Qt::OtherFocusReason);
      s.settingToolkitFocus = false;
    }
  }
  return previous;
}

HWND GetFocus() { return live(state().focus) ? state().focus : nullptr; }

HWND GetActiveWindow() { return live(state().active) ? state().active : nullptr; }
