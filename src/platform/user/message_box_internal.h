// The MessageBox handler that shows a real box. Platform code only.
#pragma once

#include "platform/win_types.h"

namespace user {

// A modal toolkit message box with the Windows buttons and icon, over `owner`; runs a
// nested message loop until it is answered and returns the IDxxx of the answer.
int toolkitMessageBox(HWND owner, const char* text, const char* caption, UINT type);

} // namespace user
