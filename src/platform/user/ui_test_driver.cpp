/*
 * Drives the window system the way a user would in tests. It synthesises mouse, wheel and key
 * input into the toolkit's windows, picking targets as a display server would, and answers modal
 * message boxes and dialogs from a script when a message loop goes idle. A single Driver holds the
 * held buttons, a made-up event clock, the script of expected boxes and the failures collected.
 * start() hooks the idle callback and the stacking recorder once, and every input path calls it
 * first. The rest reads state back: pixels of surfaces and the screen, the clipboard and the help
 * window.
 */
#include "platform/ui_test_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <deque>

#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/scroll_bar.h"
#include "platform/user/focus_internal.h"
#include "platform/user/help_window.h"
#include "platform/user/keyboard_input.h"
#include "platform/user/modal_loop.h"
#include "platform/user/mouse_input.h"
#include "platform/user/paint_internal.h"
#include "platform/user/queue_internal.h"
#include "platform/user/win_scroll_bar.h"
#include "platform/user/window_geometry.h"
#include "platform/user/window_registry.h"
#include "platform/user/window_system_internal.h"
#include "platform/user/window_widget.h"
#include "platform/virtual_keys.h"
#include "platform/window.h"

namespace ui {
namespace {

using namespace user;

// One scripted modal box. Its kind and exact text must match the box on top of the modal stack, in
// script order. A message box gets the button for answer clicked, and a dialog gets actions run
// with its handle.
struct Expectation {
  ModalEntry::Kind kind;
  std::string text; // message box text or dialog caption
  int answer = 0;
  std::function<void(HWND)> actions;
};

// Process-wide test state shared by every input function and by onIdle.
struct Driver {
  // Buttons currently down, as each mouse event reports them; a release clears only its own
  // button.
  Qt::MouseButtons held;
  QPointer<QWindow> pressWindow; // the window system sends the rest of a press here
  // Advanced on every event so timestamps always grow; a 1000 ms jump after a click keeps the next
  // press from counting as a double click.
  quint64 clock = 100000;        // event time stamps, milliseconds
  std::deque<Expectation> script;
  std::vector<std::string> failures;
  std::vector<MessageBoxSeen> boxesSeen;
  std::function<void(const std::string&)> failureHandler;
  // Serial of the last modal entry onIdle acted on; meeting it again means the action left the box
  // open.
  int handledSerial = 0;
  // Set once start() has installed the idle hook and stacking recorder.
  bool hooked = false;
};

Driver& driver() {
  static Driver d;
  return d;
}

// Every failure is kept for takeFailures and is also passed at once to the handler, when one is
// set.
void fail(const std::string& message) {
  driver().failures.push_back(message);
  if (driver().failureHandler)
    driver().failureHandler(message);
}

// Declared ahead because start() installs it as the idle hook.
bool onIdle();

// The toolkit's top-level windows, bottom to top, in the order they were last shown
// or raised: the stacking a display gives them when no window manager steps in.
class StackingRecorder : public QObject {
public:
  using QObject::QObject;
  std::vector<QPointer<QWidget>> order;

  // Each Show or ZOrderChange of a top-level widget moves it to the end of order and prunes
  // destroyed widgets on the way; the event is never consumed.
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->isWindow() &&
        (event->type() == QEvent::Show || event->type() == QEvent::ZOrderChange)) {
      std::erase_if(order, [widget](const QPointer<QWidget>& w) { return !w || w == widget; });
      order.emplace_back(widget);
    }
    return false;
  }
};

StackingRecorder& stacking() {
  // Created and installed on the application on first use, with the application as its parent.
  static StackingRecorder* recorder = [] {
    auto* r = new StackingRecorder(qApp);
    qApp->installEventFilter(r);
    return r;
  }();
  return *recorder;
}

// The window system is ensured on every call, but the hook and the recorder are installed only on
// the first.
void start() {
  ensureWindowSystem();
  if (!driver().hooked) {
    driver().hooked = true;
    setIdleHook(onIdle);
    stacking();
  }
}

// Maps the program's SHIFT, CONTROL and ALT bits one to one and drops any other bits.
Qt::KeyboardModifiers toolkitModifiers(int modifiers) {
  Qt::KeyboardModifiers m;
  if (modifiers & SHIFT)
    m |= Qt::ShiftModifier;
  if (modifiers & CONTROL)
    m |= Qt::ControlModifier;
  if (modifiers & ALT)
    m |= Qt::AltModifier;
  return m;
}

