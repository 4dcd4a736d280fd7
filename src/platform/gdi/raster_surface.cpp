/*
 * Creates GDI device contexts over RGB32 QImages: window DCs whose images come from the callbacks
 * stored by setWindowSurfaces, and memory DCs that own a white image of their own. GetDC asks
 * surfaceOf for a window's image and origin. ReleaseDC deletes the DC and then calls show. Every
 * DC gets its image through rasterSurfaceOf, which the PNG save and load and the pixel readback
 * use.
 */
#include "platform/gdi/raster_surface.h"

#include <QBuffer>
#include <QPainter>
#include <cstdlib>
#include <sys/mman.h>

#include "platform/gdi.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/png_file.h"
#include "platform/gdi/raster_backend.h"
#include "platform/window_paint.h"

namespace {

// A white surface of its own. A large one (a whole drawing rendered at once) lies on
// huge pages where the kernel gives them: painting and encoding touch every row,
// which on 4 KB pages costs a fault per page on first touch and TLB misses after.
std::unique_ptr<QImage> whiteSurface(int width, int height) {
  // 2 MiB huge pages; the size is rounded up to a whole number of them. For example, 1000x1000
  // pixels is 4,000,000 bytes, which becomes 4,194,304.
  constexpr size_t kHugePage = size_t{2} << 20;
  const size_t stride = static_cast<size_t>(width) * 4;
  const size_t bytes = stride * static_cast<size_t>(height);
  std::unique_ptr<QImage> image;
  if (bytes >= kHugePage) {
    const size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    if (void* pixels = std::aligned_alloc(kHugePage, rounded)) {
      madvise(pixels, rounded, MADV_HUGEPAGE); // only a hint: small pages do as well
      image = std::make_unique<QImage>(
          static_cast<uchar*>(pixels), width, height, static_cast<qsizetype>(stride),
          QImage::Format_RGB32, [](void* p) { std::free(p); }, pixels);
      if (image->isNull())
        std::free(pixels);
    }
  }
  // Falls back to an image Qt allocates when the buffer is smaller than a huge page or the aligned
  // allocation failed.
  if (!image || image->isNull())
    image = std::make_unique<QImage>(width, height, QImage::Format_RGB32);
  if (image->isNull())
    return nullptr;
  // Starts white, so untouched pixels of a memory DC read back as white.
  image->fill(0xFFFFFFFFu);
  return image;
}

WindowSurfaces& windowSurfaces() {
  static WindowSurfaces surfaces;
  return surfaces;
}

} // namespace

void setWindowSurfaces(const WindowSurfaces& surfaces) { windowSurfaces() = surfaces; }

HDC GetDC(HWND window) {
  const WindowSurfaces& w = windowSurfaces();
  QPoint origin;
  // Gives a null DC when no surfaceOf callback is set or it finds no image for the window.
  QImage* surface = w.surfaceOf ? w.surfaceOf(window, &origin) : nullptr;
  return surface ? createSurfaceDC(surface, origin) : nullptr;
}

int ReleaseDC(HWND window, HDC dc) {
  if (!dc)
    return 0;
  DeleteDC(dc);
  // show runs after the DC is gone, so the window is presented once drawing through it has ended.
  if (windowSurfaces().show)
    windowSurfaces().show(window);
  return 1;
}

HDC createSurfaceDC(QImage* surface, QPoint origin) {
  // The raster backend draws only on RGB32 images; any other format gives no DC.
  if (!surface || surface->format() != QImage::Format_RGB32)
    return nullptr;
  auto* dc = new DeviceContext(DeviceContext::Kind::Raster);
  dc->backend = std::make_unique<gdi::RasterBackend>(surface, false);
  dc->surfaceOrigin = POINT{origin.x(), origin.y()};
  dc->state.viewportOrg = POINT{-origin.x(), -origin.y()};
  return dc;
}

QImage* rasterSurfaceOf(HDC handle) {
  DeviceContext* dc = gdi::liveDC(handle);
  return dc && dc->backend ? dc->backend->rasterImage() : nullptr;
}

HDC createRasterDC(int width, int height) {
  if (width <= 0 || height <= 0)
    return nullptr;
  std::unique_ptr<QImage> image = whiteSurface(width, height);
  if (!image)
    return nullptr;
  HDC dc = createSurfaceDC(image.get());
  // The DC owns its image, which keeps it alive as long as the backend that points at it.
  dc->ownedSurface = std::move(image);
  dc->reportsScreen = false;
  return dc;
}

bool saveDCAsPng(HDC dc, const char* path) {
  QImage* image = rasterSurfaceOf(dc);
  return image && path && image->save(QString::fromUtf8(path), "PNG");
}

bool saveDCAsPngFast(HDC dc, const char* path) {
  QImage* image = rasterSurfaceOf(dc);
  return image && path && gdi::writePngFile(*image, path);
}

HDC loadPngAsRasterDC(const char* path) {
  QImage image;
  if (!path || !image.load(QString::fromUtf8(path), "PNG"))
    return nullptr;
  HDC dc = createRasterDC(image.width(), image.height());
  if (!dc)
    return nullptr;
  // Drawing the loaded PNG with a painter converts any PNG format to RGB32, and transparent parts
  // keep the white underneath.
  QPainter painter(rasterSurfaceOf(dc)); // onto the white surface
  painter.drawImage(0, 0, image);
  return dc;
}

bool getDCPixels(HDC dc, int* width, int* height, std::vector<COLORREF>* pixels) {
  QImage* image = rasterSurfaceOf(dc);
  if (!image || !width || !height || !pixels)
    return false;
  *width = image->width();
  *height = image->height();
  // Row-major, with pixel (x, y) at index y*width + x.
  pixels->resize(static_cast<size_t>(*width) * *height);
  for (int y = 0; y < *height; ++y) {
    const auto* line = reinterpret_cast<const uint32_t*>(image->constScanLine(y));
    for (int x = 0; x < *width; ++x) {
      // An RGB32 word 0xFF102030 becomes RGB(0x10, 0x20, 0x30); the top byte is dropped.
      const uint32_t p = line[x];
      (*pixels)[static_cast<size_t>(y) * *width + x] =
          RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
  }
  return true;
}
