/*
 * Checks GDI object handles by their magic word and kind, and builds the shared stock pens,
 * brushes, fonts and 1x1 monochrome bitmap. It also turns a brush object into the DeviceBrush
 * drawing description and creates bitmap objects backed by an RGB32 QImage. The stock table is
 * built lazily by the first call to stockObject or stockMonoBitmap and is never freed. Every stock
 * object has stock set to true so other code can tell it apart. New bitmaps start opaque black.
 */
#include "platform/gdi/gdi_object.h"

#include <cstring>

namespace gdi {

// A handle is live when it is non-null and its magic word still equals kMagic; the GdiObject
// destructor sets magic to 0.
bool isLiveObject(HGDIOBJ handle) { return handle && handle->magic == GdiObject::kMagic; }

// Null for a dead handle or the wrong kind, for example a pen handle requested as Kind::Bitmap.
GdiObject* objectOfKind(HGDIOBJ handle, GdiObject::Kind kind) {
  return isLiveObject(handle) && handle->kind == kind ? handle : nullptr;
}

namespace {

GdiObject* makeStockBrush(UINT style, COLORREF color) {
  auto* o = new GdiObject(GdiObject::Kind::Brush);
  o->stock = true;
  o->brush.lbStyle = style;
  o->brush.lbColor = color;
  return o;
}

GdiObject* makeStockPen(int style, COLORREF color) {
  auto* o = new GdiObject(GdiObject::Kind::Pen);
  o->stock = true;
  o->pen.lopnStyle = style;
  o->pen.lopnColor = color;
  return o;
}

GdiObject* makeStockFont(int height, int weight, BYTE charSet, BYTE pitch, const char* face) {
  auto* o = new GdiObject(GdiObject::Kind::Font);
  o->stock = true;
  o->font.lfHeight = height;
  o->font.lfWeight = weight;
  o->font.lfCharSet = charSet;
  o->font.lfPitchAndFamily = pitch;
  std::strncpy(o->font.lfFaceName, face, LF_FACESIZE - 1);
  return o;
}

// Built once and never freed: handles to them stay valid for the whole run.
struct StockTable {
  // Indexed by the stock-object constants; any slot the constructor does not fill stays null, so
  // stockObject returns null for it.
  GdiObject* objects[17] = {};
  GdiObject* monoBitmap = nullptr;
  StockTable() {
    objects[WHITE_BRUSH] = makeStockBrush(BS_SOLID, RGB(255, 255, 255));
    objects[LTGRAY_BRUSH] = makeStockBrush(BS_SOLID, RGB(192, 192, 192));
    objects[GRAY_BRUSH] = makeStockBrush(BS_SOLID, RGB(128, 128, 128));
    objects[DKGRAY_BRUSH] = makeStockBrush(BS_SOLID, RGB(64, 64, 64));
    objects[BLACK_BRUSH] = makeStockBrush(BS_SOLID, RGB(0, 0, 0));
    objects[NULL_BRUSH] = makeStockBrush(BS_HOLLOW, 0);
    objects[WHITE_PEN] = makeStockPen(PS_SOLID, RGB(255, 255, 255));
    objects[BLACK_PEN] = makeStockPen(PS_SOLID, RGB(0, 0, 0));
    objects[NULL_PEN] = makeStockPen(PS_NULL, 0);
    objects[OEM_FIXED_FONT] = makeStockFont(12, FW_NORMAL, OEM_CHARSET, 1, "Terminal");
    objects[ANSI_FIXED_FONT] = makeStockFont(13, FW_NORMAL, ANSI_CHARSET, 1, "Courier");
    objects[ANSI_VAR_FONT] = makeStockFont(13, FW_NORMAL, ANSI_CHARSET, 2, "MS Sans Serif");
    objects[SYSTEM_FONT] = makeStockFont(16, FW_BOLD, ANSI_CHARSET, 2, "System");
    // The same description as SYSTEM_FONT, but it is a separate object with its own handle.
    objects[DEVICE_DEFAULT_FONT] = makeStockFont(16, FW_BOLD, ANSI_CHARSET, 2, "System");
    objects[SYSTEM_FIXED_FONT] = makeStockFont(16, FW_NORMAL, ANSI_CHARSET, 1, "Fixedsys");
    monoBitmap = newBitmap(1, 1, true);
    monoBitmap->stock = true;
  }
};

StockTable& stockTable() {
  // Heap-allocated and never deleted, so stock handles stay valid even during static destruction;
  // the local static is initialised only once.
  static StockTable* table = new StockTable;
  return *table;
}

} // namespace

GdiObject* stockObject(int index) {
  // The bound matches the 17 slots of the table.
  if (index < 0 || index >= 17)
    return nullptr;
  return stockTable().objects[index];
}

GdiObject* stockMonoBitmap() { return stockTable().monoBitmap; }

DeviceBrush deviceBrushOf(const GdiObject& brush) {
  DeviceBrush b;
  b.style = brush.brush.lbStyle;
  b.color = brush.brush.lbColor;
  b.hatch = static_cast<int>(brush.brush.lbHatch);
  b.monoPattern = brush.patternMono;
  b.bits = brush.patternBits;
  // Points into the brush object's own array, so the DeviceBrush is usable only while that brush
  // lives.
  b.colors = brush.patternColors.data();
  // Any style value above BS_PATTERN is drawn as solid.
  if (b.style > BS_PATTERN)
    b.style = BS_SOLID;
  return b;
}

GdiObject* newBitmap(int width, int height, bool monochrome) {
  auto* o = new GdiObject(GdiObject::Kind::Bitmap);
  o->image = QImage(width, height, QImage::Format_RGB32);
  // QImage is null when the size is invalid or allocation fails, for example a zero width; the
  // half-built object is then deleted and null returned.
  if (o->image.isNull()) {
    delete o;
    return nullptr;
  }
  // In RGB32, 0xFF000000 is opaque black.
  o->image.fill(0xFF000000u);
  o->monochrome = monochrome;
  return o;
}

} // namespace gdi
