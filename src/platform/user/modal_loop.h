// Nested message loops of modal dialogs and message boxes, and the stack of what is
// modal now (the test driver answers the top one). Platform code only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/win_types.h"

class QWidget;

namespace user {

struct ModalEntry {
  enum class Kind { Dialog, MessageBox };
  Kind kind;
  HWND dialog = nullptr;     // Kind::Dialog
  QWidget* box = nullptr;    // Kind::MessageBox: the toolkit box
  std::string text, caption; // message box text; dialog caption
  UINT type = 0;             // message box MB_ flags
  int serial = 0;            // tells two entries apart
};

// Runs messages until `done` returns true: each message goes to IsDialogMessage for
// `dialog` (when not null), else TranslateMessage and DispatchMessage. A WM_QUIT ends
// the loop and is posted again for the outer loop; returns false then.
bool runModalLoop(const std::function<bool()>& done, HWND dialog);

// Keeps an entry on the modal stack for its lifetime.
class ModalScope {
public:
  explicit ModalScope(ModalEntry entry);
  ~ModalScope();
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;

private:
  int serial_;
};

const std::vector<ModalEntry>& modalStack();

} // namespace user
