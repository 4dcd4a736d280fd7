#include "dialogs/fill_dialog.h"

#include "dialogs/colour_bars.h"
#include "dialogs/dialog_run.h"
#include "platform/gdi.h"
#include "platform/user.h"
#include "resources/fill_box_template.h"
#include "resources/pattern_bitmaps.h"

// What one run of the dialog works on and gives back.
struct FillDialogRun {
  EditingState* state = nullptr;
  StyleChange change;
  // Working values: BS_SOLID, BS_HOLLOW, BS_HATCHED or BS_PATTERN with the
  // hatch or pattern index, and the colour.
  int16_t style = BS_HOLLOW;
  int16_t index = 0;
  ColourParts colour;
};

namespace {

// With several objects selected no choice is checked: a hatch index past the
// last choice.
constexpr int16_t NO_CHOICE_INDEX = 19;
// The one id between the choices that names no control.
constexpr int FILL_UNUSED_ID = FILL_SOLID + 1;

// The radio button of a style and index; outside the choices when none fits.
int choiceOf(int style, int index) {
  switch (style) {
  case BS_HOLLOW:
    return FILL_NONE;
  case BS_SOLID:
    return FILL_SOLID;
  case BS_HATCHED:
    return FILL_HATCH_FIRST + index;
  case BS_PATTERN:
    return FILL_PATTERN_FIRST + index;
  default:
    return 0;
  }
}

void paintSwatch(HWND dialog, int id, const LOGBRUSH& logBrush, COLORREF colour) {
  HWND control = GetDlgItem(dialog, id);
  if (!control)
    return;
  ValidateRect(control, nullptr);
  HDC dc = GetDC(control);
  RECT r;
  GetClientRect(control, &r);
  SetTextColor(dc, colour); // a pattern's 0 bits; its 1 bits take the white background
  HBRUSH brush = CreateBrushIndirect(&logBrush);
  HGDIOBJ old = SelectObject(dc, brush);
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  DeleteObject(brush);
}

// The colour sample and all seventeen swatches in the working colour.
void paintFillPreview(HWND dialog, const FillDialogRun& run) {
  const COLORREF colour = run.colour.colour();
  paintColourSample(dialog, colour);
  for (int i = 0; i < 10; ++i)
    paintSwatch(dialog, FILL_SWATCH_PATTERN_FIRST + i,
                {BS_PATTERN, 0, reinterpret_cast<ULONG_PTR>(patternBitmap(i))}, colour);
  for (int i = 0; i < 6; ++i)
    paintSwatch(dialog, FILL_SWATCH_HATCH_FIRST + i, {BS_HATCHED, colour, ULONG_PTR(i)}, colour);
  paintSwatch(dialog, FILL_SWATCH_SOLID, {BS_SOLID, colour, 0}, colour);
}

void initDialog(HWND dialog, FillDialogRun& run) {
  const EditingState& s = *run.state;
  run.style = s.defaultBrushStyle;
  run.index = s.defaultBrushHatch;
  run.colour = ColourParts::of(s.defaultBrushColor);
  if (s.mouseState == ONE_SELECTED && s.document.selectionHead) {
    const DrawObject* obj = s.document.selectionHead;
    run.style = obj->brushStyle;
    run.index = obj->brushHatch;
    run.colour = ColourParts::of(obj->brushColor);
  } else if (s.mouseState == MANY_SELECTED) {
    run.index = NO_CHOICE_INDEX;
    run.style = BS_HATCHED;
    EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
  }
  CheckRadioButton(dialog, FILL_CHOICE_FIRST, FILL_CHOICE_LAST, choiceOf(run.style, run.index));
  showColourBars(dialog, run.colour);
}

void choose(HWND dialog, FillDialogRun& run, int id) {
  if (id >= FILL_HATCH_FIRST && id < FILL_SOLID) {
    run.style = BS_HATCHED;
    run.index = static_cast<int16_t>(id - FILL_HATCH_FIRST);
  } else if (id == FILL_SOLID) {
    run.style = BS_SOLID;
  } else if (id >= FILL_PATTERN_FIRST && id < FILL_NONE) {
    run.style = BS_PATTERN;
    run.index = static_cast<int16_t>(id - FILL_PATTERN_FIRST);
  } else {
    run.style = BS_HOLLOW;
  }
  CheckRadioButton(dialog, FILL_CHOICE_FIRST, FILL_CHOICE_LAST, id);
  EnableWindow(GetDlgItem(dialog, IDOK), TRUE);
}

void accept(HWND dialog, FillDialogRun& run) {
  // OK is greyed until a choice is made for several objects; only a program
  // could send it then.
  if (!IsWindowEnabled(GetDlgItem(dialog, IDOK)))
    return;
  EditingState& s = *run.state;
  const COLORREF colour = run.colour.colour();
  if (!selectionExists(s)) {
    s.defaultBrushStyle = run.style;
    s.defaultBrushHatch = run.index;
    s.defaultBrushColor = colour;
    EndDialog(dialog, 0);
    return;
  }
  // No fill or the solid fill chosen for several objects keeps each one's own
  // hatch or pattern, rather than storing the no-choice index in them.
  int16_t index = run.index == NO_CHOICE_INDEX ? KEEP_FILL_INDEX : run.index;
  run.change = applyFill(s.document.selectionHead, run.style, index, colour);
  EndDialog(dialog, run.change.changed ? 1 : 0);
}

} // namespace

StyleChange runFillDialog(HWND owner, EditingState& state) {
  FillDialogRun run;
  run.state = &state;
  if (runStyleDialog("FillBox", owner, FILLDLGPROC, run) != 1)
    return {};
  return run.change;
}

BOOL CALLBACK FILLDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  FillDialogRun* run = dialogRun<FillDialogRun>(dialog, message, lParam);
  if (message == WM_INITDIALOG) {
    if (run)
      initDialog(dialog, *run);
    return TRUE;
  }
  if (!run)
    return FALSE;
  switch (message) {
  case WM_PAINT:
    paintFillPreview(dialog, *run);
    return FALSE; // the dialog's frame and the other controls paint themselves
  case WM_COMMAND: {
    const int id = GET_WM_COMMAND_ID(wParam, lParam);
    if (id >= FILL_CHOICE_FIRST && id <= FILL_CHOICE_LAST && id != FILL_UNUSED_ID) {
      choose(dialog, *run, id);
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
    paintFillPreview(dialog, *run);
    return TRUE;
  default:
    return FALSE;
  }
}
