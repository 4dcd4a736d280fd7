// A small white raster surface for pixel checks, and a comparison of what the
// renderer draws with what the expected GDI calls draw.
#pragma once

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gdi.h"

class RasterSurface {
public:
  RasterSurface(int width, int height) : dc_(createRasterDC(width, height)) {}
  ~RasterSurface() { DeleteDC(dc_); }
  RasterSurface(const RasterSurface&) = delete;
  RasterSurface& operator=(const RasterSurface&) = delete;

  HDC dc() const { return dc_; }
  std::vector<COLORREF> pixels() const {
    int w = 0, h = 0;
    std::vector<COLORREF> out;
    getDCPixels(dc_, &w, &h, &out);
    return out;
  }
  COLORREF at(int x, int y) const { return GetPixel(dc_, x, y); }

private:
  HDC dc_;
};

// The number of pixels in which two pictures differ.
inline int differingPixels(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b) {
  if (a.size() != b.size())
    return -1;
  int n = 0;
  for (size_t i = 0; i < a.size(); ++i)
    n += a[i] != b[i];
  return n;
}

// Draws `actual` and `expected` on two fresh surfaces of the same size and
// checks that they come out pixel for pixel the same, and not blank.
inline ::testing::AssertionResult drawsLike(const std::function<void(HDC)>& actual,
                                            const std::function<void(HDC)>& expected,
                                            int width = 64, int height = 64) {
  RasterSurface a(width, height), e(width, height);
  actual(a.dc());
  expected(e.dc());
  RasterSurface blank(width, height);
  if (e.pixels() == blank.pixels())
    return ::testing::AssertionFailure() << "the expected picture is blank";
  int diff = differingPixels(a.pixels(), e.pixels());
  if (diff != 0)
    return ::testing::AssertionFailure() << diff << " pixels differ";
  return ::testing::AssertionSuccess();
}
