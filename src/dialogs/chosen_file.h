// What the Open and Save dialogs hand back.
#pragma once

#include <string>

struct ChosenFile {
  std::string name;     // the bare file name, for titles and messages
  std::string path;     // the absolute path by which the file is read or written
  bool existed = false; // Save: the file was there already
};

// Longest name the dialogs' field takes, in bytes: a whole path, as long as the
// system allows one.
constexpr int FILE_FIELD_MAX = 4095;
