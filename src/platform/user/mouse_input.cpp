/*
 * Turns toolkit mouse and wheel events into queued Windows mouse messages. Each event's screen
 * point goes to the capture window, else to windowAtScreenPoint. That function uses
 * topLevelAtScreenPoint and enabledChain. A press may then become a double click through
 * makesDoubleClick, and the message goes to postInput with the state from stateOf. The last click,
 * last pointer position and capture handle are shared statics, and SetCapture and ReleaseCapture
 * change the capture and the toolkit's grab together.
 */
#include "platform/user/mouse_input.h"

#include <QCursor>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <cstdlib>

#include "platform/cursor.h"
#include "platform/message_queue.h"
#include "platform/system_metrics.h"
#include "platform/user/client_widget.h"
#include "platform/user/cursor_internal.h"
#include "platform/user/queue_internal.h"
#include "platform/user/window_registry.h"
#include "platform/user/window_system_internal.h"
#include "platform/user/window_widget.h"
#include "platform/window.h"

namespace user {
namespace {

struct ClickMemory {
  HWND window = nullptr;
  Qt::MouseButton button = Qt::NoButton;
  quint64 time = 0;
  QPoint position;
};

ClickMemory& lastClick() {
  static ClickMemory memory;
  return memory;
}

QPoint& lastPosition() {
  // Starts at the cursor's position on first use, so it has a value before any mouse event.
  static QPoint position = QCursor::pos();
  return position;
}

HWND& capture() {
  // May hold a window that has since been destroyed; captureWindow checks it with live before use.
  static HWND window = nullptr;
  return window;
}

// Walks up through parents only while the window is a child, so a top-level window ends the walk.
// Any WS_DISABLED on the way gives false.
bool enabledChain(HWND window) {
  for (WindowRecord* rec = live(window); rec;
       rec = isChildWindow(rec) ? live(rec->parent) : nullptr)
    if (rec->style & WS_DISABLED)
      return false;
  return true;
}

// Relies on the up and double-click messages following each button's down message in order:
// RightButton with which 2 gives WM_RBUTTONDOWN + 2. Other buttons give 0, which the caller drops.
UINT buttonMessage(Qt::MouseButton button, int which) { // which: 0 down, 1 up, 2 double
  switch (button) {
  case Qt::LeftButton:
    return WM_LBUTTONDOWN + which;
  case Qt::RightButton:
    return WM_RBUTTONDOWN + which;
  case Qt::MiddleButton:
    return WM_MBUTTONDOWN + which;
  default:
    return 0;
  }
}

bool makesDoubleClick(HWND target, Qt::MouseButton button, quint64 time, QPoint global) {
  ClickMemory& last = lastClick();
  bool classWants = target->windowClass && (target->windowClass->style & CS_DBLCLKS);
  // The box reaches half the metric either side: with SM_CXDOUBLECLK 4, a press 2 pixels away
  // still counts and 3 does not. The time difference is unsigned, so an earlier timestamp wraps to
  // a huge value and never counts.
  bool isDouble =
      classWants && last.window == target && last.button == button &&
      time - last.time <= GetDoubleClickTime() &&
      std::abs(global.x() - last.position.x()) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
      std::abs(global.y() - last.position.y()) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
  // After a double click the next press starts afresh.
  last = isDouble ? ClickMemory{} : ClickMemory{target, button, time, global};
  return isDouble;
}

WPARAM mouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  WPARAM flags = 0;
  if (buttons & Qt::LeftButton)
    flags |= MK_LBUTTON;
  if (buttons & Qt::RightButton)
    flags |= MK_RBUTTON;
  if (buttons & Qt::MiddleButton)
    flags |= MK_MBUTTON;
  if (modifiers & Qt::ShiftModifier)
    flags |= MK_SHIFT;
  if (modifiers & Qt::ControlModifier)
    flags |= MK_CONTROL;
  return flags;
}

InputState stateOf(const QMouseEvent* e) {
  InputState s;
  s.shift = e->modifiers() & Qt::ShiftModifier;
  s.control = e->modifiers() & Qt::ControlModifier;
  s.alt = e->modifiers() & Qt::AltModifier;
  s.left = e->buttons() & Qt::LeftButton;
  s.right = e->buttons() & Qt::RightButton;
  s.middle = e->buttons() & Qt::MiddleButton;
  return s;
}

// Keeps each coordinate within a signed 16-bit half of the LPARAM: -40000 becomes -32768.
int clamp16(int v) { return std::clamp(v, -32768, 32767); }

} // namespace

QPoint lastMousePosition() { return lastPosition(); }

HWND captureWindow() { return live(capture()) ? capture() : nullptr; }

HWND topLevelAtScreenPoint(QPoint global) {
  const std::vector<HWND>& tops = topLevelWindows();
  // Searched from the end, so the later of two overlapping windows wins.
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    WindowRecord* rec = live(*it);
    if (rec && rec->widget && rec->widget->isVisible() && rec->widget->geometry().contains(global))
      return rec;
  }
  return nullptr;
}

