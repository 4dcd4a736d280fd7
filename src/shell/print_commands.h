// File > Print (16), reporting "Print Failed" when the job did not go out, and
// File > Select Printer (17), which opens the desktop's printer settings.
#pragma once

#include "platform/win_types.h"

// Runs Print or Select Printer for `frame`; returns false for any other command.
bool printCommand(HWND frame, UINT command);
