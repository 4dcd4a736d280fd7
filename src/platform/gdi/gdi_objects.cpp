// Pens, brushes, fonts, bitmaps and stock objects; SelectObject and DeleteObject.
#include <cstring>

#include "platform/gdi.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/metafile.h"
#include "platform/gdi/raster_backend.h"

using gdi::liveDC;
using gdi::MetaCall;
using Kind = GdiObject::Kind;

HPEN CreatePen(int style, int width, COLORREF color) {
  // An out-of-range style becomes PS_SOLID rather than failing the call.
  if (style < PS_SOLID || style > PS_INSIDEFRAME)
    style = PS_SOLID;
  auto* o = new GdiObject(Kind::Pen);
  o->pen.lopnStyle = static_cast<UINT>(style);
  // A negative width is clamped to 0; only the x member of lopnWidth carries the width.
  o->pen.lopnWidth = {width < 0 ? 0 : width, 0};
  // The mask keeps only the RGB bytes, e.g. 0x02FF0000 becomes 0xFF0000.
  o->pen.lopnColor = color & 0xFFFFFF;
  return o;
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
  if (!pen)
    return nullptr;
  return CreatePen(static_cast<int>(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor);
}

HBRUSH CreateSolidBrush(COLORREF color) {
  auto* o = new GdiObject(Kind::Brush);
  o->brush = {BS_SOLID, color & 0xFFFFFF, 0};
  return o;
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
  // A hatch index outside the accepted range creates no object.
  if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS)
    return nullptr;
  auto* o = new GdiObject(Kind::Brush);
  o->brush = {BS_HATCHED, color & 0xFFFFFF, static_cast<ULONG_PTR>(hatch)};
  return o;
}

