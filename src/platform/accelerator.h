// Accelerator tables, with their Windows 3.x meaning. No Qt.
//
// An entry is either a virtual key with the exact Shift, Ctrl and Alt state
// (FVIRTKEY), matched on WM_KEYDOWN / WM_SYSKEYDOWN, or a character, matched on
// WM_CHAR (WM_SYSCHAR with FALT) as typed. Entries are tried in table order and the
// first match wins. Call TranslateAccelerator before TranslateMessage, so that an
// accelerator wins over the menu bar's mnemonics.
#pragma once

#include <vector>

#include "platform/user_messages.h"
#include "platform/win_types.h"

constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FNOINVERT = 0x02;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

struct ACCEL {
  BYTE fVirt = 0; // FVIRTKEY, FSHIFT, FCONTROL, FALT
  WORD key = 0;   // a virtual key with FVIRTKEY, else a character code
  WORD cmd = 0;   // the command number
};

struct AcceleratorTable;
using HACCEL = AcceleratorTable*;

// The caller owns the table (DestroyAcceleratorTable).
HACCEL CreateAcceleratorTable(const ACCEL* entries, int count);
HACCEL CreateAcceleratorTable(const std::vector<ACCEL>& entries);
BOOL DestroyAcceleratorTable(HACCEL table);

// When `msg` matches an entry: if the command is an item of `window`'s menu, the window
// first gets WM_INITMENU and WM_INITMENUPOPUP for the popup holding it, as if the menu
// had been opened; then, unless the item is greyed or disabled, WM_COMMAND with the
// command in wParam and 1 in the high word of lParam is sent to `window`. Returns TRUE
// when an entry matched (the message is then handled, command or not).
int TranslateAccelerator(HWND window, HACCEL table, MSG* msg);
