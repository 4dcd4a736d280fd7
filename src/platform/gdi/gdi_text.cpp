// TextOut, text extents and metrics through the realised font of the DC.
#include <cmath>
#include <cstring>
#include <numbers>
#include <string_view>

#include "platform/gdi.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/font_mapper.h"
#include "platform/gdi/metafile.h"

using gdi::liveDC;

namespace {

// Raster devices draw text without anti-aliasing, as the platform did.
const gdi::RealizedFont& fontOf(const DeviceContext& dc) {
  const LOGFONT& lf = dc.state.font->font;
  const bool raster = dc.backend && dc.backend->rasterImage();
  // Recording DCs use lfHeight unmapped; other DCs convert it through their mapping to device
  // units.
  const int height = dc.recorder ? lf.lfHeight : gdi::deviceHeight(dc.state, lf.lfHeight);
  // The third argument asks for anti-aliasing on every backend that is not a raster image.
  return gdi::realizeFont(lf, height, !raster);
}

double escapementDegrees(const DeviceContext& dc) {
  // lfEscapement is in tenths of a degree: 900 gives 90.0.
  return dc.state.font->font.lfEscapement / 10.0;
}

// The decoded string and its advance, remembered by the font.
gdi::CachedText& cachedText(const gdi::RealizedFont& font, const char* text, int length) {
  // Null text is read as an empty string, which TextOut and GetTextExtentPoint allow only with
  // length 0.
  return font.texts.lookup(std::string_view(text ? text : "", static_cast<size_t>(length)), font);
}

} // namespace

BOOL TextOut(HDC handle, int x, int y, const char* text, int length) {
  DeviceContext* dc = liveDC(handle);
  if (!dc || length < 0 || (length > 0 && !text))
    return FALSE;
  // A recording DC stores the logical coordinates and text unchanged and realises no font.
  if (dc->recorder) {
    gdi::MetaCall call = gdi::metaCall(gdi::MetaCall::Op::TextOut, {x, y});
    call.text.assign(text ? text : "", static_cast<size_t>(length));
    dc->recorder->add(std::move(call));
    return TRUE;
  }
  if (!dc->backend)
    return FALSE;
  const UINT align = dc->state.textAlign;
  // With TA_UPDATECP the given x and y are ignored and the current position is used, then advanced
  // after drawing.
  if (align & TA_UPDATECP) {
    x = dc->state.position.x;
    y = dc->state.position.y;
  }
  const gdi::RealizedFont& font = fontOf(*dc);
  gdi::CachedText& cached = cachedText(font, text, length);
  gdi::TextRun run;
  run.text = cached.text;
  run.cached = &cached;
  run.font = font.font;
  run.ascent = font.ascent;
  run.descent = font.descent;
  run.width = cached.width;
  run.angleDegrees = escapementDegrees(*dc);
  run.antialias = !dc->backend->rasterImage();
  // The reference point within the unrotated cell, by the alignment flags.
  double dx = 0, dy = 0;
  // The centre value is compared with its full mask before the TA_RIGHT bit is tested, so only the
  // complete centre value counts as centred.
  if ((align & TA_CENTER) == TA_CENTER)
    dx = -run.width / 2.0;
  else if (align & TA_RIGHT)
    dx = -run.width;
  // The baseline is matched with its full mask, like centre; dy moves the cell's top up by the
  // ascent so that the baseline falls on y.
  if ((align & TA_BASELINE) == TA_BASELINE)
    dy = -run.ascent;
  else if (align & TA_BOTTOM)
    dy = -(run.ascent + run.descent);
  // The alignment offset is rotated with y pointing down: a right-aligned run 40 wide at 90
  // degrees has dx = -40, giving an offset of (0, +40).
  const double a = run.angleDegrees * std::numbers::pi / 180.0;
  const POINT origin = gdi::toDevice(dc->state, x, y);
  run.origin = {origin.x + static_cast<int>(std::lround(dx * std::cos(a) + dy * std::sin(a))),
                origin.y + static_cast<int>(std::lround(-dx * std::sin(a) + dy * std::cos(a)))};
  dc->backend->text(run, gdi::drawStyleOf(*dc));
  if (align & TA_UPDATECP)
    dc->state.position.x += gdi::logicalFromDeviceX(dc->state, run.width);
  return TRUE;
}

