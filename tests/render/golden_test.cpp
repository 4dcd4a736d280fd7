// The sample drawing painted at 100 % and 400 %, compared with the pictures in
// tests/render/golden/. After a deliberate change of the output, look at the
// new pictures and regenerate them with QUILLORA_UPDATE_GOLDEN=1.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gdi.h"
#include "render/drawing_raster.h"
#include "resources/pattern_bitmaps.h"
#include "sample_drawing.h"
#include "shell/editor_state.h"

namespace {

namespace fs = std::filesystem;

std::vector<char> fileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path goldenDir() {
  const char* source = std::getenv("QUILLORA_SOURCE_DIR");
  return fs::path(source ? source : ".") / "tests/render/golden";
}

class Golden : public ::testing::TestWithParam<int> {
protected:
  void SetUp() override {
    resetEditorState();
    editorState.settings.drawingWidth = SAMPLE_WIDTH;
    editorState.settings.drawingHeight = SAMPLE_HEIGHT;
    editorState.drawingHead = makeSampleDrawing();
    ASSERT_TRUE(loadPatternBitmaps());
  }
  void TearDown() override {
    deletePatternBitmaps();
    freeObjects(editorState.drawingHead, true, false);
    resetEditorState();
  }
};

// The pictures are compared as PNG files: the same pixels through the same
// encoder give the same bytes. A mismatch leaves the new picture beside the
// test binary to look at.
TEST_P(Golden, SampleDrawingLooksAsBefore) {
  int zoom = GetParam();
  HDC dc = paintDrawingRaster(zoom, false);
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
  EXPECT_TRUE(fileBytes(actual) == fileBytes(golden))
      << name << " differs from the golden picture; the new one is " << actual;
}

INSTANTIATE_TEST_SUITE_P(Zoom, Golden, ::testing::Values(4, 16),
                         [](const auto& info) { return std::to_string(info.param * 25); });

} // namespace
