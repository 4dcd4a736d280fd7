// Reaching a dialog's controls by id.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/message_queue.h"
#include "platform/user/window_registry.h"
#include "platform/window.h"

using namespace user;

// Only live children are searched, and ids are compared in their low 16 bits, so id 65537 finds
// the control whose id is 1; with duplicate ids the first child in order wins.
HWND GetDlgItem(HWND dialog, int id) {
  WindowRecord* rec = live(dialog);
  if (!rec)
    return nullptr;
  for (HWND child : rec->children)
    if (live(child) && static_cast<WORD>(child->id) == static_cast<WORD>(id))
      return child;
  return nullptr;
}

BOOL SetDlgItemText(HWND dialog, int id, const char* text) {
  HWND control = GetDlgItem(dialog, id);
  return control ? SetWindowText(control, text) : FALSE;
}

int GetDlgItemText(HWND dialog, int id, char* buffer, int maxCount) {
  HWND control = GetDlgItem(dialog, id);
  // A missing control still leaves an empty string in any buffer with room, so callers never read
  // stale text.
  if (!control) {
    if (buffer && maxCount > 0)
      buffer[0] = '\0';
    return 0;
  }
  return GetWindowText(control, buffer, maxCount);
}

void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
  // Sixteen bytes hold any 32-bit value in decimal, with its sign and terminator.
  char text[16];
  if (isSigned)
    std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
  else
    std::snprintf(text, sizeof text, "%u", value);
  SetDlgItemText(dialog, id, text);
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
  char text[32];
  GetDlgItemText(dialog, id, text, sizeof text);
  const char* p = text;
  // Only spaces are skipped, before and after the number; a tab makes the text fail.
  while (*p == ' ')
    ++p;
  char* end = nullptr;
  long value = std::strtol(p, &end, 10);
  while (end && *end == ' ')
    ++end;
  // Success needs at least one digit, nothing but spaces after it and, when unsigned, no minus
  // value: " 42 " gives 42 and TRUE, while "4x", "" or an unsigned "-3" give 0 and FALSE.
  bool ok = end != p && end && *end == '\0' && (isSigned || value >= 0);
  if (translated)
    *translated = ok;
  return ok ? static_cast<UINT>(value) : 0;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND control = GetDlgItem(dialog, id);
  return control ? SendMessage(control, message, wParam, lParam) : 0;
}

BOOL CheckRadioButton(HWND dialog, int first, int last, int check) {
  if (!live(dialog))
    return FALSE;
  // The ids from first to last inclusive are set, and absent ids are skipped; a check outside the
  // range clears them all, and TRUE comes back even when no button exists.
  for (int id = first; id <= last; ++id)
    if (HWND button = GetDlgItem(dialog, id))
      SendMessage(button, BM_SETCHECK, id == check ? BST_CHECKED : BST_UNCHECKED, 0);
  return TRUE;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND button = GetDlgItem(dialog, id);
  if (!button)
    return FALSE;
  SendMessage(button, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  HWND button = GetDlgItem(dialog, id);
  // A missing button reads as 0, the same as unchecked.
  return button ? static_cast<UINT>(SendMessage(button, BM_GETCHECK, 0, 0)) : 0;
}
