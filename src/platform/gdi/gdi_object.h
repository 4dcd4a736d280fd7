// The objects behind HPEN, HBRUSH, HFONT and HBITMAP, and the reference a DC keeps to
// the objects selected into it (which keeps DeleteObject from freeing them).
#pragma once

#include <QImage>
#include <array>
#include <utility>

#include "platform/gdi/draw_style.h"
#include "platform/gdi_types.h"

struct GdiObject {
  enum class Kind { Pen, Brush, Font, Bitmap };
  static constexpr uint32_t kMagic = 0x47444F42;
  explicit GdiObject(Kind k) : kind(k) {}
  ~GdiObject() { magic = 0; }
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;

  uint32_t magic = kMagic;
  Kind kind;
  bool stock = false;
  int references = 0; // DC states (current and saved) that select it

  LOGPEN pen;
  LOGBRUSH brush;
  bool patternMono = true;
  std::array<uint8_t, 8> patternBits{};
  std::array<COLORREF, 64> patternColors{};
  LOGFONT font;
  // Bitmaps: RGB32 pixels; a monochrome bitmap holds only black and white.
  QImage image;
  bool monochrome = false;
  // Bitmaps: the image's cacheKey when the pattern fields above were taken from
  // it for CreatePatternBrush (0, a null image's key, until then).
  qint64 patternKey = 0;
  DeviceContext* selectedInto = nullptr;
};

namespace gdi {

// Checked conversion of a handle; null when it is not of that kind.
GdiObject* objectOfKind(HGDIOBJ handle, GdiObject::Kind kind);
bool isLiveObject(HGDIOBJ handle);

// A counted reference from a DC state to a selected object.
class ObjectRef {
public:
  ObjectRef() = default;
  explicit ObjectRef(GdiObject* o) : object_(o) {
    if (object_)
      ++object_->references;
  }
  ObjectRef(const ObjectRef& other) : ObjectRef(other.object_) {}
  ObjectRef& operator=(const ObjectRef& other) {
    ObjectRef copy(other);
    std::swap(object_, copy.object_);
    return *this;
  }
  ~ObjectRef() {
    if (object_)
      --object_->references;
  }
  GdiObject* get() const { return object_; }
  GdiObject* operator->() const { return object_; }

private:
  GdiObject* object_ = nullptr;
};

// Stock objects live as long as the program.
GdiObject* stockObject(int index);
GdiObject* stockMonoBitmap();

// The drawing description of a pen or brush object.
DeviceBrush deviceBrushOf(const GdiObject& brush);

// A new bitmap object (owned by the caller through its handle).
GdiObject* newBitmap(int width, int height, bool monochrome);

} // namespace gdi
