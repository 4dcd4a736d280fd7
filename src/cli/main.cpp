// qlrtool: work on drawing files from the command line. Commands are rows of
// the table below; adding one means writing its function and adding its row.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "cli/commands.h"
#include "platform/headless.h"

namespace {

struct Command {
  const char* name;
  const char* operands; // as shown in the usage line
  int operandCount;
  const char* help; // lines after the usage line
  int (*run)(const CommandArgs&);
  int optionWords = 0; // further words the command may take after its operands
};

constexpr Command COMMANDS[] = {
    {"info", "FILE", 1,
     "Print the drawing in FILE as JSON on standard output: its version (\"1.4\" or\n"
     "\"1.3\"), its settings as stored, \"dropped\": how many records the reader\n"
     "had to leave out, by reason (every reason is listed, 0 when none), and its\n"
     "objects with all their fields, groups with their children. An object of a\n"
     "kind this program does not know has its number as \"kind\". Texts and\n"
     "descriptions are decoded from Windows-1252.",
     runInfoCommand},
    {"upgrade", "IN OUT [--lossy]", 2,
     "Write the drawing in IN as a version 1.4 drawing file OUT (IN and OUT may be\n"
     "the same file). The settings are kept as stored; objects keep their fields,\n"
     "texts and points (the last byte of a text or description is always NUL,\n"
     "unused bytes become zeros), and records of kinds this program does not know\n"
     "are copied byte for byte. When the reader had to leave records out (see\n"
     "info's \"dropped\"), they are counted on standard error and OUT is not\n"
     "written, unless --lossy is given. An existing OUT is replaced only once the\n"
     "new file has been written completely.",
     runUpgradeCommand, 1},
    {"render", "FILE OUT.png [--zoom 25|50|100|200|400] [--grid]", 2,
     "Paint the drawing in FILE into the PNG picture OUT.png as the editor's canvas\n"
     "paints it, on white and without selection marks, as large as the drawing at\n"
     "the zoom: --zoom gives the zoom in percent (100 when not given), --grid adds\n"
     "the dotted grid of the drawing's grid settings. OUT must end in .png.",
     runRenderCommand, 3},
    {"export", "FILE OUT.svg|OUT.pdf|OUT.png", 2,
     "Write the drawing in FILE as a picture at 100 %, the page the size of the\n"
     "drawing (one drawing unit to the pixel, to the point in a PDF): vector for\n"
     "SVG and PDF, raster for PNG. The format follows OUT's extension.",
     runExportCommand},
};

void printUsageLines(std::FILE* to) {
  std::fprintf(to, "Usage: qlrtool COMMAND [OPERANDS]\n       qlrtool COMMAND --help\n");
}

void printHelp() {
  printUsageLines(stdout);
  std::printf("\nWork on Quillora drawing files (.qlr).\n\nCommands:\n");
  for (const Command& c : COMMANDS) {
    std::printf("\n  %s %s\n", c.name, c.operands);
    for (std::string_view rest = c.help; !rest.empty();) {
      size_t end = rest.find('\n');
      std::printf("      %.*s\n", static_cast<int>(rest.substr(0, end).size()), rest.data());
      rest = end == std::string_view::npos ? "" : rest.substr(end + 1);
    }
  }
  std::printf("\n  help, --help\n      Show this help.\n"
              "\nExit status: 0 on success; 1 when a file cannot be read or written or is\n"
              "not a drawing, or upgrade would drop records, with the reason on standard\n"
              "error; 2 for a usage error.\n");
}

void printCommandHelp(const Command& c) {
  std::printf("Usage: qlrtool %s %s\n\n%s\n", c.name, c.operands, c.help);
}

int usageError(const char* problem) {
  std::fprintf(stderr, "qlrtool: %s\n", problem);
  printUsageLines(stderr);
  std::fprintf(stderr, "Try 'qlrtool --help'.\n");
  return EXIT_USAGE;
}

// Ends the process once a command has run. The system takes back the memory of a
// process that ends, and freeing the font and glyph caches of a large drawing one
// by one takes a noticeable part of a render; the commands have closed their files.
// Builds with the leak checker end normally, so that it can look.
[[noreturn]] void exitAfterCommand(int status) {
  std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
  std::exit(status);
#else
  std::_Exit(status);
#endif
}

bool isHelpOption(const char* arg) {
  return !std::strcmp(arg, "--help") || !std::strcmp(arg, "-h");
}

} // namespace

int main(int argc, char** argv) {
  useHeadlessGraphics();
  if (argc < 2)
    return usageError("no command given");
  if (isHelpOption(argv[1]) || !std::strcmp(argv[1], "help")) {
    printHelp();
    return EXIT_SUCCEEDED;
  }
  for (const Command& c : COMMANDS) {
    if (std::strcmp(argv[1], c.name) != 0)
      continue;
    if (argc == 3 && isHelpOption(argv[2])) {
      printCommandHelp(c);
      return EXIT_SUCCEEDED;
    }
    if (argc - 2 < c.operandCount || argc - 2 > c.operandCount + c.optionWords)
      return usageError("wrong number of operands");
    exitAfterCommand(c.run(CommandArgs(argv + 2, argv + argc)));
  }
  return usageError("unknown command");
}
