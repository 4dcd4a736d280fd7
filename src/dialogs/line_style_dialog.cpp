#include "dialogs/line_style_dialog.h"

#include <cstdlib>

#include "dialogs/colour_bars.h"
#include "dialogs/dialog_run.h"
#include "platform/gdi.h"
#include "platform/user.h"
#include "resources/line_box_template.h"

// What one run of the dialog works on and gives back.
struct LineDialogRun {
  EditingState* state = nullptr;
  StyleChange change;
  // Working values: the pen style (NO_STYLE until one is chosen for several
  // objects), the width and the colour.
  int16_t style = PS_SOLID;
  int16_t width = 0;
  ColourParts colour;
};

namespace {

constexpr int16_t NO_STYLE = 7;
// The field takes two characters; a longer width (from a drawing file) is read
// whole, so that it is refused rather than cut to its first digits.
constexpr int WIDTH_TEXT_MAX = 2;

// The field as a decimal number: a leading minus counts, a text that is no
// number gives 0.
int16_t fieldWidth(HWND dialog) {
  char text[8] = {};
  GetDlgItemText(dialog, LINE_WIDTH_FIELD, text, sizeof text);
  return static_cast<int16_t>(std::atoi(text));
}

bool widthAllowed(int width) { return width >= 0 && width <= LINE_WIDTH_MAX; }

void enableOk(HWND dialog, bool enable) { EnableWindow(GetDlgItem(dialog, IDOK), enable); }

// A style other than solid draws one pixel wide: the width is 0 and cannot be
// changed.
void showWidthFor(HWND dialog, LineDialogRun& run) {
  HWND field = GetDlgItem(dialog, LINE_WIDTH_FIELD);
  if (run.style != PS_SOLID) {
    run.width = 0;
    SetDlgItemText(dialog, LINE_WIDTH_FIELD, "0");
    EnableWindow(field, FALSE);
  } else {
    EnableWindow(field, TRUE);
  }
}

void initDialog(HWND dialog, LineDialogRun& run) {
  SendDlgItemMessage(dialog, LINE_WIDTH_FIELD, EM_LIMITTEXT, WIDTH_TEXT_MAX, 0);
  const EditingState& s = *run.state;
  run.style = s.defaultPenStyle;
  run.width = s.defaultPenWidth;
  run.colour = ColourParts::of(s.defaultPenColor);
  if (s.mouseState == ONE_SELECTED && s.document.selectionHead) {
    const DrawObject* obj = s.document.selectionHead;
    run.style = obj->penStyle;
    run.width = obj->penWidth;
    run.colour = ColourParts::of(obj->penColor);
  } else if (s.mouseState == MANY_SELECTED) {
    run.style = NO_STYLE;
  }
  CheckRadioButton(dialog, LINE_STYLE_FIRST, LINE_STYLE_LAST, LINE_STYLE_FIRST + run.style);
  if (run.style == PS_SOLID)
    SetDlgItemInt(dialog, LINE_WIDTH_FIELD, static_cast<UINT>(run.width), TRUE);
  showWidthFor(dialog, run);
  // Setting the field has checked its width; no style chosen yet keeps OK greyed.
  enableOk(dialog, run.style != NO_STYLE && widthAllowed(fieldWidth(dialog)));
  showColourBars(dialog, run.colour);
}

void chooseStyle(HWND dialog, LineDialogRun& run, int id) {
  run.style = static_cast<int16_t>(id - LINE_STYLE_FIRST);
  CheckRadioButton(dialog, LINE_STYLE_FIRST, LINE_STYLE_LAST, id);
  showWidthFor(dialog, run);
  // A width refused while typing stays refused when solid is chosen again.
  enableOk(dialog, widthAllowed(fieldWidth(dialog)));
}

void widthChanged(HWND dialog, LineDialogRun& run) {
  run.width = fieldWidth(dialog);
  enableOk(dialog, widthAllowed(run.width) && run.style != NO_STYLE);
}

void accept(HWND dialog, LineDialogRun& run) {
  run.width = fieldWidth(dialog);
  // OK is greyed for these; only a program could send it then.
  if (!IsWindowEnabled(GetDlgItem(dialog, IDOK)) || run.style == NO_STYLE ||
      !widthAllowed(run.width))
    return;
  EditingState& s = *run.state;
  const COLORREF colour = run.colour.colour();
  if (!selectionExists(s)) {
    s.defaultPenStyle = run.style;
    s.defaultPenWidth = run.width;
    s.defaultPenColor = colour;
    EndDialog(dialog, 0);
    return;
  }
  run.change = applyLineStyle(s.document.selectionHead, run.style, run.width, colour);
  EndDialog(dialog, run.change.changed ? 1 : 0);
}

} // namespace

StyleChange runLineStyleDialog(HWND owner, EditingState& state) {
  LineDialogRun run;
  run.state = &state;
  if (runStyleDialog("LineBox", owner, LINEDLGPROC, run) != 1)
    return {};
  return run.change;
}

BOOL CALLBACK LINEDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  LineDialogRun* run = dialogRun<LineDialogRun>(dialog, message, lParam);
  if (message == WM_INITDIALOG) {
    if (run)
      initDialog(dialog, *run);
    return TRUE;
  }
  if (!run)
    return FALSE;
  switch (message) {
  case WM_PAINT:
    paintColourSample(dialog, run->colour.colour());
    return FALSE; // the dialog's frame and the other controls paint themselves
  case WM_COMMAND: {
    const int id = GET_WM_COMMAND_ID(wParam, lParam);
    if (id >= LINE_STYLE_FIRST && id <= LINE_STYLE_LAST) {
      chooseStyle(dialog, *run, id);
      return TRUE;
    }
    if (id == LINE_WIDTH_FIELD) {
      if (GET_WM_COMMAND_CMD(wParam, lParam) == EN_CHANGE)
        widthChanged(dialog, *run);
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
  case WM_VSCROLL:
    if (!scrollColourBar(dialog, run->colour, wParam, lParam))
      return FALSE;
    paintColourSample(dialog, run->colour.colour());
    return TRUE;
  default:
    return FALSE;
  }
}
