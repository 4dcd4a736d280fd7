// PDF and SVG documents as DCs, and the pictures a metafile gives as SVG and PNG.
#include <QFile>

#include "platform/gdi.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/font_mapper.h"
#include "platform/gdi/pdf_backend.h"
#include "platform/gdi/png_file.h"
#include "platform/gdi/raster_surface.h"
#include "platform/gdi/svg_backend.h"

namespace {

// Moves the backend into a new document-kind DC, which holds it from then on.
HDC documentDC(std::unique_ptr<gdi::DeviceBackend> backend) {
  auto* dc = new DeviceContext(DeviceContext::Kind::Document);
  dc->backend = std::move(backend);
  dc->reportsScreen = false;
  return dc;
}

// Writes the document to `path` when the DC is deleted; the file is opened now, so
// that an unwritable path fails at once.
std::function<bool(const std::string&)> fileWriter(const char* path, const char* caller) {
  // The QFile sits in a shared_ptr so the returned lambda, copied inside std::function, keeps the
  // one open file alive until it runs.
  auto file = std::make_shared<QFile>(QString::fromUtf8(path));
  // Truncate empties an existing file at once, even if nothing is written later; on failure an
  // empty function is returned, which callers test with !writer.
  if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    gdi::setLastError((std::string(caller) + ": the file cannot be written").c_str());
    return {};
  }
  return [file](const std::string& bytes) {
    // Success needs every byte written and a successful flush; the file is closed either way.
    const bool ok = file->write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                        static_cast<qint64>(bytes.size()) &&
                    file->flush();
    file->close();
    return ok;
  };
}

} // namespace

// Bad arguments return null without setting a last error; only a path that cannot be opened sets
// one.
HDC createPdfDC(const char* path, int widthPt, int heightPt, int dotsPerInch) {
  if (!path || widthPt <= 0 || heightPt <= 0 || dotsPerInch <= 0)
    return nullptr;
  gdi::ensureGuiApplication();
  auto writer = fileWriter(path, "createPdfDC");
  if (!writer)
    return nullptr;
  return documentDC(
      std::make_unique<gdi::PdfBackend>(widthPt, heightPt, dotsPerInch, std::move(writer)));
}

HDC createSvgDC(const char* path, int widthPx, int heightPx) {
  if (!path || widthPx <= 0 || heightPx <= 0)
    return nullptr;
  gdi::ensureGuiApplication();
  auto writer = fileWriter(path, "createSvgDC");
  if (!writer)
    return nullptr;
  return documentDC(std::make_unique<gdi::SvgBackend>(widthPx, heightPx, std::move(writer)));
}

namespace {

// The viewport is the picture; a metafile without a window extent plays 1:1.
void preparePicture(HDC dc, int width, int height) {
  // Equal extents put logical point (50, 20) on pixel (50, 20); a metafile that sets its window
  // extent to twice the picture size, say 400 x 200 for 200 x 100, is drawn at half scale.
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExt(dc, width, height);
  SetViewportExt(dc, width, height);
}

bool playInto(HDC dc, HMETAFILE metaFile, int width, int height) {
  preparePicture(dc, width, height);
  return PlayMetaFile(dc, metaFile) != FALSE;
}

bool svgBytes(HMETAFILE metaFile, int width, int height, QByteArray* out) {
  gdi::ensureGuiApplication();
  // The writer copies the finished SVG text into `out`, so `out` is filled when the backend hands
  // the document over, not during playback.
  HDC dc = documentDC(
      std::make_unique<gdi::SvgBackend>(width, height, [out](const std::string& document) {
        *out = QByteArray(document.data(), static_cast<qsizetype>(document.size()));
        return true;
      }));
  const bool played = playInto(dc, metaFile, width, height);
  // DeleteDC comes first in the && so the DC is deleted even when playback failed.
  return DeleteDC(dc) && played;
}

bool pngBytes(HMETAFILE metaFile, int width, int height, QByteArray* out) {
  HDC dc = createRasterDC(width, height);
  if (!dc)
    return false;
  std::vector<char> bytes;
  // The PNG is encoded from the DC's raster surface before the DC is deleted; `out` is written
  // only when playback and encoding both succeed.
  const bool ok =
      playInto(dc, metaFile, width, height) && gdi::encodePng(*rasterSurfaceOf(dc), &bytes);
  DeleteDC(dc);
  if (ok)
    *out = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
  return ok;
}

bool toFile(const QByteArray& bytes, const char* path) {
  QFile file(QString::fromUtf8(path));
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         file.write(bytes) == bytes.size() && file.flush();
}

bool toVector(const QByteArray& bytes, std::vector<char>* out) {
  out->assign(bytes.begin(), bytes.end());
  return true;
}

bool validPicture(HMETAFILE mf, int width, int height) {
  // Each side must be 1 to 32767 pixels.
  return mf && width > 0 && height > 0 && width <= 32767 && height <= 32767;
}

} // namespace

bool metaFileToSvgBytes(HMETAFILE mf, int width, int height, std::vector<char>* out) {
  QByteArray bytes;
  // The picture goes into the local `bytes` first, so `out` is replaced only when every step
  // succeeds.
  return out && validPicture(mf, width, height) && svgBytes(mf, width, height, &bytes) &&
         toVector(bytes, out);
}

bool metaFileToPngBytes(HMETAFILE mf, int width, int height, std::vector<char>* out) {
  QByteArray bytes;
  return out && validPicture(mf, width, height) && pngBytes(mf, width, height, &bytes) &&
         toVector(bytes, out);
}

bool writeMetaFileSvg(HMETAFILE mf, const char* path, int width, int height) {
  QByteArray bytes;
  // The file is opened only after rendering succeeded, so a bad size or failed playback leaves an
  // existing file at `path` as it was.
  return path && validPicture(mf, width, height) && svgBytes(mf, width, height, &bytes) &&
         toFile(bytes, path);
}

bool writeMetaFilePng(HMETAFILE mf, const char* path, int width, int height) {
  QByteArray bytes;
  return path && validPicture(mf, width, height) && pngBytes(mf, width, height, &bytes) &&
         toFile(bytes, path);
}
