/*
 * Drives the three colour scroll bars that the style dialogs share. showColourBars sets their
 * range and thumbs from a ColourParts. scrollColourBar turns each WM_VSCROLL into a new component
 * value through scrolledColourValue and moves that bar's thumb. paintColourSample fills the sample
 * control with a given colour.
 */
#include "dialogs/colour_bars.h"

#include <algorithm>

#include "platform/gdi.h"
#include "platform/user.h"
#include "resources/fill_box_template.h"

namespace {

constexpr int COLOUR_MAX = 255;
constexpr int PAGE_STEP = 16;

// Maps a bar's control ID to the component it edits; any other ID gives null, and scrollColourBar
// then ignores the message.
int* componentOf(ColourParts& parts, int barId) {
  switch (barId) {
  case COLOR_RED_BAR:
    return &parts.red;
  case COLOR_GREEN_BAR:
    return &parts.green;
  case COLOR_BLUE_BAR:
    return &parts.blue;
  default:
    return nullptr;
  }
}

} // namespace

void showColourBars(HWND dialog, const ColourParts& parts) {
  const int values[] = {parts.red, parts.green, parts.blue};
  for (int i = 0; i < 3; ++i) {
    // The bar IDs are taken as consecutive: red, then green, then blue.
    HWND bar = GetDlgItem(dialog, COLOR_RED_BAR + i);
    SetScrollRange(bar, SB_CTL, 0, COLOUR_MAX, FALSE);
    SetScrollPos(bar, SB_CTL, values[i], TRUE);
  }
}

// Steps are clamped rather than wrapped: value 250 with SB_PAGEDOWN gives min(266, 255) = 255, and
// value 5 with SB_PAGEUP gives max(-11, 0) = 0.
int scrolledColourValue(int code, int thumb, int value) {
  switch (code) {
  case SB_LINEUP:
    return std::max(value - 1, 0);
  case SB_LINEDOWN:
    return std::min(value + 1, COLOUR_MAX);
  case SB_PAGEUP:
    return std::max(value - PAGE_STEP, 0);
  case SB_PAGEDOWN:
    return std::min(value + PAGE_STEP, COLOUR_MAX);
  case SB_THUMBPOSITION:
  case SB_THUMBTRACK:
    return std::clamp(thumb, 0, COLOUR_MAX);
  case SB_TOP:
    return 0;
  case SB_BOTTOM:
    return COLOUR_MAX;
  default:
    // -1 is outside 0..255, so a caller can tell no change apart from any colour value.
    return -1;
  }
}

bool scrollColourBar(HWND dialog, ColourParts& parts, WPARAM wParam, LPARAM lParam) {
  HWND bar = GET_WM_SCROLL_HWND(wParam, lParam);
  // Only a bar that is a child of this dialog counts.
  int* component =
      bar && GetParent(bar) == dialog ? componentOf(parts, GetWindowWord(bar, GWW_ID)) : nullptr;
  if (!component)
    return false;
  int value = scrolledColourValue(GET_WM_SCROLL_CODE(wParam, lParam),
                                  GET_WM_SCROLL_POS(wParam, lParam), *component);
  if (value < 0)
    return false;
  *component = value;
  SetScrollPos(bar, SB_CTL, value, TRUE);
  return true;
}

void paintColourSample(HWND dialog, COLORREF colour) {
  HWND sample = GetDlgItem(dialog, COLOR_SAMPLE);
  if (!sample)
    return;
  ValidateRect(sample, nullptr);
  HDC dc = GetDC(sample);
  RECT r;
  GetClientRect(sample, &r);
  HBRUSH brush = CreateSolidBrush(colour);
  HGDIOBJ old = SelectObject(dc, brush);
  // The rectangle is outlined with the DC's current pen and filled with the brush, which is
  // deleted only after it has been deselected.
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  SelectObject(dc, old);
  ReleaseDC(sample, dc);
  DeleteObject(brush);
}
