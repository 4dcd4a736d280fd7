/*
 * Answers the file dialogs' questions about folders and paths through std::filesystem, with errors
 * taken as codes rather than exceptions. listFolder makes the folder absolute and normal, reads it
 * entry by entry, and keeps matching files and all subfolders apart. It sorts both, puts ".."
 * first unless at the root, and writes `listing` only when everything succeeded. The other calls
 * are single queries on the current folder or on a path string.
 */
#include "persist/folder_listing.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

bool matchesPattern(std::string_view name, std::string_view pattern) {
  // Greedy matching with one backtrack point: the last "*" seen.
  size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
      ++p;
      ++n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  // Trailing stars match nothing, so "plan*" takes "plan".
  while (p < pattern.size() && pattern[p] == '*')
    ++p;
  return p == pattern.size();
}

bool hasWildcards(std::string_view text) { return text.find_first_of("*?") != text.npos; }

bool listFolder(const std::string& folder, std::string_view pattern, FolderListing& listing) {
  std::error_code ec;
  fs::path where = fs::absolute(folder.empty() ? fs::path(".") : fs::path(folder), ec);
  if (ec)
    return false;
  where = where.lexically_normal();
  fs::directory_iterator it(where, ec);
  if (ec)
    return false;
  FolderListing found;
  found.folder = where.string();
  // lexically_normal can leave a trailing "/"; the root keeps its one.
  if (found.folder.size() > 1 && found.folder.back() == '/')
    found.folder.pop_back();
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec)
      return false;
    std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.')
      continue;
    std::error_code kindError;
    // An entry whose kind cannot be read counts as a file and is listed if it matches.
    if (it->is_directory(kindError))
      found.folders.push_back(std::move(name));
    else if (matchesPattern(name, pattern))
      found.files.push_back(std::move(name));
  }
  std::sort(found.files.begin(), found.files.end());
  std::sort(found.folders.begin(), found.folders.end());
  if (where != where.root_path())
    found.folders.insert(found.folders.begin(), "..");
  listing = std::move(found);
  return true;
}

std::string currentFolder() {
  std::error_code ec;
  fs::path here = fs::current_path(ec);
  return ec ? std::string() : here.string();
}

bool changeFolder(const std::string& folder) {
  std::error_code ec;
  fs::current_path(folder, ec);
  return !ec;
}

PathKind pathKind(const std::string& path) {
  std::error_code ec;
  fs::file_status status = fs::status(path, ec);
  if (ec || !fs::exists(status))
    return PathKind::MISSING;
  if (fs::is_regular_file(status))
    return PathKind::FILE;
  if (fs::is_directory(status))
    return PathKind::FOLDER;
  return PathKind::OTHER;
}

std::string absolutePath(const std::string& path) {
  if (path.empty())
    return {};
  std::error_code ec;
  fs::path full = fs::absolute(path, ec);
  if (ec)
    return {};
  return full.lexically_normal().string();
}

std::string fileNamePart(std::string_view path) {
  size_t slash = path.rfind('/');
  return std::string(slash == path.npos ? path : path.substr(slash + 1));
}

std::string folderPart(std::string_view path) {
  size_t slash = path.rfind('/');
  if (slash == path.npos)
    return {};
  // "/plan.qlr" gives "/", and "a/b/c" gives "a/b".
  return std::string(slash == 0 ? path.substr(0, 1) : path.substr(0, slash));
}
