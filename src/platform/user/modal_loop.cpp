/*
 * Runs nested message loops for modal dialogs and message boxes, and keeps a stack of what is
 * modal now. ModalScope pushes its entry with a fresh serial and removes it by that serial when it
 * ends.
 */
#include "platform/user/modal_loop.h"

#include <algorithm>

#include "platform/dialog.h"
#include "platform/message_filter.h"
#include "platform/message_queue.h"
#include "platform/user/queue_internal.h"

namespace user {
namespace {

std::vector<ModalEntry>& stack() {
  static std::vector<ModalEntry> entries;
  return entries;
}

} // namespace

bool runModalLoop(const std::function<bool()>& done, HWND dialog) {
  while (!done()) {
    MSG msg;
    if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
      // With nothing queued, this waits (the idle hook runs first) and then checks `done` again.
      waitForInput();
      continue;
    }
    if (msg.message == WM_QUIT) {
      // Posted again so the outer loop ends too.
      PostQuitMessage(static_cast<int>(msg.wParam));
      return false;
    }
    if (dialog && CallMsgFilter(&msg, MSGF_DIALOGBOX))
      continue; // the program's hook took it (F1 for help, say)
    if (dialog && IsDialogMessage(dialog, &msg))
      continue;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return true;
}

ModalScope::ModalScope(ModalEntry entry) {
  static int nextSerial = 1;
  serial_ = entry.serial = nextSerial++;
  stack().push_back(std::move(entry));
}

ModalScope::~ModalScope() {
  // Erasing by serial, not popping the back, removes the right entry even when scopes end out of
  // order.
  std::erase_if(stack(), [this](const ModalEntry& e) { return e.serial == serial_; });
}

const std::vector<ModalEntry>& modalStack() { return stack(); }

} // namespace user
