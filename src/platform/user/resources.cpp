/*
 * Keeps the program's registered resources (dialog templates, bitmaps, cursors, icons, menu
 * builders and accelerator lists) in one process-wide set of maps keyed by upper-cased name, and
 * serves them back through the Win32-style loaders. The register functions fill the maps and
 * replace any earlier entry of the same name. LoadBitmap, LoadMenu, LoadAccelerators and LoadIcon
 * look entries up and return null for a name never registered. An integer ID becomes the text "#"
 * plus its number, so an ID and the same "#number" text reach one entry. The maps own cursor and
 * icon records, and callers get raw pointers into them.
 */
#include "platform/resources.h"

#include <QPixmap>
#include <map>
#include <memory>
#include <string>

#include "platform/gdi.h"
#include "platform/user/accelerator_table.h"
#include "platform/user/cursor_internal.h"
#include "platform/user/names.h"
#include "platform/user/resource_table.h"
#include "platform/user/window_system_internal.h"

namespace user {
namespace {

// Upper-case keys: names compare without regard to case.
std::string key(const char* name) {
  // Null gives the empty key, and an integer ID such as 101 becomes "#101", which has no letters
  // to change.
  std::string k = resourceNameText(name);
  for (char& c : k)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return k;
}

// Pixels are kept as the bytes LoadBitmap hands to CreateBitmap, so every load builds a new bitmap
// from the same buffer.
struct BitmapPixels {
  int width = 0, height = 0;
  std::vector<BYTE> bits; // 32-bit scan lines as CreateBitmap takes them: blue, green, red, 0
};

struct Tables {
  std::map<std::string, DialogTemplate> dialogs;
  std::map<std::string, BitmapPixels> bitmaps;
  // The maps own the records; a handle given out stays valid until the same name is registered
  // again, when reset() deletes the old record.
  std::map<std::string, std::unique_ptr<CursorRecord>> cursors;
  std::map<std::string, std::unique_ptr<CursorRecord>> icons;
  std::map<std::string, HMENU (*)()> menus;
  std::map<std::string, std::vector<ACCEL>> accelerators;
  // One AcceleratorTable per name, built on the first LoadAccelerators, so repeated loads return
  // the same handle.
  std::map<std::string, std::unique_ptr<AcceleratorTable>> loadedAccelerators;
  // Keyed by the integer ID passed to LoadIcon with no instance, not by key(name).
  std::map<uintptr_t, std::unique_ptr<CursorRecord>> systemIcons;
};

// Built on first call, so a registration made at any time, including during other objects' static
// initialisation, finds the maps constructed.
Tables& tables() {
  static Tables t;
  return t;
}

} // namespace

// Null gives "", an integer ID gives "#" and its decimal value (7 becomes "#7"), and a string is
// copied as is.
std::string resourceNameText(const char* name) {
  if (!name)
    return {};
  if (IS_INTRESOURCE(name)) {
    // Appended rather than "#" + ..., which trips GCC 12's -Wrestrict at -O3.
    std::string text = "#";
    text += std::to_string(reinterpret_cast<uintptr_t>(name));
    return text;
  }
  return name;
}

// Returns the owned record as the handle, or null when no cursor has that name.
HCURSOR findCursorResource(const char* name) {
  auto it = tables().cursors.find(key(name));
  return it == tables().cursors.end() ? nullptr : it->second.get();
}

HICON findIconResource(const char* name) {
  auto it = tables().icons.find(key(name));
  return it == tables().icons.end() ? nullptr : it->second.get();
}

// Compares the handle by pointer against every registered cursor and icon; the stock icons made by
// LoadIcon are not searched.
bool isResourceCursor(HCURSOR cursor) {
  for (auto& [name, rec] : tables().cursors)
    if (rec.get() == cursor)
      return true;
  for (auto& [name, rec] : tables().icons)
    if (rec.get() == cursor)
      return true;
  return false;
}

} // namespace user

using namespace user;

// A later registration of the same name assigns into the same map node, so a pointer from
// findDialogResource then sees the new template.
void registerDialogResource(const char* name, DialogTemplate dialog) {
  tables().dialogs[key(name)] = std::move(dialog);
}

// Both planes are required; otherwise nothing is registered and any earlier cursor of that name
// stays. Cursors are 32 by 32 with the given hot spot.
void registerCursorResource(const char* name, int hotX, int hotY, const BYTE* andPlane,
                            const BYTE* xorPlane) {
  if (!andPlane || !xorPlane)
    return;
  tables().cursors[key(name)].reset(
      makeMonochromeCursor(hotX, hotY, 32, 32, andPlane, xorPlane, 4));
}

