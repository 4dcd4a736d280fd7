/*
 * Implements the message queue and timers behind GetMessage and PeekMessage on top of the toolkit
 * event loop. One Queue holds posted messages, input messages, a pending quit, timers, and the
 * input state of the last input taken. takeMessage first pumps toolkit events, which is where key
 * input gets queued. It then looks in order at posted messages, input, quit, a window needing
 * paint and due timers; WM_PAINT and WM_TIMER are made on demand and never stored. When nothing
 * matches, GetMessage waits in the toolkit event loop until wakeQueue or a wake-up timer armed for
 * the next due timer ends the wait.
 */
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <deque>
#include <vector>

#include "platform/message_queue.h"
#include "platform/timer.h"
#include "platform/user/paint_internal.h"
#include "platform/user/queue_internal.h"
#include "platform/user/window_registry.h"
#include "platform/user/window_system_internal.h"
#include "platform/virtual_keys.h"
#include "platform/window.h"

namespace user {
namespace {

// isInput marks messages from postInput, whose state becomes the key state when the message is
// taken.
struct QueuedMessage {
  MSG msg;
  InputState state;
  bool isInput = false;
};

using Clock = std::chrono::steady_clock;

struct Timer {
  HWND window = nullptr;
  UINT_PTR id = 0;
  Clock::duration interval{};
  Clock::time_point due{};
};

struct Queue {
  std::deque<QueuedMessage> posted;
  std::deque<QueuedMessage> input;
  bool quitPending = false;
  int quitCode = 0;
  // Modifier and button state of the last input message taken with removal; GetKeyState reads it.
  InputState keyState;
  // Time and cursor position of the last message removed, stamped on posted, paint and timer
  // messages.
  DWORD lastTime = 0;
  POINT lastPos;
  // When set and returning true, waitForInput returns without waiting.
  std::function<bool()> idleHook;
  // Unordered; each scan goes through the whole list.
  std::vector<Timer> timers;
};

Queue& queue() {
  static Queue q;
  return q;
}

// A range of 0 to 0 means no filter, as in GetMessage.
bool inRange(UINT message, UINT min, UINT max) {
  return (min == 0 && max == 0) || (message >= min && message <= max);
}

// A null window matches messages of any window.
bool matches(const MSG& msg, HWND window, UINT min, UINT max) {
  return (!window || msg.hwnd == window) && inRange(msg.message, min, max);
}

// Takes the first matching message of `from`; WM_MOUSEMOVE input stays coalesced.
bool takeFrom(std::deque<QueuedMessage>& from, MSG* msg, HWND window, UINT min, UINT max,
              bool remove) {
  // Oldest first; with remove false, the message stays and no queue state changes.
  auto it = std::find_if(from.begin(), from.end(),
                         [&](const QueuedMessage& q) { return matches(q.msg, window, min, max); });
  if (it == from.end())
    return false;
  *msg = it->msg;
  if (remove) {
    if (it->isInput)
      queue().keyState = it->state;
    queue().lastTime = it->msg.time;
    queue().lastPos = it->msg.pt;
    from.erase(it);
  }
  return true;
}

// The quit message matches only without a window filter; peeking without removal leaves it
// pending.
bool takeQuit(MSG* msg, HWND window, UINT min, UINT max, bool remove) {
  Queue& q = queue();
  if (!q.quitPending || window || !inRange(WM_QUIT, min, max))
    return false;
  *msg = MSG{};
  msg->message = WM_QUIT;
  msg->wParam = static_cast<WPARAM>(q.quitCode);
  if (remove)
    q.quitPending = false;
  return true;
}

// A paint message is synthesized for the window findWindowToPaint picks; nothing is removed, so it
// keeps coming until that window is validated.
bool takePaint(MSG* msg, HWND window, UINT min, UINT max) {
  if (!inRange(WM_PAINT, min, max))
    return false;
  HWND target = findWindowToPaint(window);
  if (!target)
    return false;
  *msg = MSG{};
  msg->hwnd = target;
  msg->message = WM_PAINT;
  msg->time = queue().lastTime;
  msg->pt = queue().lastPos;
  return true;
}

// WM_TIMER for the first timer that is due. Taking it starts the next interval
// from now, so the intervals missed while the program was busy make one message.
bool takeTimer(MSG* msg, HWND window, UINT min, UINT max, bool remove) {
  if (!inRange(WM_TIMER, min, max))
    return false;
  // Example: with an interval of 100 ms, due at 100 and taken at 350, one WM_TIMER is made and the
  // next is due at 450; peeking without removal leaves the due time as it was.
  const Clock::time_point now = Clock::now();
  for (Timer& t : queue().timers) {
    if ((window && t.window != window) || t.due > now)
      continue;
    *msg = MSG{};
    msg->hwnd = t.window;
    msg->message = WM_TIMER;
    msg->wParam = t.id;
    msg->time = queue().lastTime;
    msg->pt = queue().lastPos;
    if (remove)
      t.due = now + t.interval;
    return true;
  }
  return false;
}

// Wakes a waiting GetMessage when the next timer is due.
void armTimerWakeUp() {
  if (queue().timers.empty() || !QCoreApplication::instance())
    return;
  // Made once, parented to the application. Nothing is connected to it: its expiry is just an
  // event that ends the wait in waitForInput.
  static QTimer* wake = [] {
    auto* t = new QTimer(QCoreApplication::instance());
    t->setSingleShot(true);
    t->setTimerType(Qt::PreciseTimer);
    return t;
  }();
  Clock::time_point next = queue().timers.front().due;
  for (const Timer& t : queue().timers)
    next = std::min(next, t.due);
  // Rounded up so the wake-up never comes before the due time, e.g. 2.3 ms ahead waits 3 ms;
  // overdue timers give 0.
  auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()).count();
  wake->start(static_cast<int>(std::max<long long>(0, wait)));
}

bool takeMessage(MSG* msg, HWND window, UINT min, UINT max, bool remove) {
  // Pumping first lets the input filter queue pending toolkit key events before the search.
  pumpToolkit();
  // Dead windows are freed only when no message is being dispatched.
  if (dispatchDepth() == 0)
    freeDeadWindows();
  Queue& q = queue();
  // Posted messages come first, so a WM_CHAR from TranslateMessage comes before later input.
  return takeFrom(q.posted, msg, window, min, max, remove) ||
         takeFrom(q.input, msg, window, min, max, remove) ||
         takeQuit(msg, window, min, max, remove) || takePaint(msg, window, min, max) ||
         takeTimer(msg, window, min, max, remove);
}

} // namespace

