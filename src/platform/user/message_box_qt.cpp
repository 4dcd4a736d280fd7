/*
 * Shows MessageBox as a modal QMessageBox and maps the answer back to an ID value. buttonsOf and
 * iconOf translate the MB_ type bits. toolkitMessageBox builds the box, holds a ModalScope for it
 * and runs the modal message loop until the box reports it finished, then reactivates the owner.
 * EscapeGuard stops Escape and closing from answering boxes that have no Cancel.
 */
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/user/focus_internal.h"
#include "platform/user/message_box_internal.h"
#include "platform/user/modal_loop.h"
#include "platform/user/queue_internal.h"
#include "platform/user/text_codec.h"
#include "platform/user/window_registry.h"
#include "platform/user/window_widget.h"
#include "platform/window.h"

namespace user {
namespace {

struct ButtonAnswer {
  QMessageBox::StandardButton button;
  int answer;
};

// Button sets in display order, each with the ID it answers; an unrecognised type gives a single
// OK.
std::vector<ButtonAnswer> buttonsOf(UINT type) {
  switch (type & MB_TYPEMASK) {
  case MB_OKCANCEL:
    return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
  case MB_ABORTRETRYIGNORE:
    return {{QMessageBox::Abort, IDABORT},
            {QMessageBox::Retry, IDRETRY},
            {QMessageBox::Ignore, IDIGNORE}};
  case MB_YESNOCANCEL:
    return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
  case MB_YESNO:
    return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
  case MB_RETRYCANCEL:
    return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
  default:
    return {{QMessageBox::Ok, IDOK}};
  }
}

// Unrecognised icon bits show no icon.
QMessageBox::Icon iconOf(UINT type) {
  switch (type & MB_ICONMASK) {
  case MB_ICONHAND:
    return QMessageBox::Critical;
  case MB_ICONQUESTION:
    return QMessageBox::Question;
  case MB_ICONEXCLAMATION:
    return QMessageBox::Warning;
  case MB_ICONASTERISK:
    return QMessageBox::Information;
  default:
    return QMessageBox::NoIcon;
  }
}

// Escape and the close box answer only a box that has Cancel (or only OK), as on
// Windows; a Yes/No question must be answered.
class EscapeGuard : public QObject {
public:
  using QObject::QObject;

protected:
  // Every close event is swallowed; Escape presses and their shortcut overrides are swallowed too,
  // and other keys pass.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Close)
      return true;
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
      return static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    return false;
  }
};

} // namespace

int toolkitMessageBox(HWND owner, const char* text, const char* caption, UINT type) {
  // The box is placed over the owner's top-level window.
  WindowRecord* ownerRec = live(topLevelOf(owner));
  // A disabled owner (under a modal dialog) would disable the box too.
  QWidget* parent =
      ownerRec && ownerRec->widget && ownerRec->widget->isEnabled() ? ownerRec->widget : nullptr;
  QMessageBox box(iconOf(type), toQString(caption), toQString(text), QMessageBox::NoButton, parent);
  box.setWindowModality(Qt::ApplicationModal);
  std::vector<ButtonAnswer> buttons = buttonsOf(type);
  for (const ButtonAnswer& b : buttons)
    box.addButton(b.button);
  // The default-button bits shifted down give a 0-based index, clamped to the last button:
  // MB_YESNO with MB_DEFBUTTON3 gives index 2, clamped to 1, so No is the default.
  size_t defaultIndex = std::min<size_t>((type & MB_DEFMASK) >> 8, buttons.size() - 1);
  box.setDefaultButton(buttons[defaultIndex].button);
  // A box with a single button or with Cancel may be left with Escape or the close box; Escape
  // then answers its only button, or Cancel.
  bool escapable = buttons.size() == 1 || std::any_of(buttons.begin(), buttons.end(),
                                                      [](auto& b) { return b.answer == IDCANCEL; });
  EscapeGuard guard;
  if (escapable)
    box.setEscapeButton(buttons.size() == 1 ? buttons[0].button : QMessageBox::Cancel);
  else
    box.installEventFilter(&guard);

  bool answered = false;
  // finished marks the answer and wakes the queue, so the modal loop re-checks its condition
  // instead of staying asleep.
  QObject::connect(&box, &QMessageBox::finished, &box, [&answered] {
    answered = true;
    wakeQueue();
  });
  // The ModalScope lasts until the function returns; null text and caption are passed as empty
  // strings.
  ModalScope modal(ModalEntry{ModalEntry::Kind::MessageBox, nullptr, &box, text ? text : "",
                              caption ? caption : "", type, 0});
  // Chosen before show(), while the box is not yet the active window; with no live owner, the
  // currently active window is used.
  HWND reactivate = ownerRec ? static_cast<HWND>(ownerRec) : GetActiveWindow();
  box.show();
  runModalLoop([&answered] { return answered; }, nullptr);
  box.hide();
  // The owner is active again, as after any modal box; the toolkit had the box active.
  if (WindowRecord* rec = live(reactivate); rec && rec->widget) {
    rec->widget->activateWindow();
    activateWindow(reactivate);
  }
  // If the loop ended without an answer, the last button's answer is returned, e.g. IDNO for
  // Yes/No.
  if (!answered)
    return buttons.back().answer == IDCANCEL ? IDCANCEL : buttons.back().answer;
  QAbstractButton* clicked = box.clickedButton();
  for (const ButtonAnswer& b : buttons)
    if (clicked == box.button(b.button))
      return b.answer;
  // When no known button was clicked, as after Escape, the escape answer is returned, or the last
  // button's answer for a box without escape.
  return escapable ? (buttons.size() == 1 ? buttons[0].answer : IDCANCEL) : buttons.back().answer;
}

} // namespace user
