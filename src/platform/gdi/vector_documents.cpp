// PDF and SVG documents as DCs, and the pictures a metafile gives as SVG and PNG.
#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "platform/gdi.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/font_mapper.h"
#include "platform/gdi/painter_backend.h"
#include "platform/gdi/png_file.h"
#include "platform/gdi/raster_surface.h"

namespace {

HDC painterDC(std::unique_ptr<QPainter> painter, int width, int height, int dpi,
              std::function<bool()> finisher) {
  auto* dc = new DeviceContext(DeviceContext::Kind::Painter);
  dc->backend = std::make_unique<gdi::PainterBackend>(std::move(painter), nullptr, width, height,
                                                      dpi, std::move(finisher));
  dc->reportsScreen = false;
  return dc;
}

// An SVG DC writing into `device` (a file or a buffer), which the finisher releases.
HDC svgDC(std::unique_ptr<QIODevice> device, int width, int height,
          std::function<bool()> afterwards) {
  auto generator = std::make_shared<QSvgGenerator>();
  generator->setOutputDevice(device.get());
  generator->setSize(QSize(width, height));
  generator->setViewBox(QRect(0, 0, width, height));
  generator->setResolution(96);
  generator->setTitle(QStringLiteral("Quillora picture"));
  auto painter = std::make_unique<QPainter>();
  if (!painter->begin(generator.get()))
    return nullptr;
  std::shared_ptr<QIODevice> keep(std::move(device));
  return painterDC(std::move(painter), width, height, 96, [generator, keep, afterwards] {
    keep->close();
    return afterwards ? afterwards() : true;
  });
}

} // namespace

HDC createPdfDC(const char* path, int widthPt, int heightPt, int dotsPerInch) {
  if (!path || widthPt <= 0 || heightPt <= 0 || dotsPerInch <= 0)
    return nullptr;
  gdi::ensureGuiApplication();
  auto writer = std::make_shared<QPdfWriter>(QString::fromUtf8(path));
  writer->setResolution(dotsPerInch);
  writer->setPageSize(QPageSize(QSizeF(widthPt, heightPt), QPageSize::Point));
  writer->setPageMargins(QMarginsF(0, 0, 0, 0));
  writer->setCreator(QStringLiteral("Quillora"));
  auto painter = std::make_unique<QPainter>();
  if (!painter->begin(writer.get())) {
    gdi::setLastError("createPdfDC: the file cannot be written");
    return nullptr;
  }
  const int width = widthPt * dotsPerInch / 72, height = heightPt * dotsPerInch / 72;
  const std::string file(path);
  return painterDC(std::move(painter), width, height, dotsPerInch,
                   [writer, file] { return QFile::exists(QString::fromStdString(file)); });
}

HDC createSvgDC(const char* path, int widthPx, int heightPx) {
  if (!path || widthPx <= 0 || heightPx <= 0)
    return nullptr;
  gdi::ensureGuiApplication();
  auto file = std::make_unique<QFile>(QString::fromUtf8(path));
  if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    gdi::setLastError("createSvgDC: the file cannot be written");
    return nullptr;
  }
  return svgDC(std::move(file), widthPx, heightPx, {});
}

namespace {

// The viewport is the picture; a metafile without a window extent plays 1:1.
void preparePicture(HDC dc, int width, int height) {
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
  auto buffer = std::make_unique<QBuffer>(out);
  buffer->open(QIODevice::WriteOnly);
  HDC dc = svgDC(std::move(buffer), width, height, {});
  if (!dc)
    return false;
  const bool played = playInto(dc, metaFile, width, height);
  return DeleteDC(dc) && played;
}

bool pngBytes(HMETAFILE metaFile, int width, int height, QByteArray* out) {
  HDC dc = createRasterDC(width, height);
  if (!dc)
    return false;
  std::vector<char> bytes;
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
  return mf && width > 0 && height > 0 && width <= 32767 && height <= 32767;
}

} // namespace

bool metaFileToSvgBytes(HMETAFILE mf, int width, int height, std::vector<char>* out) {
  QByteArray bytes;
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
  return path && validPicture(mf, width, height) && svgBytes(mf, width, height, &bytes) &&
         toFile(bytes, path);
}

bool writeMetaFilePng(HMETAFILE mf, const char* path, int width, int height) {
  QByteArray bytes;
  return path && validPicture(mf, width, height) && pngBytes(mf, width, height, &bytes) &&
         toFile(bytes, path);
}
