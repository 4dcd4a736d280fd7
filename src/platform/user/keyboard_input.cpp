/*
 * Turns toolkit key events into queued Windows key messages, and turns those messages back into
 * toolkit events. An application-wide InputFilter catches each key event meant for a registered
 * window. queueKey converts it into a WM_KEYDOWN-family message with Windows lParam bits and a
 * typed character, remembers the original event in a bounded list and posts it as input. When such
 * a message is later dispatched to a toolkit control, forwardKeyToControl finds the original event
 * by window, message, wParam and lParam and sends it to the control, with a flag that stops the
 * filter from queueing it a second time. The kKeys table serves both directions of the key-code
 * mapping.
 */
#include "platform/user/keyboard_input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <deque>

#include "platform/message_queue.h"
#include "platform/user/focus_internal.h"
#include "platform/user/queue_internal.h"
#include "platform/user/window_registry.h"
#include "platform/virtual_keys.h"
#include "platform/window.h"

namespace user {
namespace {

// One queued key message and the toolkit event it came from: window, message, wParam and lParam
// are the lookup key for forwardKeyToControl, and the remaining fields rebuild the event.
struct RememberedKey {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  int key;
  Qt::KeyboardModifiers modifiers;
  QString text;
  bool autoRepeat;
  quint32 scanCode, virtualKey, nativeModifiers;
};

// The toolkit events behind recent key messages, so that a control gets exactly the
// event it would have had.
std::deque<RememberedKey>& remembered() {
  // The newest entry is at the back, and queueKey trims the list to 64 entries, so a message
  // dispatched after 64 later keys falls back to a synthesized event.
  static std::deque<RememberedKey> keys;
  return keys;
}

// True only while forwardKeyToControl is sending an event, so the filter lets that event through
// to the control instead of queueing it again.
bool& forwarding() {
  static bool value = false;
  return value;
}

// The character TranslateMessage will turn into WM_CHAR, 0 for none. Ctrl with a letter and no Alt
// gives 1 to 26, e.g. Ctrl+C gives 'C' - 'A' + 1 = 3. Otherwise the first character of the event
// text counts only if it is printable and not 0x7F, or is backspace, tab, carriage return or
// escape.
unsigned characterOf(const QKeyEvent* e, UINT vk) {
  bool control = e->modifiers() & Qt::ControlModifier, alt = e->modifiers() & Qt::AltModifier;
  if (control && !alt && vk >= 'A' && vk <= 'Z')
    return vk - 'A' + 1; // Ctrl+letter makes the control character
  if (e->text().isEmpty())
    return 0;
  unsigned c = e->text().at(0).unicode();
  bool usable = c >= 0x20 ? c != 0x7F : (c == 8 || c == 9 || c == 13 || c == 27);
  return usable ? c : 0;
}

// Builds the key message for one press or release and posts it as input; keys that have no
// virtual-key code are dropped.
void queueKey(HWND window, QKeyEvent* e) {
  bool press = e->type() == QEvent::KeyPress;
  bool keypad = e->modifiers() & Qt::KeypadModifier;
  UINT vk = virtualKeyFromToolkit(e->key(), keypad);
  if (!vk)
    return;
  bool alt = e->modifiers() & Qt::AltModifier, control = e->modifiers() & Qt::ControlModifier;
  // Alt makes system keys, except with Ctrl (AltGr).
  bool system = (alt && !control) || (vk == VK_MENU && !control);
  MSG msg;
  msg.hwnd = window;
  msg.message = press ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
  msg.wParam = vk;
  // Native scan codes of 8 or less give 0; any other loses 8 and keeps its low byte, e.g. 38
  // becomes 30.
  DWORD scan = e->nativeScanCode() > 8 ? (e->nativeScanCode() - 8) & 0xFF : 0;
  // The Windows key lParam puts repeat count 1 in bits 0 to 15, the scan code in bits 16 to 23 and
  // sets bit 29 when Alt is down; a release also sets bits 30 and 31, and an auto-repeated press
  // sets bit 30. Example: a press of scan 30 with Alt gives 0x201E0001.
  DWORD flags = 1 | (scan << 16) | (alt ? 1u << 29 : 0);
  if (!press)
    flags |= (1u << 30) | (1u << 31);
  else if (e->isAutoRepeat())
    flags |= 1u << 30;
  msg.lParam = static_cast<LPARAM>(flags);
  msg.time = static_cast<DWORD>(e->timestamp());
  QPoint cursor = QCursor::pos();
  msg.pt = POINT{cursor.x(), cursor.y()};
  // Only presses carry a character, so releases never lead to WM_CHAR.
  msg.keyChar = press ? characterOf(e, vk) : 0;
  // The modifier and mouse-button state at the time of this key; it becomes what GetKeyState
  // reports once the message is taken from the queue.
  InputState state;
  state.shift = e->modifiers() & Qt::ShiftModifier;
  state.control = control;
  state.alt = alt;
  Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
  state.left = buttons & Qt::LeftButton;
  state.right = buttons & Qt::RightButton;
  state.middle = buttons & Qt::MiddleButton;
  // The modifier key itself counts as down while it is pressed, as GetKeyState says.
  if (vk == VK_SHIFT)
    state.shift = press;
  if (vk == VK_CONTROL)
    state.control = press;
  if (vk == VK_MENU)
    state.alt = press;
  // Remembered with the final lParam, so the lookup in forwardKeyToControl matches the dispatched
  // message exactly.
  remembered().push_back(RememberedKey{
      window, msg.message, msg.wParam, msg.lParam, e->key(), e->modifiers(), e->text(),
      e->isAutoRepeat(), e->nativeScanCode(), e->nativeVirtualKey(), e->nativeModifiers()});
  if (remembered().size() > 64)
    remembered().pop_front();
  postInput(msg, state);
}

// Application-wide filter installed by installInputFilter; key events for our windows never reach
// the toolkit directly.
class InputFilter : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
      return false;
    // Events sent by forwardKeyToControl and events for non-widgets pass through untouched, and so
    // do widgets that windowOfWidget maps to no window.
    if (forwarding() || !object->isWidgetType())
      return false;
    HWND window = windowOfWidget(static_cast<QWidget*>(object));
    if (!window)
      return false;
    // A disabled window gets no input: a key that the toolkit still sends there
    // (the window manager activated it on a click) goes to the focus window when
    // that one may have it, and is dropped otherwise.
    if (inputDisabled(window)) {
      HWND focus = GetFocus();
      if (!focus || inputDisabled(focus)) {
        event->accept();
        return true;
      }
      window = focus;
    }
    if (type == QEvent::ShortcutOverride) {
      // Our windows want every key first: no toolkit shortcut (menu mnemonics
      // included) may act before the message loop has seen it.
      event->accept();
      return true;
    }
    // Returning true stops the toolkit here; the control gets the key only when the message is
    // dispatched and forwarded.
    queueKey(window, static_cast<QKeyEvent*>(event));
    return true;
  }
};