namespace {

// The bitmap's top-left 8x8 pixels as a brush pattern, kept in the bitmap's own
// pattern fields: the renderer makes a brush of the same few bitmaps for every
// patterned object. QImage::cacheKey changes whenever the pixels are written.
void updatePatternOf(GdiObject& bitmap) {
  const QImage& img = bitmap.image;
  // The stored pattern is reused while the pixels are unchanged; CreatePatternBrush rejects null
  // images before this point.
  if (bitmap.patternKey == img.cacheKey())
    return;
  std::array<uint8_t, 8> bits{};
  // A bitmap smaller than 8x8 repeats.
  for (int y = 0; y < 8; ++y) {
    // Taking y modulo the height repeats rows: a 3-row bitmap yields rows 0,1,2,0,1,2,0,1.
    const auto* line = reinterpret_cast<const uint32_t*>(img.constScanLine(y % img.height()));
    for (int x = 0; x < 8; ++x) {
      const uint32_t p = line[x % img.width()];
      // Bit 7 of each row byte is the leftmost pixel; any non-black pixel of a monochrome bitmap
      // sets its bit, and colour bitmaps leave the bits zero and rely on patternColors.
      if (bitmap.monochrome && (p & 0xFFFFFF))
        bits[y] |= static_cast<uint8_t>(0x80 >> x);
      // RGB32 stores pixels as 0xAARRGGBB; the channels are repacked into a COLORREF with RGB.
      bitmap.patternColors[y * 8 + x] = RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
  }
  bitmap.patternBits = bits;
  bitmap.patternMono = bitmap.monochrome;
  bitmap.patternKey = img.cacheKey();
}

} // namespace

HBRUSH CreatePatternBrush(HBITMAP handle) {
  GdiObject* bitmap = gdi::objectOfKind(handle, Kind::Bitmap);
  if (!bitmap || bitmap->image.isNull())
    return nullptr;
  updatePatternOf(*bitmap);
  // The brush holds its own copy of the pattern, so later writes to the bitmap do not change it
  // and the bitmap can be deleted independently.
  auto* o = new GdiObject(Kind::Brush);
  o->brush = {BS_PATTERN, 0, 0};
  o->patternMono = bitmap->patternMono;
  o->patternBits = bitmap->patternBits;
  o->patternColors = bitmap->patternColors;
  return o;
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
  if (!brush)
    return nullptr;
  switch (brush->lbStyle) {
  case BS_SOLID:
    return CreateSolidBrush(brush->lbColor);
  case BS_HOLLOW: {
    auto* o = new GdiObject(Kind::Brush);
    o->brush = {BS_HOLLOW, brush->lbColor & 0xFFFFFF, 0};
    return o;
  }
  case BS_HATCHED:
    return CreateHatchBrush(static_cast<int>(brush->lbHatch), brush->lbColor);
  case BS_PATTERN:
    // For BS_PATTERN, lbHatch carries the bitmap handle.
    return CreatePatternBrush(reinterpret_cast<HBITMAP>(brush->lbHatch));
  default:
    return nullptr;
  }
}

HFONT CreateFontIndirect(const LOGFONT* font) {
  if (!font)
    return nullptr;
  auto* o = new GdiObject(Kind::Font);
  o->font = *font;
  // Forces termination even when the caller filled all LF_FACESIZE bytes.
  o->font.lfFaceName[LF_FACESIZE - 1] = '\0';
  return o;
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                 BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, const char* faceName) {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfWeight = weight;
  lf.lfItalic = italic;
  lf.lfUnderline = underline;
  lf.lfStrikeOut = strikeOut;
  lf.lfCharSet = charSet;
  lf.lfOutPrecision = outPrecision;
  lf.lfClipPrecision = clipPrecision;
  lf.lfQuality = quality;
  lf.lfPitchAndFamily = pitchAndFamily;
  if (faceName)
    std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
  return CreateFontIndirect(&lf);
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  const bool mono = planes == 1 && bitsPerPixel == 1;
  // Only single-plane 1-bit or single-plane 32-bit layouts are accepted.
  if (width <= 0 || height <= 0 || (!mono && !(planes == 1 && bitsPerPixel == 32)))
    return nullptr;
  GdiObject* o = gdi::newBitmap(width, height, mono);
  // With no bits the bitmap stays black; a failed newBitmap also returns null here.
  if (!o || !bits)
    return o;
  const auto* bytes = static_cast<const uint8_t*>(bits);
  if (mono) {
    // Rows are padded to 16-bit words: a width of 20 gives (35/16)*2 = 4 bytes per row.
    const int stride = ((width + 15) / 16) * 2; // scan lines are word aligned
    for (int y = 0; y < height; ++y) {
      auto* line = reinterpret_cast<uint32_t*>(o->image.scanLine(y));
      for (int x = 0; x < width; ++x) {
        // A set bit becomes a white pixel and a clear bit a black one.
        const bool white = bytes[y * stride + x / 8] & (0x80 >> (x % 8));
        line[x] = white ? 0xFFFFFFFFu : 0xFF000000u;
      }
    }
  } else {
    for (int y = 0; y < height; ++y) {
      auto* line = reinterpret_cast<uint32_t*>(o->image.scanLine(y));
      for (int x = 0; x < width; ++x) {
        // 32-bit input rows are packed with no padding, 4 bytes per pixel.
        const uint8_t* p = bytes + (static_cast<size_t>(y) * width + x) * 4; // B, G, R, unused
        line[x] = 0xFF000000u | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
      }
    }
  }
  return o;
}

HBITMAP CreateCompatibleBitmap(HDC handle, int width, int height) {
  DeviceContext* dc = liveDC(handle);
  if (!dc || width <= 0 || height <= 0)
    return nullptr;
  // The bitmap follows the DC backend's monochrome setting; a DC with no backend gets a colour
  // bitmap.
  const bool mono = dc->backend && dc->backend->isMonochrome();
  return gdi::newBitmap(width, height, mono);
}

HGDIOBJ GetStockObject(int index) { return gdi::stockObject(index); }

namespace {

void recordSelection(DeviceContext* dc, const GdiObject& o) {
  if (!dc->recorder)
    return;
  // Every kind other than Pen and Brush is recorded as SelectFont; bitmaps never get here because
  // SelectObject hands them to selectBitmap first.
  MetaCall call = gdi::metaCall(o.kind == Kind::Pen     ? MetaCall::Op::SelectPen
                                : o.kind == Kind::Brush ? MetaCall::Op::SelectBrush
                                                        : MetaCall::Op::SelectFont);
  // All fields are copied whatever the kind, so playback can rebuild the object from the call
  // alone.
  call.pen = o.pen;
  call.brush = o.brush;
  call.patternMono = o.patternMono;
  call.patternBits = o.patternBits;
  call.patternColors = o.patternColors;
  call.font = o.font;
  dc->recorder->add(std::move(call));
}

HGDIOBJ selectBitmap(DeviceContext* dc, GdiObject* bitmap) {
  // Bitmaps can be selected only into memory DCs.
  if (dc->kind != DeviceContext::Kind::Memory) {
    gdi::setLastError("SelectObject: a bitmap needs a memory DC");
    return nullptr;
  }
  // A bitmap can be in at most one DC at a time; selecting it again into the same DC is allowed.
  if (bitmap->selectedInto && bitmap->selectedInto != dc) {
    gdi::setLastError("SelectObject: the bitmap is selected into another DC");
    return nullptr;
  }
  GdiObject* previous = dc->state.bitmap.get();
  // The ownership mark is cleared only when it points at this DC; stock bitmaps are never marked.
  if (previous->selectedInto == dc)
    previous->selectedInto = nullptr;
  dc->state.bitmap = gdi::ObjectRef(bitmap);
  // Stock bitmaps stay unmarked so any number of DCs can share them.
  if (!bitmap->stock)
    bitmap->selectedInto = dc;
  // The backend is treated as a RasterBackend and retargeted to draw into the bitmap's image.
  static_cast<gdi::RasterBackend*>(dc->backend.get())
      ->setTarget(&bitmap->image, bitmap->monochrome);
  return previous;
}

} // namespace

HGDIOBJ SelectObject(HDC handle, HGDIOBJ object) {
  DeviceContext* dc = liveDC(handle);
  if (!dc || !gdi::isLiveObject(object))
    return nullptr;
  gdi::ObjectRef* slot = nullptr;
  switch (object->kind) {
  case Kind::Pen:
    slot = &dc->state.pen;
    break;
  case Kind::Brush:
    slot = &dc->state.brush;
    // Selecting a brush takes a snapshot of the current brush origin.
    dc->state.selectedBrushOrg = dc->state.brushOrg;
    break;
  case Kind::Font:
    slot = &dc->state.font;
    break;
  case Kind::Bitmap:
    return selectBitmap(dc, object);
  }
  // A recording DC both records the selection and selects the object into its own state.
  recordSelection(dc, *object);
  GdiObject* previous = slot->get();
  *slot = gdi::ObjectRef(object);
  return previous;
}

BOOL DeleteObject(HGDIOBJ object) {
  if (!gdi::isLiveObject(object))
    return FALSE;
  // Deleting a stock object reports success but frees nothing.
  if (object->stock)
    return TRUE;
  // references counts saved DC states too, so an object selected only in a SaveDC state still
  // blocks deletion.
  if (object->references > 0 || object->selectedInto) {
    gdi::setLastError("DeleteObject: the object is selected into a DC");
    return FALSE;
  }
  delete object;
  return TRUE;
}

int GetObjectType(HGDIOBJ object) {
  if (!gdi::isLiveObject(object))
    return 0;
  switch (object->kind) {
  case Kind::Pen:
    return OBJ_PEN;
  case Kind::Brush:
    return OBJ_BRUSH;
  case Kind::Font:
    return OBJ_FONT;
  case Kind::Bitmap:
    return OBJ_BITMAP;
  }
  return 0;
}

int GetObject(HGDIOBJ object, int bufferSize, void* buffer) {
  if (!gdi::isLiveObject(object) || !buffer)
    return 0;
  auto copy = [&](const auto& value) {
    const int size = static_cast<int>(sizeof(value));
    // A buffer smaller than the structure gets nothing written, and 0 is returned.
    if (bufferSize < size)
      return 0;
    std::memcpy(buffer, &value, sizeof(value));
    return size;
  };
  switch (object->kind) {
  case Kind::Pen:
    return copy(object->pen);
  case Kind::Brush:
    return copy(object->brush);
  case Kind::Font:
    return copy(object->font);
  case Kind::Bitmap: {
    BITMAP bm;
    bm.bmWidth = object->image.width();
    bm.bmHeight = object->image.height();
    bm.bmBitsPixel = object->monochrome ? 1 : 32;
    // Monochrome rows round up to 16-bit words, so a width of 20 gives 4 bytes; colour rows take 4
    // bytes per pixel.
    bm.bmWidthBytes = object->monochrome ? ((bm.bmWidth + 15) / 16) * 2 : bm.bmWidth * 4;
    return copy(bm);
  }
  }
  return 0;
}
