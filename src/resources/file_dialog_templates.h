// The dialog templates "FileOpen" (caption "OPEN") and "FileSave" (caption
// "SAVE"): a name field with the current folder, and for Open a list of the
// matching files and the subfolders.
#pragma once

#include "platform/dialog.h"

// The controls both templates share; OK ("&Open" in FileOpen) is IDOK and
// "Cancel" IDCANCEL.
constexpr int FILE_NAME_FIELD = 101;
constexpr int FILE_FOLDER_TEXT = 102;
constexpr int FILE_LIST = 103;

// Registered as "FileOpen" and "FileSave" with the program's other resources.
DialogTemplate fileOpenTemplate();
DialogTemplate fileSaveTemplate();
