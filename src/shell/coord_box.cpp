#include "shell/coord_box.h"

#include <cstdio>

#include "platform/user.h"
#include "platform/window_no_activate.h"
#include "resources/coord_box_template.h"
#include "resources/main_menu.h"
#include "shell/editor_state.h"
#include "shell/frame_window.h"

namespace {

// Measured once at start-up and kept for every later placement.
struct BoxMetrics {
  int boxWidth = 0;    // outer width + 1
  int frameHeight = 0; // SM_CYFRAME
  int menuHeight = 0;  // SM_CYMENU
};
BoxMetrics metrics;
RECT frameRect; // the frame's window rectangle as of its last move

// Creates the box without showing it, as a window that never takes the
// keyboard from the frame: showing it as the template asks would activate it.
HWND openBox(HWND frame) {
  const DialogTemplate* resource = findDialogResource("CoordBox");
  if (!resource)
    return nullptr;
  DialogTemplate hidden = *resource;
  hidden.style &= ~WS_VISIBLE;
  HWND box = CreateDialogIndirect(appInstance, &hidden, frame, COORDDLGPROC);
  SetWindowNoActivate(box);
  return box;
}

// On the frame's caption bar, one box width left of the frame's right edge,
// which leaves room for the caption buttons.
void placeBox() {
  HWND box = editorState.coordBox;
  MoveWindow(box, frameRect.right - 2 * metrics.boxWidth, frameRect.top + metrics.frameHeight,
             metrics.boxWidth, metrics.menuHeight, FALSE);
}

void showBox() { ShowWindow(editorState.coordBox, SW_SHOWNOACTIVATE); }

} // namespace

void formatReadout(int x, int y, char* text) {
  std::snprintf(text, 16, "%4d,%4d", static_cast<int16_t>(x), static_cast<int16_t>(y));
}

BOOL CALLBACK COORDDLGPROC(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_INITDIALOG:
    return TRUE;
  case WM_COMMAND:
    if (GET_WM_COMMAND_ID(wParam, lParam) == COORD_SHOW_POSITION) {
      char text[16];
      formatReadout(SignedLow(static_cast<DWORD>(lParam)), SignedHigh(static_cast<DWORD>(lParam)),
                    text);
      SetDlgItemText(box, COORD_TEXT_ID, text);
    } else if (GET_WM_COMMAND_ID(wParam, lParam) == COORD_CLOSE) {
      DestroyWindow(box);
      editorState.coordBox = nullptr;
    }
    return TRUE;
  default:
    return FALSE;
  }
}

void createCoordBox(HWND frame) {
  editorState.coordBox = openBox(frame);
  if (!editorState.coordBox)
    return;
  RECT r;
  GetWindowRect(editorState.coordBox, &r);
  metrics.boxWidth = r.right - r.left + 1;
  metrics.frameHeight = GetSystemMetrics(SM_CYFRAME);
  metrics.menuHeight = GetSystemMetrics(SM_CYMENU);
  GetWindowRect(frame, &frameRect);
  placeBox();
  showBox();
}

void frameMoved(HWND frame) {
  GetWindowRect(frame, &frameRect);
  if (editorState.coordBox)
    placeBox();
}

void followFrame(HWND frame) {
  RECT now;
  GetWindowRect(frame, &now);
  if (now.right != frameRect.right || now.top != frameRect.top)
    frameMoved(frame);
}

void showCoordCommand(HWND frame) {
  if (editorState.coordBox) {
    SendMessage(editorState.coordBox, WM_COMMAND, COORD_CLOSE, 0);
    CheckMenuItem(editorState.mainMenu, CMD_SHOW_COORD, MF_UNCHECKED);
    return;
  }
  // Creating a dialog focuses its first control; the keyboard stays where it was.
  HWND focus = GetFocus();
  editorState.coordBox = openBox(frame);
  if (!editorState.coordBox)
    return;
  SetFocus(focus);
  placeBox();
  showBox();
  CheckMenuItem(editorState.mainMenu, CMD_SHOW_COORD, MF_CHECKED);
}
