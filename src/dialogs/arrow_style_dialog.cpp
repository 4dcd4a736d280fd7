/*
 * Runs the Arrowhead Style dialog on the editor's state. runArrowStyleDialog keeps an
 * ArrowDialogRun on its stack and passes it through runStyleDialog, and ARROWSTYLEDLGPROC finds it
 * again for each message. WM_INITDIALOG picks the starting style, and clicking a choice replaces
 * the working style and re-enables OK. OK then either stores the default style or restyles the
 * selection, recording what changed in run.change. WM_PAINT copies the six ARROW bitmaps into
 * their picture controls.
 */
#include "dialogs/arrow_style_dialog.h"

#include <string>

#include "dialogs/dialog_run.h"
#include "model/restyle.h"
#include "platform/gdi.h"
#include "platform/resources.h"
#include "platform/user.h"
#include "resources/arrow_heads_template.h"

// What one run of the dialog works on and gives back.
struct ArrowDialogRun {
  EditingState* state = nullptr;
  StyleChange change;
  int16_t style = 0; // the working style; NO_STYLE until one is chosen for several objects
};

namespace {

// Lies past the six styles 0..5 and means nothing is chosen yet while several objects are
// selected.
constexpr int16_t NO_STYLE = 6;

// Style n is the radio button ARROW_CHOICE_FIRST + n, and CheckRadioButton clears the rest of the
// group.
void check(HWND dialog, int style) {
  CheckRadioButton(dialog, ARROW_CHOICE_FIRST, ARROW_CHOICE_LAST, ARROW_CHOICE_FIRST + style);
}

void initDialog(HWND dialog, ArrowDialogRun& run) {
  const EditingState& s = *run.state;
  run.style = s.defaultArrowStyle;
  const DrawObject* head = s.document.selectionHead;
  // A single selected line starts from its own style, while any other single object keeps the
  // default.
  if (s.mouseState == ONE_SELECTED && head && head->kind == LINE) {
    run.style = head->arrowStyle;
  } else if (s.mouseState == MANY_SELECTED) {
    // Several objects may differ, so OK stays greyed until a choice re-enables it in WM_COMMAND.
    run.style = NO_STYLE;
    EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
  }
  check(dialog, run.style);
}

// Each picture shows the top-left part of its bitmap, unstretched.
void paintPictures(HWND dialog) {
  for (int style = 0; style < 6; ++style) {
    HWND picture = GetDlgItem(dialog, ARROW_PICTURE_FIRST + style);
    if (!picture)
      continue;
    RECT r;
    GetClientRect(picture, &r);
    // The control is validated first so that it does not paint itself over the bitmap afterwards.
    ValidateRect(picture, &r);
    HDC dc = GetDC(picture);
    // Style n loads the bitmap ARROW(n+1), which is freed again on every pass.
    HBITMAP bitmap = LoadBitmap(nullptr, ("ARROW" + std::to_string(style + 1)).c_str());
    if (HDC memory = bitmap ? CreateCompatibleDC(dc) : nullptr) {
      HGDIOBJ old = SelectObject(memory, bitmap);
      // Only as much as the control's client area holds is copied, from the bitmap's top-left
      // corner.
      BitBlt(dc, 0, 0, r.right, r.bottom, memory, 0, 0, SRCCOPY);
      SelectObject(memory, old);
      DeleteDC(memory);
    }
    if (bitmap)
      DeleteObject(bitmap);
    ReleaseDC(picture, dc);
  }
}

void accept(HWND dialog, ArrowDialogRun& run) {
  // OK is greyed until a style is chosen for several objects; only a program
  // could send it then.
  if (!IsWindowEnabled(GetDlgItem(dialog, IDOK)))
    return;
  EditingState& s = *run.state;
  // Without a selection OK only sets the style that new lines get and reports no change to the
  // drawing.
  if (!selectionExists(s)) {
    s.defaultArrowStyle = run.style;
    EndDialog(dialog, 0);
    return;
  }
  RestyleResult result = applyArrows(s.document.selectionHead, run.style, KEEP_ARROW_FIELD);
  run.change = {result.changed, result.area};
  // Ending with 0 when no line took the style makes runArrowStyleDialog return an empty
  // StyleChange.
  EndDialog(dialog, result.changed ? 1 : 0);
}

} // namespace

StyleChange runArrowStyleDialog(HWND owner, EditingState& state) {
  ArrowDialogRun run;
  run.state = &state;
  // Anything but 1 gives an empty change, including Cancel, a default being set and a dialog that
  // failed to open.
  if (runStyleDialog("ARRHEADS", owner, ARROWSTYLEDLGPROC, run) != 1)
    return {};
  return run.change;
}

BOOL CALLBACK ARROWSTYLEDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // dialogRun stores lParam on WM_INITDIALOG, so it must run before any other handling.
  ArrowDialogRun* run = dialogRun<ArrowDialogRun>(dialog, message, lParam);
  if (message == WM_INITDIALOG) {
    if (run)
      initDialog(dialog, *run);
    return TRUE;
  }
  if (!run)
    return FALSE;
  switch (message) {
  case WM_PAINT:
    paintPictures(dialog);
    return FALSE; // the dialog's frame and the other controls paint themselves
  case WM_COMMAND: {
    const int id = GET_WM_COMMAND_ID(wParam, lParam);
    if (id >= ARROW_CHOICE_FIRST && id <= ARROW_CHOICE_LAST) {
      // The button's offset from ARROW_CHOICE_FIRST is the style.
      run->style = static_cast<int16_t>(id - ARROW_CHOICE_FIRST);
      check(dialog, run->style);
      EnableWindow(GetDlgItem(dialog, IDOK), TRUE);
      return TRUE;
    }
    if (id == IDOK) {
      accept(dialog, *run);
      return TRUE;
    }
    if (id == IDCANCEL) {
      EndDialog(dialog, 0);
      return TRUE;
    }
    return FALSE;
  }
  default:
    return FALSE;
  }
}
