// The Save dialog (template "FileSave" with FILESAVEDLGPROC): the current
// folder and a name field. It only chooses: nothing is created or written, and
// the caller asks before replacing a file that exists.
#pragma once

#include <string>

#include "dialogs/chosen_file.h"
#include "platform/win_types.h"

// Runs the dialog owned by `owner` with `shownName` in the field. A chosen
// name whose file part has no "." gets `defaultExtension` (".qlr" for
// drawings, ".txt" for descriptions). True when a name was chosen (into
// `chosen`, with whether that file exists), false when cancelled.
bool chooseSaveFile(HWND owner, const std::string& shownName, const char* defaultExtension,
                    ChosenFile& chosen);

BOOL CALLBACK FILESAVEDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
