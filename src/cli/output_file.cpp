/*
 * Gives the lowercased extension that chooses an output format, and the stderr message for an
 * unaccepted one, which shows the extension as typed.
 */
#include "cli/output_file.h"

#include <cctype>
#include <cstdio>
#include <filesystem>

std::string lowerExtension(const std::string& path) {
  // The extension keeps its dot, and is empty for a name like "file" or ".png" alone.
  std::string ext = std::filesystem::path(path).extension().string();
  for (char& c : ext)
    c = char(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

void reportUnwritableOutput(const char* command, const std::string& path, const char* accepted) {
  std::string ext = std::filesystem::path(path).extension().string();
  if (ext.empty())
    std::fprintf(stderr, "qlrtool: %s: %s has no extension: OUT must end in %s\n", command,
                 path.c_str(), accepted);
  else
    std::fprintf(stderr, "qlrtool: %s: cannot write '%s' files: OUT must end in %s\n", command,
                 ext.c_str(), accepted);
}
