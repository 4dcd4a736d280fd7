// The dialog manager's keyboard: IsDialogMessage, DefDlgProc, tab and group order.
#include <QChar>
#include <QString>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/message_queue.h"
#include "platform/user/controls_internal.h"
#include "platform/user/dialog_internal.h"
#include "platform/user/dialog_state.h"
#include "platform/user/text_codec.h"
#include "platform/user/window_registry.h"
#include "platform/virtual_keys.h"
#include "platform/window.h"

namespace user {
namespace {

// The control's own styles count, so that a dialog not yet shown has its tab order.
bool usable(HWND control) {
  // The style bits are read, not the widget's state, so hidden or disabled controls drop out even
  // before the dialog is shown.
  DWORD style = static_cast<DWORD>(GetWindowLong(control, GWL_STYLE));
  return (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

const std::vector<HWND>& controlsOf(HWND dialog) {
  // A dead dialog yields this static empty list, so the returned reference stays valid.
  static const std::vector<HWND> none;
  WindowRecord* rec = live(dialog);
  return rec ? rec->children : none;
}

DWORD styleOf(HWND window) { return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)); }

bool isPushButton(HWND window) {
  WindowRecord* rec = live(window);
  if (!rec || rec->windowClass->builtin != BuiltinClass::Button)
    return false;
  // Both the plain and the default push button type count as a push button.
  DWORD type = rec->style & BS_TYPEMASK;
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

bool isRadioButton(HWND window) {
  WindowRecord* rec = live(window);
  if (!rec || rec->windowClass->builtin != BuiltinClass::Button)
    return false;
  DWORD type = rec->style & BS_TYPEMASK;
  return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

// The control directly in the dialog that holds `window` (a control or a part of one).
HWND controlOf(HWND dialog, HWND window) {
  // Climbs the parent chain until a window whose parent is the dialog; a window outside the dialog
  // climbs to null.
  while (window && GetParent(window) != dialog)
    window = GetParent(window);
  return window;
}

void sendCommand(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  // wParam carries only the id's low word; lParam packs the control's window word with BN_CLICKED.
  SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(static_cast<WORD>(id)),
              MAKELPARAM(windowWord(control), BN_CLICKED));
}

void pressEnter(HWND dialog) {
  // A focused push button takes Enter itself, ahead of the default button.
  HWND focus = controlOf(dialog, GetFocus());
  if (focus && isPushButton(focus)) {
    sendCommand(dialog, GetDlgCtrlID(focus));
    return;
  }
  LRESULT defId = SendMessage(dialog, DM_GETDEFID, 0, 0);
  // A reply of MAKELONG(7, DC_HASDEFID) presses control 7; any reply without DC_HASDEFID falls
  // back to IDOK.
  int id =
      HIWORD(static_cast<DWORD>(defId)) == DC_HASDEFID ? LOWORD(static_cast<DWORD>(defId)) : IDOK;
  HWND button = GetDlgItem(dialog, id);
  // Only a present but disabled button beeps; a missing one still has its command sent.
  if (button && !IsWindowEnabled(button)) {
    MessageBeep(0); // a greyed default button cannot be pressed
    return;
  }
  sendCommand(dialog, id);
}

// The focus given by the dialog manager (Tab, a mnemonic, the first focus), not
// by a click or the program: an edit control then selects its whole text, so
// that typing replaces it.
void giveDialogFocus(HWND control) {
  SetFocus(control);
  // GetFocus is checked again because the focus handlers may have moved the focus on; EM_SETSEL
  // from 0 to -1 selects the whole text.
  if (GetFocus() == control && (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL))
    SendMessage(control, EM_SETSEL, 0, MAKELPARAM(0, -1));
}

void moveInGroup(HWND dialog, HWND from, bool previous) {
  HWND next = GetNextDlgGroupItem(dialog, from, previous);
  // A group with no other usable member returns `from` itself, which is treated as no move.
  if (!next || next == from)
    return;
  giveDialogFocus(next);
  // Radio buttons are clicked as the arrows reach them, so moving in the group also selects.
  if (isRadioButton(next))
    clickButton(next);
}

QChar mnemonicOf(HWND control) {
  char text[256];
  GetWindowText(control, text, sizeof text);
  QString s = toQString(text);
  // "&&" is a literal ampersand and is skipped: in "&&Save &As" the mnemonic is 'a'. A trailing
  // '&' or text without one gives a null QChar.
  for (int i = 0; i + 1 < s.size(); ++i) {
    if (s[i] != '&')
      continue;
    if (s[i + 1] != '&')
      return s[i + 1].toLower();
    ++i;
  }
  return QChar();
}

// Alt+letter (or a letter where the focus takes no characters): the control with that
// mnemonic. A static passes on to the next tab stop; a button is clicked.
bool useMnemonic(HWND dialog, unsigned character) {
  // Matching ignores case on both sides.
  QChar wanted = QChar(character).toLower();
  for (HWND control : controlsOf(dialog)) {
    WindowRecord* rec = live(control);
    if (!rec || !usable(control) || mnemonicOf(control) != wanted)
      continue;
    // Only statics and buttons answer; a control of another class with a matching mnemonic is
    // passed over.
    BuiltinClass kind = rec->windowClass->builtin;
    if (kind == BuiltinClass::Static) {
      // Icon statics and statics with SS_NOPREFIX show no mnemonic, so they never match.
      if ((rec->style & SS_TYPEMASK) == SS_ICON || (rec->style & SS_NOPREFIX))
        continue;
      // The focus lands on the tab stop after the static, the control it labels when the statics
      // come first in order.
      if (HWND next = GetNextDlgTabItem(dialog, control, FALSE))
        giveDialogFocus(next);
      return true;
    }
    if (kind == BuiltinClass::Button) {
      // Group boxes are skipped, so the search goes on to later controls.
      if ((rec->style & BS_TYPEMASK) == BS_GROUPBOX)
        continue;
      SetFocus(control);
      clickButton(control);
      return true;
    }
  }
  return false;
}

// A dialog that is activated again gives the focus back where it was, caret and
// selection as they were; only the first focus it ever gives selects.
void restoreDialogFocus(WindowRecord* rec) {
  HWND dialog = rec;
  HWND last = rec->lastFocus;
  // The first tab stop replaces a remembered focus that is gone, no longer inside the dialog or no
  // longer usable.
  if (!live(last) || !IsChild(dialog, last) || !usable(last))
    last = GetNextDlgTabItem(dialog, nullptr, FALSE);
  // The flag is cleared at its first use, so every later activation just restores the focus with
  // SetFocus.
  const bool first = rec->dialog && rec->dialog->selectFirstFocus;
  if (rec->dialog)
    rec->dialog->selectFirstFocus = false;
  if (last && first)
    giveDialogFocus(last);
  else if (last)
    SetFocus(last);
}

LRESULT defaultButtonId(HWND dialog) {
  // The first push button with the default style wins; the reply packs its id with DC_HASDEFID,
  // and 0 means none.
  for (HWND control : controlsOf(dialog))
    if (isPushButton(control) && (styleOf(control) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
      return static_cast<LRESULT>(MAKELONG(GetDlgCtrlID(control), DC_HASDEFID));
  return 0;
}

void setDefaultButton(HWND dialog, int id) {
  for (HWND control : controlsOf(dialog))
    if (isPushButton(control)) {
      bool isDefault = GetDlgCtrlID(control) == id;
      // Every push button is restyled, so afterwards at most one is the default; an id that no
      // push button has leaves none.
      SendMessage(control, BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
}

bool keyWanted(LRESULT code, UINT vk) {
  // DLGC_WANTALLKEYS takes every key; Tab and the arrows each need their own flag, and Enter and
  // Escape are handled here unless all keys are wanted.
  if (code & DLGC_WANTALLKEYS)
    return true;
  switch (vk) {
  case VK_TAB:
    return code & DLGC_WANTTAB;
  case VK_LEFT:
  case VK_RIGHT:
  case VK_UP:
  case VK_DOWN:
    return code & DLGC_WANTARROWS;
  default:
    return false;
  }
}

} // namespace
} // namespace user

using namespace user;

BOOL IsDialogMessage(HWND dialog, MSG* msg) {
  WindowRecord* rec = live(dialog);
  // Messages for windows outside the dialog return FALSE untouched, so the caller dispatches them
  // itself.
  if (!rec || !msg || !msg->hwnd || (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)))
    return FALSE;
  if (msg->message == WM_KEYDOWN) {
    UINT vk = static_cast<UINT>(msg->wParam);
    // The window that received the key is asked, with the MSG itself in lParam.
    LRESULT code =
        SendMessage(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg));
    if (!keyWanted(code, vk)) {
      HWND focus = controlOf(dialog, GetFocus());
      switch (vk) {
      case VK_TAB: {
        // GetKeyState is negative while Shift is held, which walks the tab order backwards.
        HWND next = GetNextDlgTabItem(dialog, focus, GetKeyState(VK_SHIFT) < 0);
        if (next)
          giveDialogFocus(next);
        return TRUE;
      }
      case VK_LEFT:
      case VK_UP:
      case VK_RIGHT:
      case VK_DOWN:
        // Left and Up move to the previous group member, Right and Down to the next.
        moveInGroup(dialog, focus, vk == VK_LEFT || vk == VK_UP);
        return TRUE;
      case VK_RETURN:
        pressEnter(dialog);
        return TRUE;
      case VK_ESCAPE:
        sendCommand(dialog, IDCANCEL);
        return TRUE;
      default:
        break;
      }
    }
  } else if (msg->message == WM_SYSCHAR) {
    if (useMnemonic(dialog, static_cast<unsigned>(msg->wParam)))
      return TRUE;
  } else if (msg->message == WM_CHAR) {
    LRESULT code =
        SendMessage(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg));
    // Plain characters act as mnemonics only above the space character and only when the control
    // takes no characters.
    if (!(code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) && msg->wParam > ' ' &&
        useMnemonic(dialog, static_cast<unsigned>(msg->wParam)))
      return TRUE;
  }
  // Everything not consumed above is translated and dispatched here, so TRUE means the message was
  // handled; the caller must not dispatch it again.
  TranslateMessage(msg);
  DispatchMessage(msg);
  return TRUE;
}

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* rec = live(dialog);
  if (!rec)
    return 0;
  if (rec->dialog && rec->dialog->proc) {
    // The dialog procedure sees each message first; WM_INITDIALOG returns its answer unchanged,
    // and a TRUE answer or a dialog destroyed inside the procedure ends the handling.
    BOOL handled = rec->dialog->proc(dialog, message, wParam, lParam);
    if (message == WM_INITDIALOG)
      return handled;
    if (handled || !live(dialog))
      return handled;
  }
  switch (message) {
  case WM_CLOSE:
    // Closing becomes an IDCANCEL command, the same as Escape; it is posted, so the dialog
    // procedure receives it from the queue.
    PostMessage(dialog, WM_COMMAND, IDCANCEL,
                MAKELPARAM(windowWord(GetDlgItem(dialog, IDCANCEL)), BN_CLICKED));
    return 0;
  case WM_ACTIVATE:
    // A low word of 0 is a deactivation and needs nothing.
    if (LOWORD(static_cast<DWORD>(wParam)) != 0)
      restoreDialogFocus(rec);
    return 0;
  case WM_SETFOCUS:
    restoreDialogFocus(rec);
    return 0;
  case DM_GETDEFID:
    return defaultButtonId(dialog);
  case DM_SETDEFID:
    setDefaultButton(dialog, static_cast<int>(wParam));
    return TRUE;
  default:
    return DefWindowProc(dialog, message, wParam, lParam);
  }
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  const std::vector<HWND>& all = controlsOf(dialog);
  int n = static_cast<int>(all.size());
  if (n == 0)
    return nullptr;
  // A control not in the list, null included, gives start == n.
  int start = static_cast<int>(std::find(all.begin(), all.end(), control) - all.begin());
  if (start == n)
    start = previous ? 0 : n - 1; // no control: begin at the first (or last)
  // Up to n steps are taken, so the start control itself is tried last and comes back when it is
  // the only tab stop.
  for (int step = 1; step <= n; ++step) {
    HWND candidate =
        all[static_cast<size_t>(((previous ? start - step : start + step) % n + n) % n)];
    if (usable(candidate) && (styleOf(candidate) & WS_TABSTOP))
      return candidate;
  }
  return nullptr;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  const std::vector<HWND>& all = controlsOf(dialog);
  auto at = std::find(all.begin(), all.end(), control);
  if (at == all.end())
    return nullptr;
  // The group runs from a WS_GROUP control up to the next one.
  size_t first = static_cast<size_t>(at - all.begin());
  // Steps back to the nearest WS_GROUP control at or before `control`; index 0 always opens a
  // group.
  while (first > 0 && !(styleOf(all[first]) & WS_GROUP))
    --first;
  size_t end = first + 1;
  // The end is exclusive, at the next WS_GROUP control.
  while (end < all.size() && !(styleOf(all[end]) & WS_GROUP))
    ++end;
  // With WS_GROUP at indices 2 and 5 and the control at 3: first 2, end 5, count 3, index 1;
  // forward then tries 4, then 2.
  size_t count = end - first, index = static_cast<size_t>(at - all.begin()) - first;
  for (size_t step = 1; step < count; ++step) {
    size_t i = previous ? (index + count - step) % count : (index + step) % count;
    if (usable(all[first + i]))
      return all[first + i];
  }
  return control;
}
