// Printing on the desktop's default printer, with the Windows 3.x calls the program
// prints through: a printer DC, its Escape codes and an abort procedure. No Qt.
//
// The default printer is the print scheduler's (CUPS) default destination, looked up
// afresh each time: PRINTER or LPDEST when set, then the user's lpoptions default,
// then the scheduler's own; CUPS_SERVER names the scheduler. A job is made as a PDF
// document and handed to the scheduler at ENDDOC; until then nothing leaves the
// program, so an aborted job never reaches the printer.
#pragma once

#include <functional>
#include <string>

#include "platform/gdi_types.h"
#include "platform/win_types.h"

// What WIN.INI's `device` named on Windows: the destination's name, its driver (the
// scheduler's make and model of it) and its port (the device URI).
struct PrinterIdentity {
  std::string device, driver, port;
};

// The default destination; false (and `why` says why) when no scheduler can be
// reached or it names no default printer.
bool defaultPrinterIdentity(PrinterIdentity* identity, std::string* why = nullptr);

// A printer DC for `printer` (CreateDC), or null when the destination is unknown.
// Its device units are printer dots; GetDeviceCaps HORZRES and VERTRES give the
// printable area, where device (0, 0) lies. The page settings chosen last with
// printerSetupDialog for this destination apply. DeleteDC ends it; a job not ended
// with ENDDOC is dropped.
HDC openPrinterDC(const PrinterIdentity& printer);

// Escape codes of printer DCs.
constexpr int NEWFRAME = 1;     // ends the page
constexpr int ABORTDOC = 2;     // drops the job
constexpr int SETABORTPROC = 9; // inData: points at an AbortProcedure
constexpr int STARTDOC = 10;    // inData: the document name, `count` bytes
constexpr int ENDDOC = 11;      // hands the job to the scheduler
// Escape results: positive on success.
constexpr int SP_ERROR = -1;
constexpr int SP_APPABORT = -2; // the abort procedure returned FALSE
constexpr int SP_USERABORT = -3;

// Called while a page is produced (`code` 0, or SP_ERROR when something failed),
// so that the program can take its messages; FALSE ends the job.
using AbortProcedure = BOOL (*)(HDC dc, int code);

// Win16's Escape for the codes above; other codes return 0 (not supported).
int Escape(HDC dc, int escape, int count, const void* inData, void* outData);

// The destination's page setup (paper, orientation, margins), modal over `owner`.
// What is chosen applies to the next printer DCs of that destination while the
// program runs. False when the destination is unknown or the user cancelled.
bool printerSetupDialog(HWND owner, const PrinterIdentity& printer);

// The desktop's printer settings: system-config-printer when it can be started, else
// the scheduler's web page of printers in the desktop's browser. Never waits.
bool openPrinterSettings();
// The scheduler's page of printers for a CUPS_SERVER value (null or empty: the
// local one): http://localhost:631/printers/ unless it names a host and port.
std::string printerSettingsPage(const char* cupsServer);

// For tests: `action` runs each time a printer DC is about to call its abort
// procedure (null: none), so that a test can give input at that moment.
void setAbortCheckHook(std::function<void()> action);
