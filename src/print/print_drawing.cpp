#include "print/print_drawing.h"

#include "platform/gdi.h"
#include "platform/user.h"
#include "render/object_renderer.h"
#include "resources/print_templates.h"
#include "resources/program_name.h"

namespace {

constexpr char DOCUMENT_NAME[] = "QUILLORA";

// The job being produced: whether the user aborted it, and the "Printing ..." box
// while it is open.
bool userAborted = false;
HWND cancelBox = nullptr;

// The printer the PRINT dialog shows, as last read.
PrinterIdentity shownPrinter;

// The drawing's whole area scaled by one factor to fill the printable area in one
// direction, from its top-left corner.
void mapDrawingToPage(HDC dc, const DrawingSettings& settings) {
  SetMapMode(dc, MM_ISOTROPIC);
  SetWindowExt(dc, settings.drawingWidth, settings.drawingHeight);
  SetViewportExt(dc, GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES));
  SetViewportOrg(dc, 0, 0);
}

// Produces the page; true when the scheduler took the job.
bool produceJob(HDC dc, const Document& doc) {
  const AbortProcedure abortProc = ABORTPROC;
  Escape(dc, SETABORTPROC, 0, &abortProc, nullptr);
  if (Escape(dc, STARTDOC, static_cast<int>(sizeof DOCUMENT_NAME - 1), DOCUMENT_NAME, nullptr) <= 0)
    return false;
  drawObjects(dc, doc.drawingHead, Links::NEXT);
  if (Escape(dc, NEWFRAME, 0, nullptr, nullptr) <= 0)
    return false;
  return Escape(dc, ENDDOC, 0, nullptr, nullptr) > 0;
}

} // namespace

HDC openDefaultPrinter(PrinterIdentity* identity) {
  PrinterIdentity found;
  if (!defaultPrinterIdentity(&found))
    return nullptr;
  if (identity)
    *identity = found;
  return openPrinterDC(found);
}

int printDrawing(HWND mainWindow, HINSTANCE instance, const Document& doc) {
  HDC dc = openDefaultPrinter(&shownPrinter);
  if (!dc)
    return 1;
  const int choice = DialogBox(instance, "PrintDlgBox", mainWindow, PRINTDLGPROC);
  // Opened again, so that what Setup changed applies to this job.
  DeleteDC(dc);
  if (choice == IDCANCEL)
    return 0;
  if (choice != IDOK)
    return 1; // the dialog could not be shown
  dc = openDefaultPrinter(&shownPrinter);
  if (!dc)
    return 1;

  mapDrawingToPage(dc, doc.settings);
  EnableWindow(mainWindow, FALSE);
  userAborted = false;
  cancelBox = CreateDialog(instance, "CancelDlgBox", mainWindow, CANCELDLGPROC);
  const bool done = produceJob(dc, doc);
  if (!userAborted) {
    // After an abort the box has already done both.
    EnableWindow(mainWindow, TRUE);
    if (cancelBox)
      DestroyWindow(cancelBox);
    cancelBox = nullptr;
  }
  DeleteDC(dc);
  return done && !userAborted ? 0 : 1;
}

BOOL CALLBACK PRINTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
  case WM_INITDIALOG:
    SetDlgItemText(dialog, PRINT_DEVICE_NAME, shownPrinter.device.c_str());
    SetDlgItemText(dialog, PRINT_PORT, shownPrinter.port.c_str());
    return TRUE;
  case WM_COMMAND:
    switch (LOWORD(static_cast<DWORD>(wParam))) {
    case PRINT_SETUP:
      // The destination's own page setup; the dialog stays open either way.
      printerSetupDialog(dialog, shownPrinter);
      return TRUE;
    case IDOK:
      EndDialog(dialog, IDOK);
      return TRUE;
    case IDCANCEL:
      EndDialog(dialog, IDCANCEL);
      return TRUE;
    }
    return FALSE;
  default:
    return FALSE;
  }
}

BOOL CALLBACK CANCELDLGPROC(HWND dialog, UINT message, WPARAM, LPARAM) {
  switch (message) {
  case WM_INITDIALOG:
    SetWindowText(dialog, PROGRAM_NAME);
    EnableMenuItem(GetSystemMenu(dialog, FALSE), SC_CLOSE, MF_GRAYED);
    return TRUE;
  case WM_COMMAND:
    userAborted = true;
    EnableWindow(GetParent(dialog), TRUE);
    DestroyWindow(dialog);
    cancelBox = nullptr;
    return TRUE;
  default:
    return FALSE;
  }
}

BOOL CALLBACK ABORTPROC(HDC, int) {
  MSG msg;
  while (!userAborted && PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) { // the main loop's, once the page is done
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (!cancelBox || !IsDialogMessage(cancelBox, &msg)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  }
  return !userAborted;
}
