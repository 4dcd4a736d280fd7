// The dialog template "TextEdit" (caption "TEXT EDIT"): a large multi-line
// field with OK and CANCEL. It serves entering a new text, editing a text
// object and editing a description.
#pragma once

#include "platform/dialog.h"

constexpr int TEXT_EDIT_FIELD = 701;
constexpr int TEXT_EDIT_OK = 702;
// The invisible default button (IDOK, 1) takes the Enter key, so that Enter
// breaks the line instead of closing the dialog; CANCEL is IDCANCEL.

// Registered as "TextEdit" with the program's other resources at start-up.
DialogTemplate textEditTemplate();
