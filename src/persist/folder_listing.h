// Folders and file names for the Open and Save dialogs: what a folder holds
// that matches a pattern, the current folder, and what a name stands for. Names
// are the system's bytes (UTF-8 on Linux) and "/" separates folders. Nothing
// here talks to the user: every call says what it found.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Whether `name` matches `pattern`, where "*" stands for any run of characters
// and "?" for one character. Letters match in either case, so that "*.qlr"
// also finds PLAN.QLR copied from elsewhere.
bool matchesPattern(std::string_view name, std::string_view pattern);

// Whether `text` holds "*" or "?".
bool hasWildcards(std::string_view text);

struct FolderListing {
  std::string folder;               // the folder listed, as an absolute path
  std::vector<std::string> files;   // matching files, sorted
  std::vector<std::string> folders; // ".." unless at the root, then subfolders, sorted
};

// Lists `folder` (relative to the current folder) for `pattern`: the files
// that match it and every subfolder, hidden ones (names starting with ".")
// left out. False when the folder cannot be read; `listing` is then untouched.
bool listFolder(const std::string& folder, std::string_view pattern, FolderListing& listing);

// The current folder as an absolute path; empty when it is gone.
std::string currentFolder();
// Makes `folder` the current folder; false when it cannot be entered.
bool changeFolder(const std::string& folder);

enum class PathKind { MISSING, FILE, FOLDER, OTHER };
// What `path` names (symbolic links followed).
PathKind pathKind(const std::string& path);

// `path` made absolute against the current folder, with "." and ".." steps
// resolved; empty when it cannot be (an empty name, no current folder).
std::string absolutePath(const std::string& path);

// The part of `path` after its last "/" (the whole path without one).
std::string fileNamePart(std::string_view path);
// The part of `path` before its last "/" ("/" itself for a name in the root),
// and an empty string without one.
std::string folderPart(std::string_view path);