HWND windowAtScreenPoint(QPoint global) {
  WindowRecord* top = live(topLevelAtScreenPoint(global));
  if (!top)
    return nullptr;
  // Only a ClientWidget maps to a window; a toolkit control, menu bar or scroll bar under the
  // point gives null.
  QWidget* w = top->widget->childAt(top->widget->mapFromGlobal(global));
  auto* client = qobject_cast<ClientWidget*>(w);
  HWND window = client ? live(client->window()) : nullptr;
  // Static controls are transparent to the mouse: their parent gets it.
  while (window && isChildWindow(window) && window->windowClass->builtin == BuiltinClass::Static)
    window = live(window->parent);
  return window && enabledChain(window) ? window : nullptr;
}

void handleMouseEvent(ClientWidget*, QMouseEvent* event) {
  event->accept();
  QPoint global = event->globalPosition().toPoint();
  lastPosition() = global;
  HWND captured = captureWindow();
  HWND target = captured ? captured : windowAtScreenPoint(global);
  if (!target)
    return; // a release outside every window reaches none of them
  UINT message = 0;
  switch (event->type()) {
  case QEvent::MouseMove:
    message = WM_MOUSEMOVE;
    break;
  case QEvent::MouseButtonPress:
  // The toolkit's own double-click event is judged again by makesDoubleClick, so the class style,
  // time and box decide.
  case QEvent::MouseButtonDblClick:
    message = buttonMessage(
        event->button(),
        makesDoubleClick(target, event->button(), event->timestamp(), global) ? 2 : 0);
    break;
  case QEvent::MouseButtonRelease:
    message = buttonMessage(event->button(), 1);
    break;
  default:
    break;
  }
  if (!message)
    return;
  // Relative to the client origin: while captured this can be negative or beyond the client size.
  QPoint local = global - clientOriginOnScreen(target);
  if (!captured)
    announceCursorWindow(target, message);
  // Checked again after announcing, and the message is dropped if the target is no longer live.
  if (!live(target))
    return;
  MSG msg;
  msg.hwnd = target;
  msg.message = message;
  msg.wParam = mouseFlags(event->buttons(), event->modifiers());
  msg.lParam = MAKELPARAM(clamp16(local.x()), clamp16(local.y()));
  msg.time = static_cast<DWORD>(event->timestamp());
  msg.pt = POINT{global.x(), global.y()};
  postInput(msg, stateOf(event));
}

void handleWheelEvent(QWheelEvent* event) {
  event->accept();
  QPoint global = event->globalPosition().toPoint();
  lastPosition() = global;
  // Unlike buttons, the wheel goes first to the focus window and ignores capture.
  HWND target = live(GetFocus()) ? GetFocus() : windowAtScreenPoint(global);
  if (!target || !enabledChain(target))
    return;
  const WPARAM keys = mouseFlags(event->buttons(), event->modifiers());
  InputState state;
  state.shift = event->modifiers() & Qt::ShiftModifier;
  state.control = event->modifiers() & Qt::ControlModifier;
  state.alt = event->modifiers() & Qt::AltModifier;
  state.left = event->buttons() & Qt::LeftButton;
  state.right = event->buttons() & Qt::RightButton;
  state.middle = event->buttons() & Qt::MiddleButton;
  // The toolkit counts a horizontal turn to the left as positive; Windows the
  // turn to the right.
  const int deltas[2] = {event->angleDelta().y(), -event->angleDelta().x()};
  const UINT messages[2] = {WM_MOUSEWHEEL, WM_MOUSEHWHEEL};
  for (int i = 0; i < 2; ++i) {
    if (deltas[i] == 0)
      continue;
    MSG msg;
    msg.hwnd = target;
    msg.message = messages[i];
    // The delta sits in the high word as unsigned 16 bits, so -120 becomes 0xFF88, with the key
    // flags in the low word.
    msg.wParam = (static_cast<WPARAM>(static_cast<uint16_t>(clamp16(deltas[i]))) << 16) | keys;
    // Wheel messages carry screen coordinates, not client ones.
    msg.lParam = MAKELPARAM(clamp16(global.x()), clamp16(global.y()));
    msg.time = static_cast<DWORD>(event->timestamp());
    msg.pt = POINT{global.x(), global.y()};
    postInput(msg, state);
  }
}

} // namespace user

using namespace user;

HWND SetCapture(HWND window) {
  HWND previous = captureWindow();
  WindowRecord* rec = live(window);
  // A handle that live rejects clears the capture.
  capture() = rec;
  // Any earlier toolkit grab is released first, so that only the new capture window can hold the
  // pointer.
  if (QWidget* grabber = QWidget::mouseGrabber())
    grabber->releaseMouse();
  // Off screen there is no pointer to grab; the window system routes by the capture
  // window anyway.
  if (rec && rec->client && rec->client->isVisible() && !offscreenPlatform())
    rec->client->grabMouse();
  return previous;
}

void ReleaseCapture() {
  capture() = nullptr;
  if (QWidget* grabber = QWidget::mouseGrabber())
    grabber->releaseMouse();
}

HWND GetCapture() { return captureWindow(); }
