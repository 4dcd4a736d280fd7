// The "BUTTON" class: push buttons, check boxes, radio buttons and group boxes.
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/user/control_widgets.h"
#include "platform/user/controls_internal.h"
#include "platform/user/keyboard_input.h"
#include "platform/user/text_codec.h"
#include "platform/user/window_registry.h"
#include "platform/user/window_widget.h"
#include "platform/window.h"

namespace user {
namespace {

// The button's kind sits in the low bits of its style, so BS_TYPEMASK cuts it out and the other
// style bits play no part in it.
DWORD typeOf(const WindowRecord* rec) { return rec->style & BS_TYPEMASK; }

// For these kinds the program sets the check itself, so a click leaves the check as it was before
// the click.
bool isManual(DWORD type) {
  return type == BS_CHECKBOX || type == BS_RADIOBUTTON || type == BS_3STATE;
}
bool isRadio(DWORD type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }
bool isPush(DWORD type) { return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON; }

// Null for a group box, whose control is a QGroupBox and not a QAbstractButton.
QAbstractButton* buttonOf(WindowRecord* rec) {
  return qobject_cast<QAbstractButton*>(rec->control);
}

void setCheck(QAbstractButton* button, int check) {
  // Signals are held back so setting the check from code never runs the clicked handler again.
  QSignalBlocker block(button);
  if (auto* box = qobject_cast<QCheckBox*>(button))
    box->setCheckState(check == BST_INDETERMINATE ? Qt::PartiallyChecked
                       : check                    ? Qt::Checked
                                                  : Qt::Unchecked);
  else
    button->setChecked(check != BST_UNCHECKED);
}

int checkOf(QAbstractButton* button) {
  if (auto* box = qobject_cast<QCheckBox*>(button))
    return box->checkState() == Qt::PartiallyChecked ? BST_INDETERMINATE
           : box->checkState() == Qt::Checked        ? BST_CHECKED
                                                     : BST_UNCHECKED;
  // Push and radio buttons know only two states, so BST_INDETERMINATE is never reported for them.
  return button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

// An automatic radio button unchecks the other automatic ones of its group: the
// controls from the last WS_GROUP control up to the next one.
void uncheckGroupPeers(WindowRecord* rec) {
  WindowRecord* parent = live(rec->parent);
  if (!parent)
    return;
  const std::vector<HWND>& all = parent->children;
  auto at = std::find(all.begin(), all.end(), static_cast<HWND>(rec));
  if (at == all.end())
    return;
  // Walks back to the nearest WS_GROUP child, or to the first child, then forward up to the next
  // WS_GROUP child; with children A (WS_GROUP), B, C, D (WS_GROUP), a click on C touches A, B and
  // C only. A button that has WS_GROUP itself starts its own group.
  auto first = at;
  while (first != all.begin() && !((*first)->style & WS_GROUP))
    --first;
  for (auto it = first; it != all.end(); ++it) {
    if (it != first && ((*it)->style & WS_GROUP))
      break;
    WindowRecord* peer = live(*it);
    // Only automatic radio buttons are unchecked; manual ones in the same group keep their state.
    if (peer && peer != rec && peer->windowClass->builtin == BuiltinClass::Button &&
        typeOf(peer) == BS_AUTORADIOBUTTON)
      if (QAbstractButton* b = buttonOf(peer))
        setCheck(b, BST_UNCHECKED);
  }
}

// What a click does to the button's own state, then BN_CLICKED. `toolkitToggled` says
// whether the toolkit already changed the check (a mouse or space click).
void click(HWND window, bool toolkitToggled) {
  WindowRecord* rec = live(window);
  QAbstractButton* button = rec ? buttonOf(rec) : nullptr;
  if (!button)
    return;
  DWORD type = typeOf(rec);
  if (button->isCheckable()) {
    // After a toolkit click the check has already flipped, so the state before the click is the
    // opposite of what is seen now.
    int before = toolkitToggled ? (checkOf(button) ? BST_UNCHECKED : BST_CHECKED) : checkOf(button);
    if (isManual(type))
      setCheck(button, before); // the program checks it, if it wants
    else if (type == BS_AUTORADIOBUTTON) {
      setCheck(button, BST_CHECKED);
      uncheckGroupPeers(rec);
    } else if (type == BS_AUTO3STATE)
      setCheck(button, (before + 1) % 3);
    else
      setCheck(button, before ? BST_UNCHECKED : BST_CHECKED);
  }
  // Every kind reports BN_CLICKED, push buttons as well, whether or not the check changed.
  notifyParent(window, BN_CLICKED);
}

void applyPushStyle(WindowRecord* rec) {
  if (auto* push = qobject_cast<QPushButton*>(rec->control))
    push->setDefault(typeOf(rec) == BS_DEFPUSHBUTTON);
}

} // namespace

QWidget* makeButtonWidget(WindowRecord* rec) {
  QString text = toQString(rec->text.c_str());
  DWORD type = typeOf(rec);
  HWND window = rec;
  if (type == BS_GROUPBOX) {
    auto* group = new QGroupBox(text, rec->widget);
    // A group box only frames other controls: it lies below them and lets the mouse
    // through.
    rec->widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    rec->widget->lower();
    group->setFocusPolicy(Qt::NoFocus);
    return group;
  }
  QAbstractButton* button = nullptr;
  // Any type above BS_AUTORADIOBUTTON is shown as a plain push button.
  if (isPush(type) || type > BS_AUTORADIOBUTTON) {
    auto* push = new QPushButton(text, rec->widget);
    // Auto-default is switched off so only BS_DEFPUSHBUTTON decides which button is the default.
    push->setAutoDefault(false);
    push->setDefault(type == BS_DEFPUSHBUTTON);
    button = push;
  } else if (isRadio(type)) {
    auto* radio = new QRadioButton(text, rec->widget);
    // Radio buttons must not exclude each other by parent widget, because uncheckGroupPeers does
    // that work by WS_GROUP.
    radio->setAutoExclusive(false); // groups follow WS_GROUP, not the parent widget
    button = radio;
  } else {
    auto* box = new QCheckBox(text, rec->widget);
    box->setTristate(type == BS_3STATE || type == BS_AUTO3STATE);
    button = box;
  }
  button->setFocusPolicy(Qt::StrongFocus);
  // The lambda holds the HWND, not the record, and click looks it up with live, so a click that
  // arrives after the window is gone does nothing.
  QObject::connect(button, &QAbstractButton::clicked, button, [window] { click(window, true); });
  return button;
}

// A click made from code, not by the toolkit, so the new check is worked out from the current one.
void clickButton(HWND window) {
  WindowRecord* rec = live(window);
  if (rec && rec->windowClass->builtin == BuiltinClass::Button && typeOf(rec) != BS_GROUPBOX)
    click(window, false);
}

LRESULT buttonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* rec = live(window);
  if (!rec)
    return 0;
  QAbstractButton* button = buttonOf(rec);
  switch (message) {
  case BM_GETCHECK:
    return button && button->isCheckable() ? checkOf(button) : 0;
  case BM_SETCHECK:
    if (button && button->isCheckable())
      setCheck(button, static_cast<int>(wParam));
    return 0;
  case BM_GETSTATE:
    // The check value with 4 added while the button is held down.
    return button ? (checkOf(button) | (button->isDown() ? 4 : 0)) : 0;
  case BM_SETSTATE:
    if (button)
      button->setDown(wParam != 0);
    return 0;
  case BM_SETSTYLE:
    // Only the type bits change; WS_ and other style bits stay, and a push button's default status
    // follows the new type.
    rec->style = (rec->style & ~BS_TYPEMASK) | (static_cast<DWORD>(wParam) & BS_TYPEMASK);
    applyPushStyle(rec);
    return 0;
  case WM_SETTEXT:
    // DefWindowProc stores the new text in the record first, and the widget then reads it from
    // there.
    DefWindowProc(window, message, wParam, lParam);
    if (button)
      button->setText(toQString(rec->text.c_str()));
    else if (auto* group = qobject_cast<QGroupBox*>(rec->control))
      group->setTitle(toQString(rec->text.c_str()));
    return TRUE;
  case WM_GETDLGCODE: {
    DWORD type = typeOf(rec);
    if (type == BS_GROUPBOX)
      return DLGC_STATIC;
    if (isPush(type))
      return DLGC_BUTTON | (type == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    return DLGC_BUTTON | (isRadio(type) ? DLGC_RADIOBUTTON : 0);
  }
  case WM_KEYDOWN:
  case WM_KEYUP:
  case WM_SYSKEYDOWN:
  case WM_SYSKEYUP:
    // Keys go to the widget so that, for example, Space presses the button just as a mouse click
    // does.
    forwardKeyToControl(window, message, wParam, lParam);
    return 0;
  default:
    return DefWindowProc(window, message, wParam, lParam);
  }
}

} // namespace user
