// The sample drawing painted at 100 % and 400 %, compared with the pictures in
// tests/render/golden/. After a deliberate change of the output, look at the
// new pictures and regenerate them with QUILLORA_UPDATE_GOLDEN=1.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/gdi.h"
#include "render/drawing_raster.h"
#include "resources/pattern_bitmaps.h"
#include "support/sample_drawing.h"

namespace {

namespace fs = std::filesystem;

// The critical chunks of a PNG file (header, palette, image data), which hold
// the picture; ancillary ones such as the resolution are left out. Empty when
// the file is no PNG.
std::string pictureChunks(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (b.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0)
    return {};
  std::string out;
  for (size_t at = 8; at + 12 <= b.size();) {
    size_t length = size_t(uint8_t(b[at])) << 24 | size_t(uint8_t(b[at + 1])) << 16 |
                    size_t(uint8_t(b[at + 2])) << 8 | size_t(uint8_t(b[at + 3]));
    if (at + 12 + length > b.size())
      return {};
    bool critical = b[at + 4] >= 'A' && b[at + 4] <= 'Z';
    if (critical)
      out += b.substr(at + 4, 4 + length);
    at += 12 + length;
  }
  return out;
}

fs::path goldenDir() { return fs::path(QUILLORA_SOURCE_DIR) / "tests/render/golden"; }

class Golden : public ::testing::TestWithParam<int> {
protected:
  void SetUp() override {
    doc.settings.drawingWidth = SAMPLE_WIDTH;
    doc.settings.drawingHeight = SAMPLE_HEIGHT;
    doc.drawingHead = makeSampleDrawing();
    ASSERT_TRUE(loadPatternBitmaps());
  }
  void TearDown() override {
    deletePatternBitmaps();
    freeObjects(doc.drawingHead, Links::NEXT);
  }

  Document doc;
};

// The pictures are compared by their PNG image data: the same pixels through
// the same encoder give the same bytes. A mismatch leaves the new picture in
// the temporary folder to look at.
TEST_P(Golden, SampleDrawingLooksAsBefore) {
  int zoom = GetParam();
  HDC dc = paintDrawingRaster(doc, zoom, GridDots::HIDDEN);
  ASSERT_NE(dc, nullptr);
  std::string name = "sample_" + std::to_string(zoom * 25) + ".png";
  fs::path actual = fs::temp_directory_path() / ("quillora_" + name);
  ASSERT_TRUE(saveDCAsPng(dc, actual.c_str()));
  DeleteDC(dc);

  fs::path golden = goldenDir() / name;
  const char* update = std::getenv("QUILLORA_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    fs::create_directories(golden.parent_path());
    fs::copy_file(actual, golden, fs::copy_options::overwrite_existing);
    GTEST_SKIP() << "wrote " << golden;
  }
  ASSERT_TRUE(fs::exists(golden)) << golden << " is missing; see the comment at the top";
  std::string want = pictureChunks(golden);
  ASSERT_FALSE(want.empty()) << golden << " is no PNG picture";
  EXPECT_TRUE(pictureChunks(actual) == want)
      << name << " differs from the golden picture; the new one is " << actual;
}

INSTANTIATE_TEST_SUITE_P(Zoom, Golden, ::testing::Values(4, 16),
                         [](const auto& info) { return std::to_string(info.param * 25); });

} // namespace