// One pairing of a toolkit key with a virtual key. Several toolkit keys share one virtual key (Tab
// and Backtab, shifted and unshifted punctuation), and the reverse lookup returns the first entry,
// e.g. VK_OEM_1 gives Key_Semicolon.
struct KeyName {
  int key;
  UINT vk;
};

// Toolkit keys and Windows virtual keys (US keyboard for the punctuation).
constexpr KeyName kKeys[] = {
    {Qt::Key_Backspace, VK_BACK},
    {Qt::Key_Tab, VK_TAB},
    {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},
    {Qt::Key_Alt, VK_MENU},
    {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_CapsLock, VK_CAPITAL},
    {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_NumLock, VK_NUMLOCK},
    {Qt::Key_ScrollLock, VK_SCROLL},
    {Qt::Key_Semicolon, VK_OEM_1},
    {Qt::Key_Colon, VK_OEM_1},
    {Qt::Key_Equal, VK_OEM_PLUS},
    {Qt::Key_Plus, VK_OEM_PLUS},
    {Qt::Key_Comma, VK_OEM_COMMA},
    {Qt::Key_Less, VK_OEM_COMMA},
    {Qt::Key_Minus, VK_OEM_MINUS},
    {Qt::Key_Underscore, VK_OEM_MINUS},
    {Qt::Key_Period, VK_OEM_PERIOD},
    {Qt::Key_Greater, VK_OEM_PERIOD},
    {Qt::Key_Slash, VK_OEM_2},
    {Qt::Key_Question, VK_OEM_2},
    {Qt::Key_QuoteLeft, VK_OEM_3},
    {Qt::Key_AsciiTilde, VK_OEM_3},
    {Qt::Key_BracketLeft, VK_OEM_4},
    {Qt::Key_BraceLeft, VK_OEM_4},
    {Qt::Key_Backslash, VK_OEM_5},
    {Qt::Key_Bar, VK_OEM_5},
    {Qt::Key_BracketRight, VK_OEM_6},
    {Qt::Key_BraceRight, VK_OEM_6},
    {Qt::Key_Apostrophe, VK_OEM_7},
    {Qt::Key_QuoteDbl, VK_OEM_7},
    // Shifted digits of a US keyboard.
    {Qt::Key_ParenRight, '0'},
    {Qt::Key_Exclam, '1'},
    {Qt::Key_At, '2'},
    {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'},
    {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'},
};

} // namespace

// Only the first call made while an application exists installs the filter, which the application
// owns as its parent; toolkit focus changes are passed on to toolkitFocusChanged.
void installInputFilter() {
  static InputFilter* filter = nullptr;
  if (filter || !qApp)
    return;
  filter = new InputFilter(qApp);
  qApp->installEventFilter(filter);
  QObject::connect(qApp, &QApplication::focusChanged, filter,
                   [](QWidget*, QWidget* now) { toolkitFocusChanged(now); });
}

UINT virtualKeyFromToolkit(int key, bool keypad) {
  // Keypad digits and operators get the numpad codes, e.g. keypad 7 gives VK_NUMPAD0 + 7; other
  // keypad keys, such as Enter, fall through to the shared mapping.
  if (keypad) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
      return VK_NUMPAD0 + static_cast<UINT>(key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Asterisk:
      return VK_MULTIPLY;
    case Qt::Key_Plus:
      return VK_ADD;
    case Qt::Key_Minus:
      return VK_SUBTRACT;
    case Qt::Key_Period:
      return VK_DECIMAL;
    case Qt::Key_Slash:
      return VK_DIVIDE;
    default:
      break;
    }
  }
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
    return static_cast<UINT>(key); // the same codes
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
    return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
  // Linear search of kKeys; an unlisted key gives 0, which queueKey treats as a key to drop.
  for (const KeyName& k : kKeys)
    if (k.key == key)
      return k.vk;
  return 0;
}