BOOL GetTextExtentPoint(HDC handle, const char* text, int length, SIZE* size) {
  DeviceContext* dc = liveDC(handle);
  if (!dc || !size || length < 0 || (length > 0 && !text))
    return FALSE;
  const gdi::RealizedFont& font = fontOf(*dc);
  double w = cachedText(font, text, length).width;
  double h = font.ascent + font.descent;
  // Stroke faces with a non-zero escapement report the rotated box: w=100 and h=20 at 90 degrees
  // become 20 by 100.
  if (font.vectorFace && dc->state.font->font.lfEscapement % 3600 != 0) {
    // The stroke faces measure the rotated string's bounding box.
    const double a = escapementDegrees(*dc) * std::numbers::pi / 180.0;
    const double c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
    const double rw = w * c + h * s, rh = w * s + h * c;
    w = rw;
    h = rh;
  }
  const int dw = static_cast<int>(std::lround(w)), dh = static_cast<int>(std::lround(h));
  // Recording DCs return the device-sized values unconverted.
  if (dc->recorder) {
    *size = {dw, dh};
  } else {
    size->cx = gdi::logicalFromDeviceX(dc->state, dw);
    size->cy = gdi::logicalFromDeviceY(dc->state, dh);
  }
  return TRUE;
}

DWORD GetTextExtent(HDC dc, const char* text, int length) {
  SIZE size;
  if (!GetTextExtentPoint(dc, text, length, &size))
    return 0;
  // MAKELONG puts the width in the low word and the height in the high word.
  return MAKELONG(size.cx, size.cy);
}

BOOL GetTextMetrics(HDC handle, TEXTMETRIC* tm) {
  DeviceContext* dc = liveDC(handle);
  if (!dc || !tm)
    return FALSE;
  const gdi::RealizedFont& f = fontOf(*dc);
  const LOGFONT& lf = dc->state.font->font;
  // Both helpers pass values through unchanged for recording DCs.
  auto ly = [&](int v) { return dc->recorder ? v : gdi::logicalFromDeviceY(dc->state, v); };
  auto lx = [&](int v) { return dc->recorder ? v : gdi::logicalFromDeviceX(dc->state, v); };
  *tm = TEXTMETRIC{};
  tm->tmAscent = ly(f.ascent);
  tm->tmDescent = ly(f.descent);
  tm->tmHeight = ly(f.ascent + f.descent);
  tm->tmInternalLeading = ly(f.internalLeading);
  tm->tmExternalLeading = ly(f.externalLeading);
  tm->tmAveCharWidth = lx(f.aveCharWidth);
  tm->tmMaxCharWidth = lx(f.maxCharWidth);
  // A weight of 0 or less is reported as FW_NORMAL.
  tm->tmWeight = lf.lfWeight > 0 ? lf.lfWeight : FW_NORMAL;
  tm->tmItalic = lf.lfItalic;
  tm->tmUnderlined = lf.lfUnderline;
  tm->tmStruckOut = lf.lfStrikeOut;
  tm->tmFirstChar = 0x20;
  tm->tmLastChar = 0xFF;
  tm->tmDefaultChar = 0x80;
  tm->tmBreakChar = 0x20;
  // The low bit set means variable pitch (sic); 0x04 marks TrueType.
  tm->tmPitchAndFamily = static_cast<BYTE>((lf.lfPitchAndFamily & 0xF0) | (f.fixedPitch ? 0 : 1) |
                                           (f.trueType ? 0x04 : 0));
  tm->tmCharSet = lf.lfCharSet;
  tm->tmDigitizedAspectX = tm->tmDigitizedAspectY = 96;
  return TRUE;
}

int GetTextFace(HDC handle, int bufferSize, char* faceName) {
  DeviceContext* dc = liveDC(handle);
  if (!dc || !faceName || bufferSize <= 0)
    return 0;
  const char* face = dc->state.font->font.lfFaceName;
  // At most bufferSize-1 characters are copied and the count excludes the terminator; a bufferSize
  // of 1 yields an empty string and 0.
  const size_t n = std::min(strnlen(face, LF_FACESIZE), static_cast<size_t>(bufferSize - 1));
  std::memcpy(faceName, face, n);
  faceName[n] = '\0';
  return static_cast<int>(n);
}