// Same as a cursor, but with the hot spot given as -1, -1.
void registerIconResource(const char* name, const BYTE* andPlane, const BYTE* xorPlane) {
  if (!andPlane || !xorPlane)
    return;
  tables().icons[key(name)].reset(makeMonochromeCursor(-1, -1, 32, 32, andPlane, xorPlane, 4));
}

// A pixel with any alpha becomes fully opaque and a zero-alpha pixel fully transparent, so
// 0x80FF0000 is stored as 0xFFFF0000. The hot spot is the centre: 48 by 48 gives (24, 24).
void registerIconResourcePixels(const char* name, int width, int height, const uint32_t* argb) {
  if (!argb || width <= 0 || height <= 0)
    return;
  ensureWindowSystem(); // pixmaps need the toolkit
  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint32_t p = argb[static_cast<size_t>(y) * static_cast<size_t>(width) + x];
      image.setPixel(x, y, qAlpha(p) ? (p | 0xFF000000u) : 0u);
    }
  auto* icon = new CursorRecord;
  icon->image = image;
  icon->cursor = QCursor(QPixmap::fromImage(image), width / 2, height / 2);
  icon->owned = true;
  tables().icons[key(name)].reset(icon);
}

void registerBitmapResource(const char* name, int width, int height, const COLORREF* pixels) {
  if (!pixels || width <= 0 || height <= 0)
    return;
  // Each COLORREF is split into blue, green, red and a zero byte, 4 bytes per pixel, so a 2 by 2
  // bitmap holds 16 bytes.
  BitmapPixels bitmap{width, height, {}};
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  bitmap.bits.reserve(count * 4);
  for (size_t i = 0; i < count; ++i)
    bitmap.bits.insert(bitmap.bits.end(), {static_cast<BYTE>(GetBValue(pixels[i])),
                                           static_cast<BYTE>(GetGValue(pixels[i])),
                                           static_cast<BYTE>(GetRValue(pixels[i])), BYTE{0}});
  tables().bitmaps[key(name)] = std::move(bitmap);
}

// The instance is ignored, and an unknown name returns null.
HBITMAP LoadBitmap(HINSTANCE, const char* name) {
  auto it = tables().bitmaps.find(key(name));
  if (it == tables().bitmaps.end())
    return nullptr;
  const BitmapPixels& b = it->second;
  return CreateBitmap(b.width, b.height, 1, 32, b.bits.data());
}

// A null builder is ignored. LoadMenu calls the builder on every load, so each caller gets a menu
// of its own.
void registerMenuResource(const char* name, HMENU (*build)()) {
  if (build)
    tables().menus[key(name)] = build;
}

void registerAcceleratorResource(const char* name, std::vector<ACCEL> entries) {
  // Tables already loaded stay valid for whoever holds them.
  std::string k = key(name);
  // The table held by earlier LoadAccelerators callers is released from the map, not deleted. The
  // entry is then erased, so the next load builds a table from the new entries.
  if (auto it = tables().loadedAccelerators.find(k); it != tables().loadedAccelerators.end())
    (void)it->second.release();
  tables().loadedAccelerators.erase(k);
  tables().accelerators[k] = std::move(entries);
}

const DialogTemplate* findDialogResource(const char* name) {
  auto it = tables().dialogs.find(key(name));
  return it == tables().dialogs.end() ? nullptr : &it->second;
}

HMENU LoadMenu(HINSTANCE, const char* name) {
  auto it = tables().menus.find(key(name));
  return it == tables().menus.end() ? nullptr : it->second();
}

HACCEL LoadAccelerators(HINSTANCE, const char* name) {
  std::string k = key(name);
  auto it = tables().accelerators.find(k);
  if (it == tables().accelerators.end())
    return nullptr;
  // operator[] makes an empty slot on the first load of a name; the table is built only while that
  // slot is empty.
  auto& loaded = tables().loadedAccelerators[k];
  if (!loaded)
    loaded.reset(new AcceleratorTable{it->second});
  return loaded.get();
}

HICON LoadIcon(HINSTANCE instance, const char* name) {
  // With no instance and an integer ID, the call asks for a stock icon. Each ID gets a blank,
  // fully transparent 32 by 32 record, made on first use and returned again later. Every other
  // call looks among the registered icons.
  if (!instance && IS_INTRESOURCE(name)) {
    auto& slot = tables().systemIcons[reinterpret_cast<uintptr_t>(name)];
    if (!slot) {
      slot = std::make_unique<CursorRecord>();
      slot->image = QImage(32, 32, QImage::Format_ARGB32);
      slot->image.fill(Qt::transparent);
    }
    return slot.get();
  }
  return findIconResource(name);
}
