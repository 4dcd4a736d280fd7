/*
 * Writes a loaded drawing as SVG, PDF or PNG. The format is picked from the output's extension
 * before the drawing is read, so a bad extension is a usage error and no file is opened. SVG and
 * PDF draw the object list straight onto a device context the size of the drawing. PNG goes
 * through the same raster painting as render, at the default zoom with the grid hidden. Pattern
 * bitmaps are loaded before painting and deleted afterwards, whether or not the write succeeded.
 */
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/loaded_drawing.h"
#include "cli/output_file.h"
#include "persist/drawing_file.h"
#include "persist/file_error.h"
#include "platform/gdi.h"
#include "render/drawing_raster.h"
#include "render/object_renderer.h"
#include "resources/pattern_bitmaps.h"

namespace {

enum class Format { SVG, PDF, PNG, UNKNOWN };

Format formatOf(const std::string& path) {
  std::string ext = lowerExtension(path);
  return ext == ".svg"   ? Format::SVG
         : ext == ".pdf" ? Format::PDF
         : ext == ".png" ? Format::PNG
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
  // A failure to delete the context counts as a failed write.
  return DeleteDC(dc) != FALSE;
}

bool writeRaster(const Document& doc, const char* path) {
  HDC dc = paintDrawingRaster(doc, DEFAULT_ZOOM_FACTOR, GridDots::HIDDEN);
  // A null context from painting skips the save and reports failure, and the context is deleted
  // only when one was made.
  bool saved = dc && saveDCAsPngFast(dc, path);
  if (dc)
    DeleteDC(dc);
  return saved;
}

} // namespace

int runExportCommand(const CommandArgs& args) {
  Format format = formatOf(args[1]);
  if (format == Format::UNKNOWN) {
    reportUnwritableOutput("export", args[1], ".svg, .pdf or .png");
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
