// The printing dialogs: "PrintDlgBox" (caption "PRINT"), which shows the default
// printer and its port and starts or cancels a job, and "CancelDlgBox", the
// "Printing ..." box whose Cancel aborts the job being produced.
#pragma once

#include "platform/dialog.h"

// PrintDlgBox: the printer's name and port, and the Setup button. Print is IDOK,
// Cancel IDCANCEL.
constexpr int PRINT_DEVICE_NAME = 101;
constexpr int PRINT_PORT = 102;
constexpr int PRINT_SETUP = 103;

// Registered as "PrintDlgBox" and "CancelDlgBox" with the program's other resources.
DialogTemplate printDlgBoxTemplate();
DialogTemplate cancelDlgBoxTemplate();