// Inverse of virtualKeyFromToolkit as far as one code allows: numpad digits come back as plain
// digits, and for shared codes the first kKeys entry wins. Digits are handled before the table, so
// the shifted-digit entries are never returned; unknown codes give 0.
int toolkitKeyFromVirtualKey(UINT vk) {
  if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
    return static_cast<int>(vk);
  if (vk >= VK_F1 && vk <= VK_F1 + 23)
    return Qt::Key_F1 + static_cast<int>(vk - VK_F1);
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9)
    return Qt::Key_0 + static_cast<int>(vk - VK_NUMPAD0);
  for (const KeyName& k : kKeys)
    if (k.vk == vk)
      return k.key;
  return 0;
}

bool forwardKeyToControl(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                         unsigned* character) {
  // Cleared first, so every early return reports no character.
  if (character)
    *character = 0;
  // The key goes to the control that has toolkit focus inside the window; if there is none, the
  // message is not taken.
  QWidget* target = focusWidgetOf(window);
  if (!target)
    return false;
  bool press = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
  const RememberedKey* found = nullptr;
  // Searches newest first, so of two identical messages, such as auto-repeats, the latest event is
  // used.
  for (auto it = remembered().rbegin(); it != remembered().rend(); ++it)
    if (it->window == window && it->message == message && it->wParam == wParam &&
        it->lParam == lParam) {
      found = &*it;
      break;
    }
  QEvent::Type type = press ? QEvent::KeyPress : QEvent::KeyRelease;
  QKeyEvent event =
      found ? QKeyEvent(type, found->key, found->modifiers, found->scanCode, found->virtualKey,
                        found->nativeModifiers, found->text, found->autoRepeat)
            : QKeyEvent(type, toolkitKeyFromVirtualKey(static_cast<UINT>(wParam)), Qt::NoModifier);
  forwarding() = true;
  QApplication::sendEvent(target, &event);
  forwarding() = false;
  // A character is reported only for a press the control accepted and that carried text.
  if (character && press && event.isAccepted() && !event.text().isEmpty())
    *character = event.text().at(0).unicode();
  return event.isAccepted();
}

} // namespace user
