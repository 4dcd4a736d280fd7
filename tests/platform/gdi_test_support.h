// Small raster DCs for pixel-exact checks of the GDI rules. On failure the surface
// is written as a PNG (named after the test) under $QUILLORA_TEST_OUTPUT or the
// system's temporary directory.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gdi.h"

namespace gditest {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

inline std::filesystem::path failureDir() {
  const char* env = std::getenv("QUILLORA_TEST_OUTPUT");
  std::filesystem::path dir =
      env ? std::filesystem::path(env) : std::filesystem::temp_directory_path() / "quillora-gdi";
  std::filesystem::create_directories(dir);
  return dir;
}

inline void savePngOnFailure(HDC dc) {
  if (!::testing::Test::HasFailure() || !dc)
    return;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  for (char& c : name)
    if (c == '/')
      c = '_';
  const auto path = failureDir() / (name + ".png");
  if (saveDCAsPng(dc, path.string().c_str()))
    std::printf("surface written to %s\n", path.string().c_str());
}

// A white raster DC of the given size.
class RasterTest : public ::testing::Test {
protected:
  explicit RasterTest(int width = 32, int height = 32) : width_(width), height_(height) {
    dc = createRasterDC(width, height);
  }
  ~RasterTest() override {
    savePngOnFailure(dc);
    DeleteDC(dc);
  }

  std::vector<COLORREF> pixels() const {
    int w = 0, h = 0;
    std::vector<COLORREF> out;
    getDCPixels(dc, &w, &h, &out);
    return out;
  }
  COLORREF at(int x, int y) const { return pixels()[static_cast<size_t>(y) * width_ + x]; }

  // The pixels that differ from `background`, as '#' in rows of text.
  std::string picture(COLORREF background = kWhite, int w = -1, int h = -1) const {
    const auto px = pixels();
    std::string out;
    for (int y = 0; y < (h < 0 ? height_ : h); ++y) {
      for (int x = 0; x < (w < 0 ? width_ : w); ++x)
        out += px[static_cast<size_t>(y) * width_ + x] == background ? '.' : '#';
      out += '\n';
    }
    return out;
  }

  // Fills the surface with a pattern of varied colours so inversions are visible.
  void paintNoise() {
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x)
        SetPixel(dc, x, y, RGB((x * 37 + y * 11) & 0xFF, (x * 5 + y * 53) & 0xFF, (x ^ y) * 7));
  }

  HDC dc = nullptr;
  int width_, height_;
};

} // namespace gditest
