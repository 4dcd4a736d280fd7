// The hourglass while a file command works: shown for the scope, then the
// canvas's cursor again.
#pragma once

#include "platform/cursor.h"
#include "shell/editor_state.h"

class WaitCursor {
public:
  WaitCursor() {
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    ShowCursor(TRUE);
  }
  ~WaitCursor() {
    ShowCursor(FALSE);
    SetCursor(editorState.canvasCursor);
  }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};
