// Printing (File > Print): the whole drawing as one page on the default printer,
// scaled to the largest size that fits the printable area with its proportions
// kept, from the area's top-left corner. The PRINT dialog shows the printer and
// its port and offers its page setup; while the page is produced the main window
// takes no input and a "Printing ..." box lets the user abort.
#pragma once

#include "model/document.h"
#include "platform/printer.h"
#include "platform/win_types.h"

// Prints `doc`'s drawing. Returns 0 when it was printed or the user cancelled the
// PRINT dialog; non-zero when there is no usable printer, the job failed or the
// user aborted it (the caller says "Print Failed").
int printDrawing(HWND mainWindow, HINSTANCE instance, const Document& doc);

// The default printer's DC, with its identity in `identity`; null when there is no
// default printer or its DC cannot be made.
HDC openDefaultPrinter(PrinterIdentity* identity);

// The PRINT dialog ("PrintDlgBox"): ends with IDOK (Print) or IDCANCEL.
BOOL CALLBACK PRINTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The "Printing ..." box ("CancelDlgBox"): any command aborts the job.
BOOL CALLBACK CANCELDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Takes the program's messages while the page is produced; FALSE once the user
// aborted.
BOOL CALLBACK ABORTPROC(HDC printerDC, int code);
