#include "dialogs/text_entry_dialog.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "platform/codepage.h"
#include "platform/user.h"
#include "resources/text_edit_template.h"
#include "shell/out_of_memory.h"

namespace {

// The accepted text's own block, replaced by each accepted text.
std::unique_ptr<char[]> textBlock;
NewText accepted;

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

const NewText& newText() { return accepted; }

void discardNewText() {
  textBlock.reset();
  accepted = NewText{};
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

bool storeTextField(HWND dialog) {
  std::string text = fieldText(dialog);
  size_t length = text.size() + 1;
  if (length > UINT16_MAX) {
    MessageBeep(0); // a text object's length is a 16-bit count
    return false;
  }
  std::unique_ptr<char[]> block(new (std::nothrow) char[length]());
  if (!block) {
    reportOutOfMemory(dialog);
    return false;
  }
  std::memcpy(block.get(), text.c_str(), length);
  textBlock = std::move(block);
  accepted = NewText{textBlock.get(), int(length), lineCount(text)};
  return true;
}

BOOL CALLBACK NEWTEXTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_INITDIALOG:
    prepareTextField(dialog, "");
    return TRUE;
  case WM_COMMAND:
    switch (GET_WM_COMMAND_ID(wParam, lParam)) {
    case IDOK:
      breakLineInTextField(dialog);
      return TRUE;
    case TEXT_EDIT_OK:
      if (storeTextField(dialog))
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
