// Dialog boxes from templates, with their Windows 3.x meaning. No Qt.
//
// A template gives the dialog's and its controls' places in dialog units: a
// horizontal unit is a quarter of the dialog font's average character width, a
// vertical unit an eighth of its height (GetDialogBaseUnits). The dialog procedure
// gets WM_INITDIALOG, WM_COMMAND from its controls and WM_HSCROLL / WM_VSCROLL from
// its scroll bars; it returns TRUE for what it handled, FALSE for the default.
#pragma once

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/message_box.h" // IDOK, IDCANCEL
#include "platform/user_messages.h"
#include "platform/win_types.h"
#include "platform/window.h"

using DLGPROC = BOOL (*)(HWND, UINT, WPARAM, LPARAM);

// Win16 programs call procedures through "instances"; here a procedure is its own.
template <class Proc> Proc MakeProcInstance(Proc proc, HINSTANCE) { return proc; }
template <class Proc> void FreeProcInstance(Proc) {}

// Dialog styles.
constexpr DWORD DS_ABSALIGN = 0x01; // x, y are screen positions, not the owner's client
constexpr DWORD DS_SYSMODAL = 0x02;
constexpr DWORD DS_SETFONT = 0x40;
constexpr DWORD DS_MODALFRAME = 0x80;

// --- Templates ----------------------------------------------------------------------

struct DialogItemTemplate {
  std::string className; // "BUTTON", "EDIT", "STATIC", "LISTBOX", "SCROLLBAR" or a
                         // registered class
  std::string text;
  int id = -1;
  int x = 0, y = 0, cx = 0, cy = 0; // dialog units
  DWORD style = 0;                  // WS_CHILD is implied; WS_VISIBLE is not
};

struct DialogTemplate {
  DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  int x = 0, y = 0, cx = 0, cy = 0; // dialog units; cx, cy are the client area's size
  std::string caption;
  std::vector<DialogItemTemplate> items;
};

// The controls as a resource script would write them, with its default styles
// (WS_CHILD | WS_VISIBLE plus those named below) and `style` added.
DialogItemTemplate ltext(const char* text, int id, int x, int y, int cx, int cy, DWORD style = 0);
DialogItemTemplate ctext(const char* text, int id, int x, int y, int cx, int cy, DWORD style = 0);
DialogItemTemplate rtext(const char* text, int id, int x, int y, int cx, int cy, DWORD style = 0);
// SS_ICON; `iconName` names an icon resource.
DialogItemTemplate icon(const char* iconName, int id, int x, int y, DWORD style = 0);
// Buttons get WS_TABSTOP.
DialogItemTemplate pushButton(const char* text, int id, int x, int y, int cx, int cy,
                              DWORD style = 0);
DialogItemTemplate defPushButton(const char* text, int id, int x, int y, int cx, int cy,
                                 DWORD style = 0);
DialogItemTemplate radioButton(const char* text, int id, int x, int y, int cx, int cy,
                               DWORD style = 0);
DialogItemTemplate autoRadioButton(const char* text, int id, int x, int y, int cx, int cy,
                                   DWORD style = 0);
DialogItemTemplate checkBox(const char* text, int id, int x, int y, int cx, int cy,
                            DWORD style = 0);
DialogItemTemplate autoCheckBox(const char* text, int id, int x, int y, int cx, int cy,
                                DWORD style = 0);
DialogItemTemplate groupBox(const char* text, int id, int x, int y, int cx, int cy,
                            DWORD style = 0);
// ES_LEFT | WS_BORDER | WS_TABSTOP.
DialogItemTemplate editText(int id, int x, int y, int cx, int cy, DWORD style = 0);
// LBS_NOTIFY | WS_BORDER | WS_VSCROLL.
DialogItemTemplate listBox(int id, int x, int y, int cx, int cy, DWORD style = 0);
// SBS_HORZ unless `style` has SBS_VERT.
DialogItemTemplate scrollBar(int id, int x, int y, int cx, int cy, DWORD style = 0);
DialogItemTemplate control(const char* text, int id, const char* className, DWORD style, int x,
                           int y, int cx, int cy);

// --- Running dialogs ------------------------------------------------------------------

// A modeless dialog, shown when the template has WS_VISIBLE. The window system owns it
// (DestroyWindow). `initParam` is WM_INITDIALOG's lParam. Null when the template or
// the procedure is missing.
HWND CreateDialog(HINSTANCE instance, const char* templateName, HWND owner, DLGPROC proc);
HWND CreateDialogParam(HINSTANCE instance, const char* templateName, HWND owner, DLGPROC proc,
                       LPARAM initParam);
HWND CreateDialogIndirect(HINSTANCE instance, const DialogTemplate* dialog, HWND owner,
                          DLGPROC proc);
HWND CreateDialogIndirectParam(HINSTANCE instance, const DialogTemplate* dialog, HWND owner,
                               DLGPROC proc, LPARAM initParam);

// A modal dialog: disables the owner, runs a message loop (IsDialogMessage, then
// TranslateMessage and DispatchMessage) until EndDialog, destroys the dialog and
// returns EndDialog's result; -1 when it could not be made.
int DialogBox(HINSTANCE instance, const char* templateName, HWND owner, DLGPROC proc);
int DialogBoxParam(HINSTANCE instance, const char* templateName, HWND owner, DLGPROC proc,
                   LPARAM initParam);
int DialogBoxIndirect(HINSTANCE instance, const DialogTemplate* dialog, HWND owner, DLGPROC proc);
int DialogBoxIndirectParam(HINSTANCE instance, const DialogTemplate* dialog, HWND owner,
                           DLGPROC proc, LPARAM initParam);
BOOL EndDialog(HWND dialog, int result);

// Handles the dialog keys of a message for `dialog` or one of its controls: Tab and
// Shift+Tab move between WS_TABSTOP controls, arrows within a group, Enter sends
// WM_COMMAND with the default button's id (IDOK without one; nothing when that button
// is disabled), Esc sends IDCANCEL, Alt+mnemonic focuses the control after the static
// holding it or clicks the button holding it. Every other message for the dialog is
// translated and dispatched here. Returns FALSE for messages of other windows.
BOOL IsDialogMessage(HWND dialog, MSG* msg);
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

HWND GetDlgItem(HWND dialog, int id);
BOOL SetDlgItemText(HWND dialog, int id, const char* text);
int GetDlgItemText(HWND dialog, int id, char* buffer, int maxCount);
void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
// Checks `check` and unchecks the other buttons with ids in [first, last].
BOOL CheckRadioButton(HWND dialog, int first, int last, int check);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

// Dialog units of `dialog`'s font to pixels, in place.
void MapDialogRect(HWND dialog, RECT* rect);
// The system font's base units: MAKELONG(average width, height) in pixels.
LONG GetDialogBaseUnits();

// WM_GETDLGCODE answers: which keys a control handles itself.
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTTAB = 0x0002;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
constexpr LRESULT DLGC_HASSETSEL = 0x0008;
constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;
constexpr LRESULT DLGC_STATIC = 0x0100;
constexpr LRESULT DLGC_BUTTON = 0x2000;

// The dialog's default button.
constexpr UINT DM_GETDEFID = WM_USER + 0; // returns MAKELONG(id, DC_HASDEFID), or 0
constexpr UINT DM_SETDEFID = WM_USER + 1;
constexpr WORD DC_HASDEFID = 0x534B;