// Anything but the right or middle flag, including 0, is the left button.
Qt::MouseButton toolkitButton(int button) {
  switch (button) {
  case MK_RBUTTON:
    return Qt::RightButton;
  case MK_MBUTTON:
    return Qt::MiddleButton;
  default:
    return Qt::LeftButton;
  }
}

// Uses the frame geometry, so a point on a title bar or border counts as inside.
bool holds(const QWidget* w, QPoint global) {
  return w && w->isVisible() && w->frameGeometry().contains(global);
}

// The toolkit window a real window system would give a mouse event at `global`: the
// grabbing one, the one pressed in while a button is down, an open popup menu, a
// modal box, or the topmost of our windows under the pointer. Null: the desktop.
QWindow* mouseTarget(QPoint global) {
  // A capture set by the program wins: its top-level window takes the event even when the point is
  // outside it.
  if (WindowRecord* captured = live(topLevelOf(GetCapture())))
    return captured->widget->windowHandle();
  if (QWidget* grabber = QWidget::mouseGrabber())
    return grabber->window()->windowHandle();
  // While any button is down, the rest of the press follows the window it began in, as an implicit
  // grab would.
  if (driver().held != Qt::NoButton && driver().pressWindow)
    return driver().pressWindow;
  if (QWidget* popup = QApplication::activePopupWidget())
    return popup->windowHandle();
  // A modal box takes only events that land on it; elsewhere the search goes on.
  if (QWidget* modal = QApplication::activeModalWidget(); holds(modal, global))
    return modal->windowHandle();
  // The help window is a toolkit window of its own, not one of the program's.
  for (auto it = stacking().order.rbegin(); it != stacking().order.rend(); ++it) {
    // Only the topmost shown window under the point matters. If it is the help window it takes the
    // event; otherwise the program's window registry decides.
    if (!holds(*it, global))
      continue;
    if (*it == helpWindow())
      return helpWindow()->windowHandle();
    break;
  }
  // Null means the desktop: sendMouse then delivers nothing but still updates the held buttons.
  WindowRecord* top = live(topLevelAtScreenPoint(global));
  return top ? top->widget->windowHandle() : nullptr;
}

// A window manager activates the top-level window a button is pressed in (click to
// focus), whatever the program thinks of it; the window system has to cope.
void activateOnPress(QWindow* window) {
  // Skips null, the window that already has focus, popups, tooltips and windows that refuse focus.
  if (!window || window == QGuiApplication::focusWindow() || window->type() == Qt::Popup ||
      window->type() == Qt::ToolTip || (window->flags() & Qt::WindowDoesNotAcceptFocus))
    return;
  if (QWindow* modal = QGuiApplication::modalWindow(); modal && modal != window)
    return; // the toolkit's own modal box keeps it
  window->requestActivate();
  // Lets the activation take effect before the press itself is delivered.
  QCoreApplication::processEvents();
}

void sendMouse(QPoint global, Qt::MouseButton button, QEvent::Type type, int modifiers) {
  start();
  Driver& d = driver();
  d.clock += 20;
  QWindow* target = mouseTarget(global);
  // Activation happens only on the first button of a press, and not while a grab or a popup owns
  // the mouse.
  if (type == QEvent::MouseButtonPress && d.held == Qt::NoButton && !QWidget::mouseGrabber() &&
      !QApplication::activePopupWidget())
    activateOnPress(target);
  if (type == QEvent::MouseButtonPress) {
    if (d.held == Qt::NoButton)
      d.pressWindow = target;
    d.held |= button;
  } else if (type == QEvent::MouseButtonRelease) {
    d.held &= ~button;
  }
  if (target) {
    QPointF local = target->mapFromGlobal(QPointF(global));
    // A move reports no button; a press or release reports its button together with all buttons
    // held after the change.
    qt_handleMouseEvent(target, local, QPointF(global), d.held,
                        type == QEvent::MouseMove ? Qt::NoButton : button, type,
                        toolkitModifiers(modifiers), static_cast<int>(d.clock));
  }
  // Once every button is up, the next press picks its target afresh.
  if (d.held == Qt::NoButton)
    d.pressWindow = nullptr;
  QCoreApplication::processEvents();
}

// A wheel event where the window system would send it: to the toolkit window under
// the pointer (or the grabbing one), which hands it to its widget there.
void sendWheel(QPoint global, QPoint angleDelta, int modifiers) {
  // Delivered with sendEvent straight to the target window, so nothing is activated; the pixel
  // delta is empty and there is no scroll phase.
  start();
  Driver& d = driver();
  d.clock += 20;
  if (QWindow* target = mouseTarget(global)) {
    QPointF local = target->mapFromGlobal(QPointF(global));
    QWheelEvent event(local, QPointF(global), QPoint(), angleDelta, d.held,
                      toolkitModifiers(modifiers), Qt::NoScrollPhase, false);
    event.setTimestamp(d.clock);
    QCoreApplication::sendEvent(target, &event);
  }
  QCoreApplication::processEvents();
}

