// The Open dialog (template "FileOpen" with FILEOPENDLGPROC): a name field and
// a list of the current folder's files that match a pattern, "[..]" and the
// subfolders. Going into a folder makes it the program's current folder, so
// that later names without a folder are taken in it.
#pragma once

#include "dialogs/chosen_file.h"
#include "platform/win_types.h"

// Runs the dialog owned by `owner`, listing files that match `pattern` (such
// as "*.qlr"); a typed name that is not found is tried again with
// `defaultExtension` (such as ".qlr") appended. True when an existing file was
// chosen (into `chosen`), false when cancelled.
bool chooseOpenFile(HWND owner, const char* pattern, const char* defaultExtension,
                    ChosenFile& chosen);

BOOL CALLBACK FILEOPENDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
