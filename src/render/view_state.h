// The view of the drawing on the canvas: the zoom, the scroll position and the
// canvas size. The editor keeps one for its canvas; pictures of a drawing made
// elsewhere (qlrtool, tests) use views of their own.
#pragma once

#include <cstdint>

// The five zooms, 25 % to 400 %: a drawing unit is zoomFactor / 4 device pixels.
constexpr int16_t ZOOM_FACTORS[] = {1, 2, 4, 8, 16};
constexpr int16_t DEFAULT_ZOOM_FACTOR = 4;

constexpr bool isZoomFactor(int zoom) {
  for (int16_t z : ZOOM_FACTORS)
    if (z == zoom)
      return true;
  return false;
}

// A zoom factor as a percentage.
constexpr int zoomPercent(int zoomFactor) { return zoomFactor * 25; }

// The zoom factor to compute with: a zero or negative one (which the menus never
// set) would divide by zero, and counts as 100 %.
constexpr int usableZoomFactor(int zoomFactor) {
  return zoomFactor > 0 ? zoomFactor : DEFAULT_ZOOM_FACTOR;
}

struct ViewState {
  int16_t zoomFactor = DEFAULT_ZOOM_FACTOR;
  // In device pixels.
  int16_t scrollX = 0;
  int16_t scrollY = 0;
  int16_t canvasWidth = 0;
  int16_t canvasHeight = 0;
};