// Turns client coordinates of window into the screen coordinates that every target lookup uses.
QPoint screenPoint(HWND window, int x, int y) {
  POINT p{x, y};
  ClientToScreen(window, &p);
  return QPoint(p.x, p.y);
}

void clickAt(QPoint global, Qt::MouseButton button = Qt::LeftButton, int modifiers = 0) {
  sendMouse(global, button, QEvent::MouseButtonPress, modifiers);
  sendMouse(global, button, QEvent::MouseButtonRelease, modifiers);
  driver().clock += 1000; // never a double click with the next one
}

void clickWidget(QWidget* widget) {
  if (widget)
    clickAt(widget->mapToGlobal(widget->rect().center()));
}

// --- Keys ---------------------------------------------------------------------------

struct UsKey {
  UINT vk;
  char plain, shifted;
};

// US layout for digits and punctuation: virtual key, plain character, character with Shift.
// Letters are handled separately in characterOf.
constexpr UsKey kUsKeys[] = {
    {'1', '1', '!'},          {'2', '2', '@'},          {'3', '3', '#'},
    {'4', '4', '$'},          {'5', '5', '%'},          {'6', '6', '^'},
    {'7', '7', '&'},          {'8', '8', '*'},          {'9', '9', '('},
    {'0', '0', ')'},          {VK_OEM_1, ';', ':'},     {VK_OEM_PLUS, '=', '+'},
    {VK_OEM_COMMA, ',', '<'}, {VK_OEM_MINUS, '-', '_'}, {VK_OEM_PERIOD, '.', '>'},
    {VK_OEM_2, '/', '?'},     {VK_OEM_3, '`', '~'},     {VK_OEM_4, '[', '{'},
    {VK_OEM_5, '\\', '|'},    {VK_OEM_6, ']', '}'},     {VK_OEM_7, '\'', '"'},
    {VK_SPACE, ' ', ' '},
};

// The character a key types on a US keyboard, 0 for none.
char characterOf(UINT vk, int modifiers) {
  // Ctrl with a letter, without Alt, gives a control code (Ctrl+C gives 3); otherwise a letter is
  // lower case unless Shift is held.
  bool shift = modifiers & SHIFT;
  if (vk >= 'A' && vk <= 'Z') {
    if ((modifiers & CONTROL) && !(modifiers & ALT))
      return static_cast<char>(vk - 'A' + 1);
    return static_cast<char>(shift ? vk : vk - 'A' + 'a');
  }
  for (const UsKey& k : kUsKeys)
    if (k.vk == vk)
      return shift ? k.shifted : k.plain;
  // Keys that type control characters; every other key types nothing.
  switch (vk) {
  case VK_RETURN:
    return '\r';
  case VK_BACK:
    return '\b';
  case VK_TAB:
    return '\t';
  case VK_ESCAPE:
    return '\x1b';
  case VK_DELETE:
    return '\x7f';
  default:
    return 0;
  }
}

// The toolkit's key code: a printable key reports the character it types (upper case
// for letters), as the toolkit does.
int toolkitKeyOf(UINT vk, int modifiers) {
  // Only Shift is passed, so Ctrl+A still reports 'A' rather than a control code; lower case is
  // folded up, so plain A gives 'A' and Shift+1 gives '!'.
  char c = characterOf(vk, modifiers & SHIFT);
  if (c > ' ' && c < 0x7F)
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
  // Space and keys that print nothing fall back to the virtual-key table.
  return toolkitKeyFromVirtualKey(vk);
}

// Order of preference: open popup, modal box, the toolkit's focus window, then the top level of
// the program's focus or its active window. Null means the key is dropped.
QWindow* keyTarget() {
  if (QWidget* popup = QApplication::activePopupWidget())
    return popup->windowHandle();
  if (QWidget* modal = QApplication::activeModalWidget())
    return modal->windowHandle();
  if (QWindow* focus = QGuiApplication::focusWindow())
    return focus; // where the window system sends keys
  HWND top = topLevelOf(GetFocus());
  if (!top)
    top = GetActiveWindow();
  WindowRecord* rec = live(top);
  return rec && rec->widget ? rec->widget->windowHandle() : nullptr;
}

