#include "shell/about_box.h"

#include "platform/user.h"
#include "shell/frame_window.h"

BOOL CALLBACK ABOUTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_INITDIALOG:
    return TRUE;
  case WM_COMMAND:
    // Only OK closes the box; Escape's IDCANCEL is taken and ignored.
    if (GET_WM_COMMAND_ID(wParam, lParam) == IDOK)
      EndDialog(dialog, 0);
    return TRUE;
  default:
    return FALSE;
  }
}

void aboutCommand(HWND frame) { DialogBox(appInstance, "AboutBox", frame, ABOUTDLGPROC); }
