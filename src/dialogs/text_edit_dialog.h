// The text and description editor (template "TextEdit" with TEXTEDITDLGPROC):
// edits the text of the selected text object, or the description of the first
// selected object, with the field handling of the text entry dialog.
#pragma once

#include "model/document.h"
#include "platform/win_types.h"

// What the editor edits, as the editor state's textEditMode holds it: the
// numbers of the commands that run it.
constexpr int EDIT_TEXT_MODE = 217;
constexpr int EDIT_DESCRIPTION_MODE = 220;

// Runs the editor owned by `owner` on doc.selectionHead: in EDIT_TEXT_MODE the
// text object is replaced by a new record with the edited text (the same
// place, font, direction, colours, background mode and description; its right
// and bottom follow the text), which becomes the only selected object; in any
// other mode the object's description is replaced (an empty text removes it).
// Returns true after OK (the change made), false on CANCEL or when memory ran
// out (then "Out of Memory" was shown and nothing changed).
bool runTextEditDialog(HWND owner, Document& doc, int mode);

// The dialog procedure; runTextEditDialog gives it what it edits. Ends with 1
// after OK, 0 on CANCEL.
BOOL CALLBACK TEXTEDITDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
