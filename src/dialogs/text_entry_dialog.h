// The text entry dialog of the text tool (template "TextEdit" with
// NEWTEXTDLGPROC): it only reads and stores what the user typed; the canvas
// makes the text object from it. The field handling is shared with the text
// and description editor, which runs the same template.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// The last accepted text, Windows-1252 bytes with CR LF between lines and a
// terminating NUL. It lives until the next text is accepted or
// discardNewText(); the canvas copies it into the new object.
struct NewText {
  const char* bytes = nullptr; // null before the first text
  int length = 0;              // bytes including the NUL
  int lines = 0;               // at least 1 once a text was accepted
};
const NewText& newText();
void discardNewText();

// Most characters the field takes, so that a text with every line break as CR
// LF still fits the 16-bit length of a text object.
constexpr int TEXT_ENTRY_LIMIT = 30000;

// Ends with 1 when the text was accepted (newText() holds it), 0 on CANCEL.
BOOL CALLBACK NEWTEXTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Shared by the dialogs of the "TextEdit" template.
// Fills the field with `text` (Windows-1252, CR LF) and limits its length.
void prepareTextField(HWND dialog, const char* text);
// Enter pressed the invisible default button: a line break at the caret.
void breakLineInTextField(HWND dialog);
// Stores the field's text as newText(). False, with nothing changed, when the
// text is too long or memory runs out.
bool storeTextField(HWND dialog);
