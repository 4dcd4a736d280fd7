#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/loaded_drawing.h"
#include "cli/output_file.h"
#include "persist/drawing_file.h"
#include "persist/file_error.h"
#include "platform/gdi.h"
#include "render/drawing_raster.h"
#include "resources/pattern_bitmaps.h"

namespace {

struct RenderOptions {
  int zoomFactor = DEFAULT_ZOOM_FACTOR;
  GridDots grid = GridDots::HIDDEN;
};

// The zoom factor of a percentage the View menu offers, or 0.
int zoomFactorOf(const std::string& percent) {
  for (int factor : ZOOM_FACTORS)
    if (percent == std::to_string(zoomPercent(factor)))
      return factor;
  return 0;
}

constexpr char ZOOM_CHOICES[] = "use 25, 50, 100, 200 or 400";

// Prints what is wrong with the options, naming the word at fault.
bool parseOptions(const CommandArgs& args, RenderOptions& options) {
  for (size_t i = 2; i < args.size(); ++i) {
    if (args[i] == "--grid") {
      if (options.grid == GridDots::SHOWN) {
        std::fprintf(stderr, "qlrtool: render: --grid given twice\n");
        return false;
      }
      options.grid = GridDots::SHOWN;
    } else if (args[i] == "--zoom") {
      if (i + 1 == args.size()) {
        std::fprintf(stderr, "qlrtool: render: --zoom needs a value: %s\n", ZOOM_CHOICES);
        return false;
      }
      options.zoomFactor = zoomFactorOf(args[++i]);
      if (!options.zoomFactor) {
        std::fprintf(stderr, "qlrtool: render: --zoom %s: %s\n", args[i].c_str(), ZOOM_CHOICES);
        return false;
      }
    } else {
      std::fprintf(stderr,
                   "qlrtool: render: unknown option '%s' (--zoom 25|50|100|200|400, --grid)\n",
                   args[i].c_str());
      return false;
    }
  }
  return true;
}

// Whether `path`'s extension is .png, in any case; if not, says what it is.
bool writesPng(const std::string& path) {
  if (lowerExtension(path) == ".png")
    return true;
  reportUnwritableOutput("render", path, ".png");
  return false;
}

} // namespace

int runRenderCommand(const CommandArgs& args) {
  RenderOptions options;
  if (!writesPng(args[1]) || !parseOptions(args, options))
    return EXIT_USAGE;
  // The font configuration loads while the drawing is read and its surface made.
  FontPreload fonts;
  LoadedDrawing drawing(args[0].c_str());
  if (!drawing.ok())
    return EXIT_FAILED;
  loadPatternBitmaps();
  HDC dc = paintDrawingRaster(drawing.document(), options.zoomFactor, options.grid);
  bool saved = dc && saveDCAsPngFast(dc, args[1].c_str());
  if (dc)
    DeleteDC(dc);
  deletePatternBitmaps();
  if (!saved) {
    printMessages({formatFileMessage(MSG_CANNOT_WRITE, args[1].c_str())});
    return EXIT_FAILED;
  }
  return EXIT_SUCCEEDED;
}
