// Making the toolkit controls of the predefined classes, and what they share.
#include <QWidget>

#include "platform/controls.h"
#include "platform/message_queue.h"
#include "platform/user/control_widgets.h"
#include "platform/user/controls_internal.h"
#include "platform/user/focus_internal.h"
#include "platform/user/window_registry.h"
#include "platform/user/window_widget.h"

namespace user {

// Only the button, edit, list box and scroll bar classes get a toolkit control here; for any other
// builtin class the function returns early, so rec->control is left as it was and nothing is
// tagged or shown.
void createControlWidget(WindowRecord* rec) {
  QWidget* control = nullptr;
  switch (rec->windowClass->builtin) {
  case BuiltinClass::Button:
    control = makeButtonWidget(rec);
    break;
  case BuiltinClass::Edit:
    control = makeEditWidget(rec);
    break;
  case BuiltinClass::ListBox:
    control = makeListBoxWidget(rec);
    break;
  case BuiltinClass::ScrollBar:
    control = makeScrollBarWidget(rec);
    break;
  default:
    return;
  }
  tagControlWidget(control, rec);
  rec->control = control;
  control->show();
}

// Dead handles and windows that are not children are skipped silently. The id goes into wParam cut
// to its low 16 bits, so an id of 0x12345 reaches the parent as 0x2345.
void notifyParent(HWND control, int notification) {
  WindowRecord* rec = live(control);
  if (!rec || !isChildWindow(rec))
    return;
  SendMessage(rec->parent, WM_COMMAND, static_cast<WPARAM>(static_cast<WORD>(rec->id)),
              MAKELPARAM(windowWord(control), notification));
}

} // namespace user
