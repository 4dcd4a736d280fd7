#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/shown_drawing.h"
#include "persist/drawing_file.h"
#include "platform/gdi.h"
#include "render/drawing_raster.h"

namespace {

struct RenderOptions {
  int zoomFactor = 4;
  bool grid = false;
};

// The zoom factor of a percentage the View menu offers, or 0.
int zoomFactorOf(const std::string& percent) {
  for (int factor : {1, 2, 4, 8, 16})
    if (percent == std::to_string(factor * 25))
      return factor;
  return 0;
}

bool parseOptions(const CommandArgs& args, RenderOptions& options) {
  for (size_t i = 2; i < args.size(); ++i) {
    if (args[i] == "--grid" && !options.grid) {
      options.grid = true;
    } else if (args[i] == "--zoom" && i + 1 < args.size() && zoomFactorOf(args[i + 1])) {
      options.zoomFactor = zoomFactorOf(args[++i]);
    } else {
      std::fprintf(stderr, "qlrtool: render: bad option '%s' (--zoom 25|50|100|200|400, --grid)\n",
                   args[i].c_str());
      return false;
    }
  }
  return true;
}

} // namespace

int runRenderCommand(const CommandArgs& args) {
  RenderOptions options;
  if (!parseOptions(args, options))
    return EXIT_USAGE;
  ShownDrawing drawing(args[0].c_str());
  if (!drawing.ok())
    return EXIT_FAILED;
  HDC dc = paintDrawingRaster(options.zoomFactor, options.grid);
  bool saved = dc && saveDCAsPngFast(dc, args[1].c_str());
  if (dc)
    DeleteDC(dc);
  if (!saved) {
    reportFileError(nullptr, MSG_CANNOT_WRITE, args[1].c_str());
    return EXIT_FAILED;
  }
  return EXIT_SUCCEEDED;
}
