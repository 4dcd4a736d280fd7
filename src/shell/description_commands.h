// Write Descriptions (15): writes the drawing's descriptions into a text file
// the user names and opens that file in the desktop's text editor.
#pragma once

#include <string>

#include "platform/win_types.h"

// Runs the command for `frame`; returns false for any other command.
bool descriptionCommand(HWND frame, UINT command);

// The description file the user chose.
struct ChosenFile {
  std::string name; // the bare file name, for messages
  std::string path; // the full path to write
  bool exists = false;
};

// Asks for the description file's name, offering `suggested`; a name without
// an extension gets ".txt". Returns false when the user cancels. The Save
// dialog answers this.
bool askDescriptionFileName(HWND frame, const std::string& suggested, ChosenFile& chosen);
