// Help: the Help menu's Help Index and Help on Help, F1 in dialogs, and where the
// help pages are.
#pragma once

#include <string>

#include "platform/win_types.h"

// The help pages' folder relative to the program file's folder: share/quillora/help
// beside bin when installed; the build tree keeps a copy at the same place.
constexpr const char* HELP_FOLDER = "../share/quillora/help/";
constexpr const char* HELP_INDEX_PAGE = "index.html";
constexpr const char* HELP_ON_HELP_PAGE = "using_help.html";

// prefix + the folder of the program file + name, with "." and ".." resolved. Empty
// when the program file is unknown, so that no path relative to the current folder
// is ever made.
std::string buildProgramPath(const char* prefix, const char* name);

// Builds the help path (the index page) and lets F1 open help while a dialog is
// open. Called once the frame is shown.
void setUpHelp();
// The index page's full path; empty before setUpHelp.
const std::string& helpPath();
// Points help at another index page (tests; Help on Help takes its folder too).
void setHelpPath(std::string indexPage);

// Runs Help Index or Help on Help; false for any other command. A page that cannot be
// read is reported in a message box owned by `frame`.
bool helpCommand(HWND frame, UINT command);
// Closes the help window: the frame that opened it is going.
void quitHelp();