// The key is delivered and the event queue is drained before returning, so handlers have run when
// the caller goes on.
void sendKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  start();
  driver().clock += 10;
  if (QWindow* target = keyTarget())
    qt_handleKeyEvent(target, type, key, modifiers, text);
  QCoreApplication::processEvents();
}

struct ModifierKey {
  int flag;
  int key;
  Qt::KeyboardModifier modifier;
};
// Pressed in this order (Control, Alt, Shift) and released in reverse.
constexpr ModifierKey kModifierKeys[] = {{CONTROL, Qt::Key_Control, Qt::ControlModifier},
                                         {ALT, Qt::Key_Alt, Qt::AltModifier},
                                         {SHIFT, Qt::Key_Shift, Qt::ShiftModifier}};

// Each press reports the modifiers held so far, its own included, as real keys do: Control, then
// Control+Alt.
void pressModifiers(int modifiers) {
  Qt::KeyboardModifiers held;
  for (const ModifierKey& m : kModifierKeys)
    if (modifiers & m.flag) {
      held |= m.modifier;
      sendKey(QEvent::KeyPress, m.key, held, QString());
    }
}

// Starts from every requested modifier and drops each one as its key goes up, so the last release
// reports none.
void releaseModifiers(int modifiers) {
  Qt::KeyboardModifiers held = toolkitModifiers(modifiers);
  for (auto it = std::rbegin(kModifierKeys); it != std::rend(kModifierKeys); ++it)
    if (modifiers & it->flag) {
      held &= ~it->modifier;
      sendKey(QEvent::KeyRelease, it->key, held, QString());
    }
}

QString keyText(UINT vk, int modifiers) {
  char c = characterOf(vk, modifiers);
  return c ? QString(QChar(c)) : QString();
}

// --- Menus and scroll bars --------------------------------------------------------------

QString plainMenuText(QString text) {
  // Compares menu texts as shown: drops the accelerator after a tab, removes mnemonic ampersands,
  // keeps a doubled one as a literal, and trims. "&Save\tCtrl+S" becomes "Save", and "R&&D"
  // becomes "R&D".
  int tab = static_cast<int>(text.indexOf('\t'));
  if (tab >= 0)
    text.truncate(tab);
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove('&');
  text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return text.trimmed();
}

// Returns the first non-separator action whose plain text equals name's plain text, or null if
// there is none.
QAction* findAction(const QList<QAction*>& actions, const char* name) {
  QString wanted = plainMenuText(QString::fromUtf8(name));
  for (QAction* a : actions)
    if (!a->isSeparator() && plainMenuText(a->text()) == wanted)
      return a;
  return nullptr;
}

QMenuBar* menuBarOf(HWND window) {
  WindowRecord* rec = live(topLevelOf(window));
  return rec && rec->widget ? rec->widget->menuBar() : nullptr;
}

// SB_CTL gives the control only when it is a WinScrollBar; a window's own bar stays null until
// SetScrollRange has made it.
WinScrollBar* scrollBarOf(HWND window, int bar) {
  WindowRecord* rec = live(window);
  if (!rec)
    return nullptr;
  if (bar == SB_CTL)
    return qobject_cast<WinScrollBar*>(rec->control);
  return bar == SB_VERT ? rec->vscroll.bar : rec->hscroll.bar;
}

// --- Answering modal questions ------------------------------------------------------------

int answerOf(QMessageBox* box, QAbstractButton* button) {
  // Standard buttons map to the Win32 ID constants, and any other button maps to 0.
  switch (box->standardButton(button)) {
  case QMessageBox::Ok:
    return IDOK;
  case QMessageBox::Cancel:
    return IDCANCEL;
  case QMessageBox::Yes:
    return IDYES;
  case QMessageBox::No:
    return IDNO;
  case QMessageBox::Abort:
    return IDABORT;
  case QMessageBox::Retry:
    return IDRETRY;
  case QMessageBox::Ignore:
    return IDIGNORE;
  default:
    return 0;
  }
}

// Ends the box without a scripted answer: a message box is rejected, and a dialog is ended with 0.
void forceClose(const ModalEntry& entry) {
  if (entry.kind == ModalEntry::Kind::MessageBox) {
    if (auto* box = qobject_cast<QMessageBox*>(entry.box))
      box->reject();
  } else {
    EndDialog(entry.dialog, 0);
  }
}

std::string describe(const ModalEntry& entry) {
  return entry.kind == ModalEntry::Kind::MessageBox ? "message box \"" + entry.text + "\""
                                                    : "dialog \"" + entry.caption + "\"";
}

