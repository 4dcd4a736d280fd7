/*
 * Parses argv into a CommandLine. Options before "--" decide help, version or an error at once,
 * and at most one other argument becomes the drawing's name. usageText and versionText give what
 * help and version print.
 */
#include "shell/command_line.h"

#include <string_view>

#ifndef QUILLORA_VERSION
#define QUILLORA_VERSION "unknown"
#endif

CommandLine parseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  bool optionsEnded = false;
  int names = 0;
  // argv[0] is skipped, and a null entry ends the scan early.
  for (int i = 1; i < argc && argv[i]; ++i) {
    std::string_view arg = argv[i];
    // A lone "-" counts as an option and is refused. With "quillora -- -x.qlr", fileName becomes
    // "-x.qlr".
    if (!optionsEnded && !arg.empty() && arg[0] == '-') {
      if (arg == "--") {
        optionsEnded = true;
      } else if (arg == "--help" || arg == "-h") {
        return {CommandLine::HELP, {}, {}};
      } else if (arg == "--version") {
        return {CommandLine::VERSION, {}, {}};
      } else {
        return {CommandLine::BAD, {}, "unknown option " + std::string(arg)};
      }
      continue;
    }
    // A second name, even after "--", makes the whole line BAD.
    if (++names > 1)
      return {CommandLine::BAD, {}, "only one drawing can be opened"};
    line.fileName = arg;
  }
  return line;
}

std::string usageText() {
  return "Usage: quillora [OPTION]... [--] [FILE]\n"
         "Edit the drawing FILE (a .qlr drawing), or a new drawing without one.\n"
         "\n"
         "  -h, --help     show this help and exit\n"
         "      --version  show the version and exit\n"
         "  --             take what follows as the file name, even if it starts with \"-\"\n";
}

std::string versionText() { return std::string("quillora ") + QUILLORA_VERSION + "\n"; }
