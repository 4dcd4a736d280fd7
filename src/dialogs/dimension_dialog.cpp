#include "dialogs/dimension_dialog.h"

#include <string>

#include "platform/user.h"
#include "resources/dimension_template.h"
#include "resources/program_name.h"

const char DIMENSION_HELP_TEXT[] = "Dimensions are in logical pixels, which are\n"
                                   "equal to screen pixels at the 100% zoom level.\n"
                                   "Dimensions must conform to the following:\n"
                                   " - No dimension may be larger than 2047.\n"
                                   " - Major Grid Dimensions must be integer\n"
                                   "   multiples of Minor Grid Dimensions.";

namespace {

// The fields hold four characters: no five-digit number can be typed.
constexpr int FIELD_CHARACTERS = 4;

struct Preset {
  int width, height;
};
constexpr Preset PRESETS[DIMENSION_PRESET_COUNT] = {
    {800, 600}, {600, 800}, {1600, 1200}, {1200, 1600}};

// The settings being edited and the working copy of the six values.
struct Work {
  DrawingSettings* settings;
  DrawingSizes sizes;
};

Work& workOf(HWND dialog) { return *reinterpret_cast<Work*>(GetWindowUserData(dialog)); }

DrawingSizes sizesOf(const DrawingSettings& s) {
  return {s.drawingWidth, s.drawingHeight, s.majorGridX, s.majorGridY, s.minorGridX, s.minorGridY};
}

// A field's number; text that is not a number counts as 0, which is invalid.
int readField(HWND dialog, int index) {
  BOOL translated = FALSE;
  int value =
      static_cast<int>(GetDlgItemInt(dialog, DIMENSION_FIRST_FIELD + index, &translated, TRUE));
  return translated ? value : 0;
}

void readFields(HWND dialog, DrawingSizes& sizes) {
  for (int i = 0; i < DIMENSION_FIELD_COUNT; ++i)
    sizes[size_t(i)] = readField(dialog, i);
}

void updateOk(HWND dialog) {
  EnableWindow(GetDlgItem(dialog, IDOK), validDrawingSizes(workOf(dialog).sizes));
}

// Writing a field re-reads it through EN_CHANGE, which keeps OK in step.
void writeFields(HWND dialog, const DrawingSizes& sizes) {
  for (int i = 0; i < DIMENSION_FIELD_COUNT; ++i)
    SetDlgItemText(dialog, DIMENSION_FIRST_FIELD + i, std::to_string(sizes[size_t(i)]).c_str());
}

void showHelp() {
  MessageBox(nullptr, DIMENSION_HELP_TEXT, PROGRAM_NAME, MB_OK | MB_ICONINFORMATION);
}

void accept(HWND dialog) {
  Work& w = workOf(dialog);
  readFields(dialog, w.sizes);
  // OK is disabled while the values are invalid; should it be pressed anyway,
  // nothing invalid gets through: the rules are shown and the dialog stays.
  if (!validDrawingSizes(w.sizes)) {
    showHelp();
    return;
  }
  if (w.sizes == sizesOf(*w.settings)) {
    EndDialog(dialog, 0);
    return;
  }
  DrawingSettings& s = *w.settings;
  s.drawingWidth = clampDrawingExtent(w.sizes[0]);
  s.drawingHeight = clampDrawingExtent(w.sizes[1]);
  s.majorGridX = clampDrawingExtent(w.sizes[2]);
  s.majorGridY = clampDrawingExtent(w.sizes[3]);
  s.minorGridX = clampDrawingExtent(w.sizes[4]);
  s.minorGridY = clampDrawingExtent(w.sizes[5]);
  EndDialog(dialog, 1);
}

BOOL command(HWND dialog, int id, int notification) {
  if (id >= DIMENSION_FIRST_FIELD && id < DIMENSION_FIRST_FIELD + DIMENSION_FIELD_COUNT) {
    if (notification == EN_CHANGE) {
      int index = id - DIMENSION_FIRST_FIELD;
      workOf(dialog).sizes[size_t(index)] = readField(dialog, index);
      updateOk(dialog);
    }
    return TRUE;
  }
  if (id >= DIMENSION_FIRST_PRESET && id < DIMENSION_FIRST_PRESET + DIMENSION_PRESET_COUNT) {
    const Preset& p = PRESETS[id - DIMENSION_FIRST_PRESET];
    writeFields(dialog, {p.width, p.height, 80, 80, 10, 10});
    return TRUE;
  }
  switch (id) {
  case DIMENSION_HELP:
    showHelp();
    return TRUE;
  case IDOK:
    accept(dialog);
    return TRUE;
  case IDCANCEL:
    EndDialog(dialog, 0);
    return TRUE;
  default:
    return FALSE;
  }
}

} // namespace

bool validDrawingSizes(const DrawingSizes& sizes) {
  for (int v : sizes)
    if (v < 1 || v > DRAWING_EXTENT_MAX)
      return false; // a spacing of 0 never reaches the division below
  return sizes[2] % sizes[4] == 0 && sizes[3] % sizes[5] == 0;
}

bool runDimensionDialog(HWND owner, DrawingSettings& settings) {
  Work work{&settings, sizesOf(settings)};
  return DialogBoxParam(nullptr, "DIMENSION", owner, DIMENSIONDLGPROC,
                        reinterpret_cast<LPARAM>(&work)) == 1;
}

BOOL CALLBACK DIMENSIONDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_INITDIALOG: {
    SetWindowUserData(dialog, lParam);
    const Work* work = reinterpret_cast<const Work*>(lParam);
    for (int i = 0; i < DIMENSION_FIELD_COUNT; ++i)
      SendDlgItemMessage(dialog, DIMENSION_FIRST_FIELD + i, EM_LIMITTEXT, FIELD_CHARACTERS, 0);
    writeFields(dialog, work->sizes);
    updateOk(dialog); // values loaded from a file may already break the rules
    return TRUE;
  }
  case WM_COMMAND:
    if (!GetWindowUserData(dialog))
      return FALSE;
    return command(dialog, GET_WM_COMMAND_ID(wParam, lParam), GET_WM_COMMAND_CMD(wParam, lParam));
  default:
    return FALSE;
  }
}
