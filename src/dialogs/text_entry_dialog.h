// The text entry dialog of the text tool (template "TextEdit" with
// NEWTEXTDLGPROC): it only reads what the user typed and gives it back; the canvas
// makes the text object from it. The field handling is shared with the text
// and description editor, which runs the same template.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/win_types.h"

// An accepted text: Windows-1252 bytes with CR LF between lines.
struct NewText {
  std::string bytes;
  int lines = 1;
  // Bytes of the text object's text, the terminating NUL included.
  int length() const { return int(bytes.size()) + 1; }
};

// Runs the text entry dialog owned by `owner`: the accepted text, or nothing
// when it was cancelled.
std::optional<NewText> runTextEntryDialog(HWND owner);

// Most characters the field takes, so that a text with every line break as CR
// LF still fits the 16-bit length of a text object.
constexpr int TEXT_ENTRY_LIMIT = 30000;

// Runs with the NewText to fill as its parameter; ends with 1 when the text was
// accepted, 0 on CANCEL.
BOOL CALLBACK NEWTEXTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Shared by the dialogs of the "TextEdit" template.
// Fills the field with `text` (Windows-1252, CR LF) and limits its length.
void prepareTextField(HWND dialog, const char* text);
// Enter pressed the invisible default button: a line break at the caret.
void breakLineInTextField(HWND dialog);
// Reads the field's text into `text`. False, with `text` unchanged, when the
// text is too long for a text object.
bool readTextField(HWND dialog, NewText& text);
