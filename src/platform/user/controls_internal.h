// The predefined control classes, for the rest of the window system. Platform code only.
#pragma once

#include "platform/user/window_record.h"

namespace user {

// Makes the toolkit control of a button, edit, list box or scroll bar window inside its
// window widget (rec->control).
void createControlWidget(WindowRecord* rec);

// The window procedures of the predefined classes.
LRESULT buttonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT editProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT staticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT listBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT scrollBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Tells the parent what happened: WM_COMMAND with the control's id, its 16-bit handle
// in the low word of lParam and `notification` in the high word.
void notifyParent(HWND control, int notification);

// Clicks a button as the user would (auto radio buttons and check boxes change, then
// the parent gets BN_CLICKED).
void clickButton(HWND button);

} // namespace user
