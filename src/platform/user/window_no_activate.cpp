#include "platform/window_no_activate.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>

#include "platform/user/window_registry.h"
#include "platform/user/window_widget.h"
#include "platform/window.h"

using namespace user;

namespace {

// Where the window system activates such a window anyway (the offscreen platform
// activates every window it shows), the activation goes back to the window that
// had it, and the window procedure never hears of it.
class KeepActivation : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || event->type() != QEvent::ActivationChange || !widget->isActiveWindow())
      return false;
    WindowRecord* active = live(GetActiveWindow());
    if (active && active->widget && active->widget != widget) {
      QPointer<QWidget> back = active->widget;
      QTimer::singleShot(0, back, [back] {
        if (back)
          back->activateWindow();
      });
    }
    return true;
  }
};

} // namespace

BOOL SetWindowNoActivate(HWND window) {
  WindowRecord* rec = live(window);
  if (!rec || isChildWindow(rec) || !rec->widget)
    return FALSE;
  // Showing does not activate it, and the window manager gives it no focus.
  rec->widget->setAttribute(Qt::WA_ShowWithoutActivating, true);
  rec->widget->setWindowFlag(Qt::WindowDoesNotAcceptFocus, true);
  rec->widget->installEventFilter(new KeepActivation(rec->widget));
  return TRUE;
}
