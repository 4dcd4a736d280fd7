// quillora [drawing.qlr]: the drawing editor.
#include <cstdio>

#include "platform/window_system.h"
#include "shell/command_line.h"
#include "shell/program_entry.h"

// Help and version text go to standard output with exit code 0. A bad command line prints its
// error and the usage to standard error and exits with 2.
int main(int argc, char** argv) {
  CommandLine line = parseCommandLine(argc, argv);
  switch (line.action) {
  case CommandLine::HELP:
    std::fputs(usageText().c_str(), stdout);
    return 0;
  case CommandLine::VERSION:
    std::fputs(versionText().c_str(), stdout);
    return 0;
  case CommandLine::BAD:
    std::fprintf(stderr, "quillora: %s\n%s", line.error.c_str(), usageText().c_str());
    return 2;
  case CommandLine::RUN:
    break;
  }
  // The program file name goes on as argv[0], or null when argc is zero.
  return runWindowsProgram(argc > 0 ? argv[0] : nullptr, line.fileName.c_str(), WinMain);
}
