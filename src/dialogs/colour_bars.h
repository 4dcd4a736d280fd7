// The red, green and blue scroll bars and the colour sample that the Fill and
// Line Style dialogs share: the bars run from 0 at the top to 255 at the bottom.
#pragma once

#include "platform/win_types.h"

struct ColourParts {
  int red = 0, green = 0, blue = 0;

  static ColourParts of(COLORREF colour) {
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
  }
  COLORREF colour() const { return RGB(red, green, blue); }
};

// Gives the three bars their range and shows `parts`.
void showColourBars(HWND dialog, const ColourParts& parts);

// A component's new value after a scroll code (SB_LINEUP..SB_BOTTOM; `thumb`
// for SB_THUMBPOSITION and SB_THUMBTRACK), or -1 for a code that changes
// nothing (SB_ENDSCROLL).
int scrolledColourValue(int code, int thumb, int value);

// WM_VSCROLL from one of the bars: changes its component and moves its thumb.
// False when the message changes nothing.
bool scrollColourBar(HWND dialog, ColourParts& parts, WPARAM wParam, LPARAM lParam);

// Paints the colour sample over its control, which is validated first so that
// it does not paint itself over the sample.
void paintColourSample(HWND dialog, COLORREF colour);
