// The device context that text measuring uses: the window's own (GetDC), or,
// for a caller without a window (the command-line tool, tests), a context
// compatible with the screen. Both are unmapped (MM_TEXT). Released at the end
// of the scope.
#pragma once

#include "platform/gdi_types.h"

class MeasuringDC {
public:
  explicit MeasuringDC(HWND window);
  ~MeasuringDC();
  MeasuringDC(const MeasuringDC&) = delete;
  MeasuringDC& operator=(const MeasuringDC&) = delete;

  HDC get() const { return dc_; }

private:
  HWND window_;
  HDC dc_;
  bool ownsMemoryDC_ = false;
};