void postInput(const MSG& msg, const InputState& state) {
  Queue& q = queue();
  // Mouse moves coalesce as on Windows: a waiting move for the same window with the
  // same buttons is replaced by the new one.
  if (msg.message == WM_MOUSEMOVE && !q.input.empty()) {
    // Only the newest queued input is compared, so a move queued behind a click or key stays its
    // own message.
    QueuedMessage& last = q.input.back();
    if (last.msg.message == WM_MOUSEMOVE && last.msg.hwnd == msg.hwnd &&
        last.msg.wParam == msg.wParam) {
      last.msg = msg;
      last.state = state;
      return;
    }
  }
  q.input.push_back(QueuedMessage{msg, state, true});
  wakeQueue();
}

const InputState& currentInputState() { return queue().keyState; }

void wakeQueue() {
  if (auto* dispatcher = QAbstractEventDispatcher::instance())
    dispatcher->wakeUp();
}

void pumpToolkit() {
  if (!QCoreApplication::instance())
    return;
  // Toolkit events are handled here, including key events that the input filter turns into queued
  // messages.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Widgets of destroyed windows are deleted later; let that happen while no message
  // is being handled.
  if (dispatchDepth() == 0)
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void waitForInput() {
  Queue& q = queue();
  if (q.idleHook && q.idleHook())
    return;
  armTimerWakeUp();
  // Blocks until some event arrives: a toolkit event, wakeQueue, or the timer wake-up.
  if (QCoreApplication::instance())
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// Returns the previous hook, so a caller can put it back.
std::function<bool()> setIdleHook(std::function<bool()> hook) {
  return std::exchange(queue().idleHook, std::move(hook));
}

// Quit and paint are not stored per window, so only posted messages, input and timers need
// clearing.
void dropMessagesFor(HWND window) {
  auto drop = [window](std::deque<QueuedMessage>& d) {
    std::erase_if(d, [window](const QueuedMessage& m) { return m.msg.hwnd == window; });
  };
  drop(queue().posted);
  drop(queue().input);
  std::erase_if(queue().timers, [window](const Timer& t) { return t.window == window; });
}

} // namespace user

using namespace user;

// Returns 0 for WM_QUIT, -1 when the filter window is gone, and nonzero otherwise; a null msg
// gives FALSE at once.
BOOL GetMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax) {
  if (!msg)
    return FALSE;
  ensureWindowSystem();
  while (!takeMessage(msg, window, filterMin, filterMax, true)) {
    if (window && !live(window))
      return -1; // waiting for a window that is gone would never end
    waitForInput();
  }
  return msg->message != WM_QUIT;
}

