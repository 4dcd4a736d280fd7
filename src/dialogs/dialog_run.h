// The data of one run of a style dialog travels in the dialog's user data:
// DialogBoxParam hands it to WM_INITDIALOG, which keeps it there, and every later
// message finds it again. A run without the editor's state is never acted on.
#pragma once

#include "platform/dialog.h"
#include "platform/window.h"

// Runs the dialog `name` modally on behalf of `owner` with `run` as its data, and
// returns what the dialog ended with.
template <typename Run> int runStyleDialog(const char* name, HWND owner, DLGPROC proc, Run& run) {
  return DialogBoxParam(nullptr, name, owner, proc, reinterpret_cast<LPARAM>(&run));
}

// The run of `dialog` for `message` (kept on WM_INITDIALOG), or null when there is
// none to act on.
template <typename Run> Run* dialogRun(HWND dialog, UINT message, LPARAM lParam) {
  if (message == WM_INITDIALOG)
    SetWindowUserData(dialog, lParam);
  auto* run = reinterpret_cast<Run*>(GetWindowUserData(dialog));
  return run && run->state ? run : nullptr;
}