// Clicks the first button whose answer matches. If none matches, it records a failure and closes
// the box so the modal loop can return.
void answerMessageBox(const ModalEntry& entry, const Expectation& e) {
  auto* box = qobject_cast<QMessageBox*>(entry.box);
  for (QAbstractButton* button : box->buttons())
    if (answerOf(box, button) == e.answer) {
      clickWidget(button);
      return;
    }
  fail(describe(entry) + " has no button for answer " + std::to_string(e.answer));
  forceClose(entry);
}

// Runs when a message loop is about to wait: the modal question on top gets its
// scripted answer, once.
bool onIdle() {
  // Returns false when no modal box is open, and true after acting on the top one.
  const std::vector<ModalEntry>& stack = modalStack();
  if (stack.empty())
    return false;
  ModalEntry top = stack.back();
  Driver& d = driver();
  // Meeting the same entry again means the scripted answer left it open; this is recorded as a
  // failure and the box is forced shut.
  if (top.serial == d.handledSerial) {
    fail(describe(top) + " is still open after its scripted answer");
    forceClose(top);
    return true;
  }
  d.handledSerial = top.serial;
  if (top.kind == ModalEntry::Kind::MessageBox)
    d.boxesSeen.push_back(MessageBoxSeen{top.text, top.caption, top.type});
  const std::string& name = top.kind == ModalEntry::Kind::MessageBox ? top.text : top.caption;
  // The script is strict: the next expectation must have this kind and exact text, or the box
  // counts as unexpected and is closed.
  if (d.script.empty() || d.script.front().kind != top.kind || d.script.front().text != name) {
    fail("unexpected " + describe(top));
    forceClose(top);
    return true;
  }
  Expectation e = std::move(d.script.front());
  d.script.pop_front();
  if (top.kind == ModalEntry::Kind::MessageBox)
    answerMessageBox(top, e);
  else if (e.actions)
    e.actions(top.dialog);
  return true;
}

} // namespace

// x and y are client coordinates of window, and button is an MK_ flag.
void press(HWND window, int x, int y, int button, int modifiers) {
  sendMouse(screenPoint(window, x, y), toolkitButton(button), QEvent::MouseButtonPress, modifiers);
}

// Once the last button is up, the clock jumps so the next press is not taken as a double click.
void release(HWND window, int x, int y, int button, int modifiers) {
  sendMouse(screenPoint(window, x, y), toolkitButton(button), QEvent::MouseButtonRelease,
            modifiers);
  if (driver().held == Qt::NoButton)
    driver().clock += 1000;
}

void move(HWND window, int x, int y, int modifiers) {
  sendMouse(screenPoint(window, x, y), Qt::NoButton, QEvent::MouseMove, modifiers);
}

void click(HWND window, int x, int y, int button, int modifiers) {
  clickAt(screenPoint(window, x, y), toolkitButton(button), modifiers);
}

// Two press-release pairs 20 ms apart on the driver clock, then a 1000 ms jump so a later click
// starts fresh.
void doubleClick(HWND window, int x, int y, int button, int modifiers) {
  QPoint global = screenPoint(window, x, y);
  Qt::MouseButton b = toolkitButton(button);
  for (int i = 0; i < 2; ++i) {
    sendMouse(global, b, QEvent::MouseButtonPress, modifiers);
    sendMouse(global, b, QEvent::MouseButtonRelease, modifiers);
  }
  driver().clock += 1000;
}

void wheel(HWND window, int x, int y, int delta, int modifiers) {
  sendWheel(screenPoint(window, x, y), QPoint(0, delta), modifiers);
}

void tiltWheel(HWND window, int x, int y, int delta, int modifiers) {
  // The toolkit counts a turn to the left as positive.
  sendWheel(screenPoint(window, x, y), QPoint(-delta, 0), modifiers);
}

// Clicks the centre of the widget that takes focus for control; does nothing when there is none.
void clickControl(HWND control) { clickWidget(focusWidgetOf(control)); }

void keyDown(UINT virtualKey, int modifiers) {
  sendKey(QEvent::KeyPress, toolkitKeyOf(virtualKey, modifiers), toolkitModifiers(modifiers),
          keyText(virtualKey, modifiers));
}

void keyUp(UINT virtualKey, int modifiers) {
  sendKey(QEvent::KeyRelease, toolkitKeyOf(virtualKey, modifiers), toolkitModifiers(modifiers),
          keyText(virtualKey, modifiers));
}

// A full keystroke: modifiers down, the key down and up, then modifiers up in reverse.
void key(UINT virtualKey, int modifiers) {
  pressModifiers(modifiers);
  keyDown(virtualKey, modifiers);
  keyUp(virtualKey, modifiers);
  releaseModifiers(modifiers);
}

