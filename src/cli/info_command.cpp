/*
 * Prints a loaded drawing as JSON on stdout, building the whole text in memory first, so a failed
 * write or flush is caught once and reported with a failure status.
 */
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/drawing_json.h"
#include "cli/loaded_drawing.h"

int runInfoCommand(const CommandArgs& args) {
  LoadedDrawing drawing(args[0].c_str());
  if (!drawing.ok())
    return EXIT_FAILED;
  std::string out;
  JsonWriter json(out);
  writeDrawingJson(json, drawing.preamble(), drawing.dropped(), drawing.first());
  if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "qlrtool: cannot write to standard output\n");
    return EXIT_FAILED;
  }
  return EXIT_SUCCEEDED;
}
