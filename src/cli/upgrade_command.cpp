#include <cstdio>

#include "cli/commands.h"
#include "cli/drop_report.h"
#include "cli/loaded_drawing.h"
#include "persist/drawing_file.h"

// The settings are copied as stored, not forced into the editor's range:
// upgrading changes the version and nothing else. Records the reader could not
// use would be lost for good, so that takes --lossy.
int runUpgradeCommand(const CommandArgs& args) {
  bool lossy = false;
  for (size_t i = 2; i < args.size(); ++i) {
    if (args[i] != "--lossy") {
      std::fprintf(stderr, "qlrtool: upgrade: unknown option '%s' (--lossy)\n", args[i].c_str());
      return EXIT_USAGE;
    }
    lossy = true;
  }
  LoadedDrawing drawing(args[0].c_str());
  if (!drawing.ok())
    return EXIT_FAILED;
  const char* out = args[1].c_str();
  printDropped(args[0].c_str(), drawing.dropped());
  if (drawing.dropped().total() > 0 && !lossy) {
    std::fprintf(stderr,
                 "qlrtool: %s not written: it would lose what was dropped (--lossy writes it "
                 "anyway)\n",
                 out);
    return EXIT_FAILED;
  }
  SaveResult saved = writeDrawingFile(out, drawing.preamble().settings, drawing.first());
  printMessages(fileMessages(saved));
  return saved.ok() ? EXIT_SUCCEEDED : EXIT_FAILED;
}