// Each character is typed with the lowest virtual key, plain or shifted, that produces it on the
// US layout, and '\n' is typed as Return's '\r'. A character no key types is recorded as a failure
// and skipped.
void typeText(const char* text) {
  for (const char* p = text; p && *p; ++p) {
    char c = *p == '\n' ? '\r' : *p;
    bool typed = false;
    for (UINT vk = 1; vk < 0xFF && !typed; ++vk)
      for (int shift : {0, SHIFT})
        if (!typed && characterOf(vk, shift) == c) {
          key(vk, shift);
          typed = true;
        }
    if (!typed)
      fail(std::string("typeText: no key types '") + c + "'");
  }
}

// Presses and releases at the centre of the menu bar item; returns true only when its popup is
// open afterwards.
bool openMenu(HWND window, const char* popup) {
  QMenuBar* bar = menuBarOf(window);
  QAction* action = bar ? findAction(bar->actions(), popup) : nullptr;
  if (!action)
    return false;
  QPoint global = bar->mapToGlobal(bar->actionGeometry(action).center());
  sendMouse(global, Qt::LeftButton, QEvent::MouseButtonPress, 0);
  sendMouse(global, Qt::LeftButton, QEvent::MouseButtonRelease, 0);
  driver().clock += 1000;
  return action->menu() && action->menu()->isVisible();
}

bool chooseMenu(HWND window, const char* popup, const char* item) {
  if (!openMenu(window, popup))
    return false;
  QMenu* menu = findAction(menuBarOf(window)->actions(), popup)->menu();
  QAction* action = findAction(menu->actions(), item);
  // A missing or disabled item closes the open menus and fails, so no popup is left behind.
  if (!action || !action->isEnabled()) {
    closeMenus();
    return false;
  }
  clickAt(menu->mapToGlobal(menu->actionGeometry(action).center()));
  return true;
}

bool isMenuOpen() { return QApplication::activePopupWidget() != nullptr; }

void closeMenus() {
  // Closes the top popup one per pass, so nested submenus close one after another, for at most 16
  // passes.
  for (int i = 0; i < 16 && QApplication::activePopupWidget(); ++i) {
    QApplication::activePopupWidget()->close();
    QCoreApplication::processEvents();
  }
}

// code names a scroll bar part; the click lands at the centre of that part's rectangle.
void clickScrollBar(HWND window, int bar, int code) {
  if (WinScrollBar* sb = scrollBarOf(window, bar))
    clickAt(sb->mapToGlobal(sb->partRect(code).center()));
}

// Presses on the thumb, moves to where position puts the thumb centre, and leaves the button down
// unless letGo is set.
void dragScrollThumb(HWND window, int bar, int position, bool letGo) {
  WinScrollBar* sb = scrollBarOf(window, bar);
  if (!sb)
    return;
  QPoint from = sb->mapToGlobal(sb->partRect(SB_THUMBTRACK).center());
  QPoint to = sb->mapToGlobal(sb->thumbCentreFor(position));
  sendMouse(from, Qt::LeftButton, QEvent::MouseButtonPress, 0);
  sendMouse(to, Qt::LeftButton, QEvent::MouseMove, 0);
  if (letGo)
    letGoScrollThumb(window, bar);
}

void letGoScrollThumb(HWND window, int bar) {
  WinScrollBar* sb = scrollBarOf(window, bar);
  if (!sb)
    return;
  // Where the thumb is now: the button goes up where it was dragged to.
  QPoint at = sb->mapToGlobal(sb->partRect(SB_THUMBTRACK).center());
  sendMouse(at, Qt::LeftButton, QEvent::MouseButtonRelease, 0);
  driver().clock += 1000;
}

bool isScrollBarShown(HWND window, int bar) {
  WinScrollBar* sb = scrollBarOf(window, bar);
  return sb && !sb->isHidden();
}

// Null text becomes empty. Expectations are met in the order they are added.
void expectMessageBox(const char* text, int answer) {
  start();
  driver().script.push_back(
      Expectation{ModalEntry::Kind::MessageBox, text ? text : "", answer, {}});
}

void expectDialog(const char* caption, std::function<void(HWND)> actions) {
  start();
  driver().script.push_back(
      Expectation{ModalEntry::Kind::Dialog, caption ? caption : "", 0, std::move(actions)});
}

const std::vector<MessageBoxSeen>& messageBoxesSeen() { return driver().boxesSeen; }

