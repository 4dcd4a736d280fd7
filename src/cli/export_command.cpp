#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/commands.h"
#include "cli/loaded_drawing.h"
#include "persist/drawing_file.h"
#include "persist/file_error.h"
#include "platform/gdi.h"
#include "render/drawing_raster.h"
#include "render/object_renderer.h"
#include "resources/pattern_bitmaps.h"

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
void drawPage(HDC dc, const Document& doc) {
  const DrawingSettings& s = doc.settings;
  PatBlt(dc, 0, 0, s.drawingWidth, s.drawingHeight, WHITENESS);
  drawObjects(dc, doc.drawingHead, Links::NEXT);
}

// A vector page: points for PDF (one drawing unit to the point), pixels for SVG.
bool writeVector(const Document& doc, Format format, const char* path) {
  const DrawingSettings& s = doc.settings;
  HDC dc = format == Format::SVG ? createSvgDC(path, s.drawingWidth, s.drawingHeight)
                                 : createPdfDC(path, s.drawingWidth, s.drawingHeight, 72);
  if (!dc)
    return false;
  drawPage(dc, doc);
  return DeleteDC(dc) != FALSE;
}

bool writeRaster(const Document& doc, const char* path) {
  HDC dc = paintDrawingRaster(doc, DEFAULT_ZOOM_FACTOR, GridDots::HIDDEN);
  bool saved = dc && saveDCAsPngFast(dc, path);
  if (dc)
    DeleteDC(dc);
  return saved;
}

} // namespace

int runExportCommand(const CommandArgs& args) {
  Format format = formatOf(args[1]);
  if (format == Format::UNKNOWN) {
    std::string ext = std::filesystem::path(args[1]).extension().string();
    if (ext.empty())
      std::fprintf(stderr,
                   "qlrtool: export: %s has no extension: OUT must end in .svg, .pdf or .png\n",
                   args[1].c_str());
    else
      std::fprintf(stderr,
                   "qlrtool: export: cannot write '%s' files: OUT must end in .svg, .pdf or .png\n",
                   ext.c_str());
    return EXIT_USAGE;
  }
  LoadedDrawing drawing(args[0].c_str());
  if (!drawing.ok())
    return EXIT_FAILED;
  const char* out = args[1].c_str();
  loadPatternBitmaps();
  bool written = format == Format::PNG ? writeRaster(drawing.document(), out)
                                       : writeVector(drawing.document(), format, out);
  deletePatternBitmaps();
  if (!written) {
    printMessages({formatFileMessage(MSG_CANNOT_WRITE, out)});
    return EXIT_FAILED;
  }
  return EXIT_SUCCEEDED;
}
