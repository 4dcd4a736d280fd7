#include "cli/commands.h"
#include "cli/loaded_drawing.h"
#include "persist/drawing_file.h"

// The settings are copied as stored, not forced into the editor's range:
// upgrading changes the version and nothing else.
int runUpgradeCommand(const CommandArgs& args) {
  LoadedDrawing drawing(args[0].c_str());
  if (!drawing.ok())
    return EXIT_FAILED;
  SaveResult saved =
      writeDrawingFile(args[1].c_str(), drawing.preamble().settings, drawing.first());
  printMessages(fileMessages(saved));
  return saved.ok() ? EXIT_SUCCEEDED : EXIT_FAILED;
}