// Every expectation still queued becomes a failure, the script is emptied, and the collected
// failures are handed over and cleared.
std::vector<std::string> takeFailures() {
  Driver& d = driver();
  for (const Expectation& e : d.script)
    d.failures.push_back(
        std::string(e.kind == ModalEntry::Kind::MessageBox ? "message box \"" : "dialog \"") +
        e.text + "\" was expected but never shown");
  d.script.clear();
  return std::exchange(d.failures, {});
}

void setFailureHandler(std::function<void(const std::string&)> handler) {
  driver().failureHandler = std::move(handler);
}

// Clears the script, the failures and the logged boxes; the failure handler, held buttons and
// clock are kept.
void reset() {
  start();
  Driver& d = driver();
  d.script.clear();
  d.failures.clear();
  d.boxesSeen.clear();
}

// Dispatches queued messages until none is left (returns true) or WM_QUIT arrives (returns false,
// with its wParam in exitCode). A message that preTranslate claims is neither translated nor
// dispatched.
bool pumpUntilIdle(const std::function<bool(MSG&)>& preTranslate, int* exitCode) {
  start();
  // A window that invalidates itself while painting would never let the queue settle.
  for (int i = 0; i < 100000; ++i) {
    MSG msg;
    if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
      return true;
    if (msg.message == WM_QUIT) {
      if (exitCode)
        *exitCode = static_cast<int>(msg.wParam);
      return false;
    }
    if (preTranslate && preTranslate(msg))
      continue;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  // After 100000 messages it stops, records a failure and still reports idle.
  fail("pumpUntilIdle: the messages never stopped");
  return true;
}

// x and y are client coordinates; subtracting surfaceOrigin maps them onto the surface. 0xFFFFFFFF
// is returned for a dead window, a missing surface, or a point outside the surface.
COLORREF surfacePixel(HWND window, int x, int y) {
  WindowRecord* rec = live(window);
  const QPoint at = QPoint(x, y) - (rec ? rec->surfaceOrigin : QPoint());
  if (!rec || rec->surface.isNull() || !rec->surface.rect().contains(at))
    return 0xFFFFFFFF;
  QRgb p = rec->surface.pixel(at);
  // Alpha is dropped; only red, green and blue go into the COLORREF.
  return RGB(qRed(p), qGreen(p), qBlue(p));
}

std::vector<COLORREF> surfacePixels(HWND window, int* width, int* height) {
  WindowRecord* rec = live(window);
  std::vector<COLORREF> pixels;
  // Empty with no window or surface; a client area larger than the screen bound is cut down to the
  // surface rectangle. Pixels run row by row, so index y * width + x counts from the area's top
  // left.
  QRect area = rec ? QRect(QPoint(0, 0), clientSize(rec)) : QRect();
  if (!rec || rec->surface.isNull())
    area = QRect();
  else if (area.width() > screenBound().width() || area.height() > screenBound().height())
    area &= user::surfaceRect(rec); // a window larger than the screens
  if (width)
    *width = area.width();
  if (height)
    *height = area.height();
  for (int y = area.top(); y < area.top() + area.height(); ++y)
    for (int x = area.left(); x < area.left() + area.width(); ++x)
      pixels.push_back(surfacePixel(window, x, y));
  return pixels;
}

RECT surfaceRect(HWND window) {
  WindowRecord* rec = live(window);
  const QRect r = rec ? user::surfaceRect(rec) : QRect();
  // Converts to RECT's exclusive right and bottom through width and height: left 10 and width 5
  // give right 15.
  return r.isEmpty() ? RECT{} : RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void resizeFromOutside(HWND window, int width, int height) {
  start();
  WindowRecord* rec = live(topLevelOf(window));
  if (!rec || !rec->widget)
    return;
  // winId() makes the native window exist, so windowHandle() below returns a window.
  rec->widget->winId();
  // The toolkit's window, not the widget: a window manager's resize arrives there,
  // past the widget's own limits.
  rec->widget->windowHandle()->resize(width, height);
  // Drains the resulting messages, so the program has handled the resize when this returns.
  pumpUntilIdle();
}

COLORREF screenPixel(int x, int y) {
  start();
  // Searches top-level widgets from the top of the recorded stacking; the first visible one whose
  // frame holds the point answers.
  const auto& order = stacking().order;
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    QWidget* w = *it;
    if (!w || !w->isVisible() || !w->frameGeometry().contains(x, y))
      continue;
    QPoint at = QPoint(x, y) - w->geometry().topLeft();
    if (!w->rect().contains(at))
      return 0xFFFFFFFF; // on the window manager's frame, which is not ours to see
    // A one-pixel grab of the widget, so the value is what the widget paints now.
    QRgb p = w->grab(QRect(at, QSize(1, 1))).toImage().pixel(0, 0);
    return RGB(qRed(p), qGreen(p), qBlue(p));
  }
  return 0xFFFFFFFF;
}

COLORREF windowIconPixel(HWND window, int x, int y) {
  WindowRecord* rec = live(topLevelOf(window));
  if (!rec || !rec->widget)
    return 0xFFFFFFFF;
  QIcon icon = rec->widget->windowIcon();
  if (icon.isNull() || icon.availableSizes().isEmpty())
    return 0xFFFFFFFF;
  // Reads the icon at its first listed size; transparent pixels and points outside it give
  // 0xFFFFFFFF.
  QImage image = icon.pixmap(icon.availableSizes().first()).toImage();
  if (!image.rect().contains(x, y) || qAlpha(image.pixel(x, y)) == 0)
    return 0xFFFFFFFF;
  QRgb p = image.pixel(x, y);
  return RGB(qRed(p), qGreen(p), qBlue(p));
}

bool saveWindowPng(HWND window, const char* path) {
  WindowRecord* rec = live(topLevelOf(window));
  if (!rec || !rec->widget || !path)
    return false;
  // Grabs the whole top-level widget; returns false when the window is gone or the PNG cannot be
  // saved.
  return rec->widget->grab().save(QString::fromUtf8(path), "PNG");
}

std::vector<std::string> systemClipboardTypes() {
  std::vector<std::string> types;
  if (const QMimeData* mime = QGuiApplication::clipboard()->mimeData())
    for (const QString& type : mime->formats())
      types.push_back(type.toStdString());
  return types;
}

std::string systemClipboardData(const char* mimeType) {
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  if (!mime)
    return {};
  const QByteArray bytes = mime->data(QString::fromUtf8(mimeType));
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

void setSystemClipboard(const std::vector<std::pair<std::string, std::string>>& formats) {
  // Each pair is a MIME type and its raw bytes; the clipboard takes ownership of the new mime
  // data.
  auto* mime = new QMimeData;
  for (const auto& [type, bytes] : formats)
    mime->setData(QString::fromStdString(type),
                  QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  QGuiApplication::clipboard()->setMimeData(mime);
}

// --- Help window ----------------------------------------------------------------------

bool isHelpWindowShown() { return helpWindow() && helpWindow()->isVisible(); }

// Returns the shown page's local file path, with "#" and the fragment appended when the URL has
// one.
std::string helpWindowPage() {
  QTextBrowser* browser = helpBrowser();
  if (!browser)
    return {};
  QUrl source = browser->source();
  std::string page = source.toLocalFile().toStdString();
  if (source.hasFragment())
    page += "#" + source.fragment().toStdString();
  return page;
}

std::string helpWindowTitle() {
  return helpWindow() ? helpWindow()->windowTitle().toStdString() : std::string();
}

int helpWindowPaints() { return helpPaintCount(); }

namespace {

// Calls `visit` with each fragment of the shown page's text; stops when it returns true.
template <typename Visit> void forEachFragment(QTextBrowser* browser, Visit visit) {
  // Walks blocks in document order, and the fragments within each block.
  for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      if (it.fragment().isValid() && visit(it.fragment()))
        return;
}

} // namespace

bool clickHelpLink(const char* href) {
  QTextBrowser* browser = helpBrowser();
  if (!browser || !href)
    return false;
  const QString wanted = QString::fromUtf8(href);
  QTextCursor at;
  // Finds the first fragment that is an anchor to exactly href and places a cursor at its middle
  // character.
  forEachFragment(browser, [&](const QTextFragment& f) {
    if (!f.charFormat().isAnchor() || f.charFormat().anchorHref() != wanted)
      return false;
    at = QTextCursor(browser->document());
    at.setPosition(f.position() + f.length() / 2);
    return true;
  });
  if (at.isNull())
    return false;
  // Scrolled into view as a user would, then clicked where the link text is drawn.
  browser->setTextCursor(at);
  browser->ensureCursorVisible();
  QCoreApplication::processEvents();
  // The cursor's rectangle, in viewport coordinates where the link text is drawn, is mapped to the
  // screen and clicked.
  QRect spot = browser->cursorRect(at);
  clickAt(browser->viewport()->mapToGlobal(spot.center()));
  return true;
}

bool clickHelpButton(const char* text) {
  QAbstractButton* button = helpButton(text);
  // Hidden or disabled buttons are refused, as a user could not click them.
  if (!button || !button->isVisible() || !button->isEnabled())
    return false;
  clickWidget(button);
  return true;
}

} // namespace ui
