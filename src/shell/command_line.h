// The editor's command line: quillora [--help | --version] [--] [FILE]
// An argument that starts with "-" is an option, never a file name, unless it
// comes after "--".
#pragma once

#include <string>

struct CommandLine {
  enum Action { RUN, HELP, VERSION, BAD } action = RUN;
  std::string fileName; // RUN: the drawing to open; empty for none
  std::string error;    // BAD: what was wrong
};

CommandLine parseCommandLine(int argc, const char* const* argv);

// What --help and --version print.
std::string usageText();
std::string versionText();
