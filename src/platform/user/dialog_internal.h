// Dialogs, for the rest of the window system. Platform code only.
#pragma once

#include <QSize>

#include "platform/user/window_record.h"

namespace user {

inline constexpr const char* kDialogClassName = "#32770";

// The window procedure of the dialog class: DefDlgProc.
LRESULT dialogWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The system font's average character width and height in pixels.
QSize dialogBaseUnits();
// Dialog units to pixels, rounded: horizontal (quarter character widths) and vertical
// (eighth character heights).
int dialogUnitsToPixelsX(int units);
int dialogUnitsToPixelsY(int units);

bool isDialog(const WindowRecord* rec);

} // namespace user
