// Raster surfaces saved as PNG files: read back by the toolkit they give the
// surface's pixels exactly, whatever their size and however well they compress.
#include <QImage>
#include <cstdint>
#include <filesystem>
#include <random>

#include "gdi_test_support.h"
#include "platform/gdi/raster_surface.h"

namespace {

namespace fs = std::filesystem;

class PngFile : public ::testing::Test {
protected:
  void TearDown() override { fs::remove_all(dir_); }
  std::string path(const char* name) const { return (dir_ / name).string(); }

  fs::path dir_ = fs::temp_directory_path() / ("quillora_png_" + std::to_string(::getpid()));
  bool made_ = fs::create_directories(dir_);
};

// Noise (which does not compress and makes the output grow past its first
// guess) over the left half, flat colour and a repeating tile over the right.
void paintContent(QImage& image, unsigned seed) {
  std::mt19937 rng(seed);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<uint32_t*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      line[x] = 0xFF000000u | (x < image.width() / 2        ? rng() & 0xFFFFFFu
                               : ((x / 8 + y / 8) % 2) != 0 ? 0x3366CCu
                                                            : 0xFFFFFFu);
  }
}

TEST_F(PngFile, ReadsBackAsTheSurfacePixels) {
  // One row, odd widths, a few rows of batches, and pictures of several
  // megabytes that are deflated in bands.
  const QSize sizes[] = {{1, 1}, {7, 3}, {33, 100}, {2000, 1500}, {700, 4001}};
  unsigned seed = 1;
  for (QSize size : sizes) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    HDC dc = createRasterDC(size.width(), size.height());
    ASSERT_NE(dc, nullptr);
    QImage& surface = *rasterSurfaceOf(dc);
    paintContent(surface, seed++);
    ASSERT_TRUE(saveDCAsPngFast(dc, path("out.png").c_str()));
    QImage back(QString::fromStdString(path("out.png")), "PNG");
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), surface);
    DeleteDC(dc);
  }
}

TEST_F(PngFile, FailsWhenTheFileCannotBeWrittenWhole) {
  HDC dc = createRasterDC(300, 200);
  EXPECT_FALSE(saveDCAsPngFast(dc, path("no/such/folder/out.png").c_str()));
  EXPECT_FALSE(saveDCAsPngFast(dc, "/dev/full")); // opens, but every write fails
  DeleteDC(dc);
}

} // namespace
