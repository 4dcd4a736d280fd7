#include "dialogs/text_entry_dialog.h"

#include <string>

#include "platform/codepage.h"
#include "platform/user.h"
#include "resources/text_edit_template.h"

namespace {

// The field's text as Windows-1252 bytes, every line break as CR LF.
std::string fieldText(HWND dialog) {
  HWND field = GetDlgItem(dialog, TEXT_EDIT_FIELD);
  std::string utf8(static_cast<size_t>(GetWindowTextLength(field)) + 1, '\0');
  utf8.resize(static_cast<size_t>(GetWindowText(field, utf8.data(), int(utf8.size()))));
  std::string ansi = utf8ToWindows1252(utf8);
  // The field gives CR LF already; a lone CR or LF (pasted text) is made one,
  // so that every line of the stored text ends the way the renderer splits it.
  std::string text;
  text.reserve(ansi.size());
  for (size_t i = 0; i < ansi.size(); ++i) {
    char c = ansi[i];
    if (c == '\r' || c == '\n') {
      text += "\r\n";
      if (c == '\r' && i + 1 < ansi.size() && ansi[i + 1] == '\n')
        ++i;
    } else {
      text += c;
    }
  }
  return text;
}

int lineCount(const std::string& text) {
  int lines = 1;
  for (char c : text)
    lines += c == '\n';
  return lines;
}

} // namespace

std::optional<NewText> runTextEntryDialog(HWND owner) {
  NewText text;
  if (DialogBoxParam(nullptr, "TextEdit", owner, NEWTEXTDLGPROC, reinterpret_cast<LPARAM>(&text)) !=
      1)
    return std::nullopt;
  return text;
}

void prepareTextField(HWND dialog, const char* text) {
  SetDlgItemText(dialog, TEXT_EDIT_FIELD, windows1252ToUtf8(text ? text : "").c_str());
  SendDlgItemMessage(dialog, TEXT_EDIT_FIELD, EM_LIMITTEXT, TEXT_ENTRY_LIMIT, 0);
}

void breakLineInTextField(HWND dialog) {
  HWND field = GetDlgItem(dialog, TEXT_EDIT_FIELD);
  SetFocus(field);
  // A line feed with the Enter key's repeat count and scan code.
  SendMessage(field, WM_CHAR, 0x0A, MAKELPARAM(1, 0x1C));
}

bool readTextField(HWND dialog, NewText& text) {
  std::string bytes = fieldText(dialog);
  if (bytes.size() + 1 > UINT16_MAX) {
    MessageBeep(0); // a text object's length is a 16-bit count
    return false;
  }
  text.lines = lineCount(bytes);
  text.bytes = std::move(bytes);
  return true;
}

BOOL CALLBACK NEWTEXTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_INITDIALOG:
    SetWindowUserData(dialog, lParam);
    prepareTextField(dialog, "");
    return TRUE;
  case WM_COMMAND:
    switch (GET_WM_COMMAND_ID(wParam, lParam)) {
    case IDOK:
      breakLineInTextField(dialog);
      return TRUE;
    case TEXT_EDIT_OK:
      if (auto* text = reinterpret_cast<NewText*>(GetWindowUserData(dialog));
          text && readTextField(dialog, *text))
        EndDialog(dialog, 1);
      return TRUE;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return TRUE;
    default:
      return FALSE;
    }
  default:
    return FALSE;
  }
}
