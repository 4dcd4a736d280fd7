#include <cctype>
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/shown_drawing.h"
#include "persist/drawing_file.h"
#include "platform/gdi.h"
#include "render/drawing_raster.h"
#include "render/object_renderer.h"
#include "shell/editor_state.h"

namespace {

enum class Format { SVG, PDF, PNG, UNKNOWN };

Format formatOf(const std::string& path) {
  auto endsWith = [&](const char* ext) {
    std::string e(ext);
    if (path.size() <= e.size())
      return false;
    std::string tail = path.substr(path.size() - e.size());
    for (char& c : tail)
      c = char(std::tolower(static_cast<unsigned char>(c)));
    return tail == e;
  };
  return endsWith(".svg")   ? Format::SVG
         : endsWith(".pdf") ? Format::PDF
         : endsWith(".png") ? Format::PNG
                            : Format::UNKNOWN;
}

// The whole drawing, unculled, one drawing unit to one device unit, on white.
void drawPage(HDC dc) {
  const DrawingSettings& s = editorState.settings;
  PatBlt(dc, 0, 0, s.drawingWidth, s.drawingHeight, WHITENESS);
  drawObjects(nullptr, editorState.drawingHead, true, false, false, dc);
}

// A vector page: points for PDF (one drawing unit to the point), pixels for SVG.
bool writeVector(Format format, const char* path) {
  const DrawingSettings& s = editorState.settings;
  HDC dc = format == Format::SVG ? createSvgDC(path, s.drawingWidth, s.drawingHeight)
                                 : createPdfDC(path, s.drawingWidth, s.drawingHeight, 72);
  if (!dc)
    return false;
  drawPage(dc);
  return DeleteDC(dc) != FALSE;
}

bool writeRaster(const char* path) {
  HDC dc = paintDrawingRaster(4, false);
  bool saved = dc && saveDCAsPngFast(dc, path);
  if (dc)
    DeleteDC(dc);
  return saved;
}

} // namespace

int runExportCommand(const CommandArgs& args) {
  Format format = formatOf(args[1]);
  if (format == Format::UNKNOWN) {
    std::fprintf(stderr, "qlrtool: export: OUT must end in .svg, .pdf or .png\n");
    return EXIT_USAGE;
  }
  ShownDrawing drawing(args[0].c_str());
  if (!drawing.ok())
    return EXIT_FAILED;
  const char* out = args[1].c_str();
  bool written = format == Format::PNG ? writeRaster(out) : writeVector(format, out);
  if (!written) {
    reportFileError(nullptr, MSG_CANNOT_WRITE, out);
    return EXIT_FAILED;
  }
  return EXIT_SUCCEEDED;
}
