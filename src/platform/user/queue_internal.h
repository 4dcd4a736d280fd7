// The message queue's side for the rest of the window system. Platform code only.
#pragma once

#include <QPoint>
#include <functional>

#include "platform/user_messages.h"

namespace user {

// Input made from toolkit events: mouse and key messages, with the keyboard and
// button state at the time, which GetKeyState reports while the message is handled.
struct InputState {
  bool shift = false, control = false, alt = false;
  bool left = false, right = false, middle = false;
};
void postInput(const MSG& msg, const InputState& state);

// The state GetKeyState reports: that of the input message last taken.
const InputState& currentInputState();

// Wakes a GetMessage that waits, after something it should see changed.
void wakeQueue();

// Waits for toolkit events. Before waiting, the idle hook (if any) runs; when it
// reports that it did something, this returns at once.
void waitForInput();
// The hook runs whenever a message loop is about to wait (the test driver answers
// message boxes and dialogs from here). Returns the previous hook.
std::function<bool()> setIdleHook(std::function<bool()> hook);

// Lets the toolkit handle its pending events without waiting.
void pumpToolkit();

// Drops every queued message for a window that is being destroyed.
void dropMessagesFor(HWND window);

} // namespace user
