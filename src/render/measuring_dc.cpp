/*
 * Uses the window's DC when GetDC yields one, else a memory DC, and frees whichever it took in the
 * matching way.
 */
#include "render/measuring_dc.h"

#include "platform/gdi.h"
#include "platform/window_paint.h"

MeasuringDC::MeasuringDC(HWND window) : window_(window), dc_(window ? GetDC(window) : nullptr) {
  if (!dc_) {
    dc_ = CreateCompatibleDC(nullptr);
    ownsMemoryDC_ = true;
  }
}

MeasuringDC::~MeasuringDC() {
  if (ownsMemoryDC_)
    DeleteDC(dc_);
  else
    ReleaseDC(window_, dc_);
}