BOOL PeekMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT remove) {
  if (!msg)
    return FALSE;
  ensureWindowSystem();
  // Only the PM_REMOVE bit matters; without it, the message and the queue state stay as they were.
  return takeMessage(msg, window, filterMin, filterMax, remove & PM_REMOVE);
}

BOOL TranslateMessage(const MSG* msg) {
  if (!msg || !msg->keyChar)
    return FALSE;
  if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)
    return FALSE;
  MSG character = *msg;
  character.message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
  character.wParam = msg->keyChar;
  character.keyChar = 0;
  // Carries the key state left by the key-down just taken.
  queue().posted.push_back(QueuedMessage{character, queue().keyState, false});
  return TRUE;
}

LRESULT DispatchMessage(const MSG* msg) {
  if (!msg)
    return 0;
  WindowRecord* rec = live(msg->hwnd);
  if (!rec)
    return 0;
  if (msg->message != WM_PAINT)
    return CallWindowProc(rec->proc, msg->hwnd, msg->message, msg->wParam, msg->lParam);
  LRESULT result = CallWindowProc(rec->proc, msg->hwnd, WM_PAINT, msg->wParam, msg->lParam);
  // A procedure that ignores WM_PAINT without validating would get it forever.
  if (live(msg->hwnd))
    validateAfterUnhandledPaint(msg->hwnd);
  return result;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The procedure is called directly and at once, not queued; a dead window or one without a
  // procedure gives 0.
  WindowRecord* rec = live(window);
  if (!rec || !rec->proc)
    return 0;
  return CallWindowProc(rec->proc, window, message, wParam, lParam);
}

LRESULT CallWindowProc(WindowProc proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!proc)
    return 0;
  DispatchScope scope;
  return proc(window, message, wParam, lParam);
}

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // A null window is accepted; such a message is taken only by GetMessage or PeekMessage calls
  // without a window filter.
  if (window && !live(window))
    return FALSE;
  MSG msg;
  msg.hwnd = window;
  msg.message = message;
  msg.wParam = wParam;
  msg.lParam = lParam;
  msg.time = queue().lastTime;
  msg.pt = queue().lastPos;
  queue().posted.push_back(QueuedMessage{msg, {}, false});
  wakeQueue();
  return TRUE;
}

void PostQuitMessage(int exitCode) {
  queue().quitPending = true;
  queue().quitCode = exitCode;
  wakeQueue();
}

// Id 0 and dead windows are refused. An existing timer with the same window and id is replaced,
// and the first WM_TIMER is due one interval from now, so an elapse of 0 is due at once.
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse) {
  if (!live(window) || id == 0)
    return 0;
  KillTimer(window, id);
  const auto interval = std::chrono::milliseconds(elapse);
  queue().timers.push_back(Timer{window, id, interval, Clock::now() + interval});
  wakeQueue(); // a waiting GetMessage sets its wake-up afresh
  return id;
}

BOOL KillTimer(HWND window, UINT_PTR id) {
  // True when at least one timer was removed.
  return std::erase_if(queue().timers,
                       [&](const Timer& t) { return t.window == window && t.id == id; }) > 0;
}

DWORD GetMessageTime() { return queue().lastTime; }

// x goes in the low word and y in the high word, each truncated to 16 bits.
DWORD GetMessagePos() { return MAKELONG(queue().lastPos.x, queue().lastPos.y); }

// Answers from the state of the last input message taken, not the live keyboard. The codes handled
// are Shift, Ctrl, Alt and the left, right and middle buttons; all others read as up.
int GetKeyState(int virtualKey) {
  const InputState& s = queue().keyState;
  bool down = false;
  switch (static_cast<UINT>(virtualKey)) {
  case 0x10:
    down = s.shift;
    break;
  case 0x11:
    down = s.control;
    break;
  case 0x12:
    down = s.alt;
    break;
  case 0x01:
    down = s.left;
    break;
  case 0x02:
    down = s.right;
    break;
  case 0x04:
    down = s.middle;
    break;
  default:
    break;
  }
  // Down sets the high bit, so the result is negative; a toggle state is never reported.
  return down ? static_cast<int16_t>(0x8000) : 0;
}
