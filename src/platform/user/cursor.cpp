/*
 * Keeps one process-wide cursor state (the chosen cursor, a show counter and the window under the
 * mouse) and pushes it to that window's client widget whenever one of them changes. Predefined
 * cursors come from numeric ids mapped to toolkit shapes; each is made once and cached. Program
 * cursors are built from monochrome AND/XOR planes. announceCursorWindow moves the shown cursor to
 * the new window before sending WM_SETCURSOR, so a SetCursor made while handling it lands on that
 * window. A negative count or a null cursor shows a blank cursor.
 */
#include <QBitmap>
#include <QGuiApplication>
#include <QPainter>
#include <QWidget>
#include <map>
#include <memory>

#include "platform/message_queue.h"
#include "platform/user/client_widget.h"
#include "platform/user/cursor_internal.h"
#include "platform/user/mouse_input.h"
#include "platform/user/resource_table.h"
#include "platform/user/window_registry.h"
#include "platform/window.h"

namespace user {
namespace {

struct CursorState {
  HCURSOR current = nullptr;
  // Starts at 0. ShowCursor adds or takes one, and the cursor shows only while the count is zero
  // or above.
  int showCount = 0;
  HWND window = nullptr; // the window whose client area shows the cursor
  // Cursors for predefined ids are owned here for the life of the process, so LoadCursor hands out
  // the same handle for the same id.
  std::map<uintptr_t, std::unique_ptr<CursorRecord>> system;
};

CursorState& state() {
  static CursorState s;
  return s;
}

Qt::CursorShape shapeOf(uintptr_t id) {
  switch (id) {
  case 32513:
    return Qt::IBeamCursor;
  case 32514:
    return Qt::WaitCursor;
  case 32515:
    return Qt::CrossCursor;
  case 32516:
    return Qt::UpArrowCursor;
  case 32640:
    return Qt::SizeAllCursor;
  case 32642:
    return Qt::SizeFDiagCursor;
  case 32643:
    return Qt::SizeBDiagCursor;
  case 32644:
    return Qt::SizeHorCursor;
  case 32645:
    return Qt::SizeVerCursor;
  default:
    return Qt::ArrowCursor;
  }
}

bool bitAt(const BYTE* plane, int bytesPerRow, int x, int y) {
  // Rows lie bytesPerRow bytes apart and the leftmost pixel is the most significant bit: x = 10
  // reads byte 1 with mask 0x20.
  return plane[y * bytesPerRow + x / 8] & (0x80 >> (x % 8));
}

// Shows the current cursor over the window that has the mouse.
void apply() {
  CursorState& s = state();
  WindowRecord* rec = live(s.window);
  if (!rec || !rec->client)
    return;
  if (s.showCount < 0 || !s.current)
    rec->client->setCursor(Qt::BlankCursor);
  else
    rec->client->setCursor(s.current->cursor);
}

} // namespace

CursorRecord* makeMonochromeCursor(int hotX, int hotY, int width, int height, const BYTE* andPlane,
                                   const BYTE* xorPlane, int bytesPerRow) {
  // Windows AND/XOR to the toolkit's bitmap/mask: black (0,0) is bitmap 1 mask 1, white
  // (0,1) bitmap 0 mask 1, transparent (1,0) bitmap 0 mask 0, inverted (1,1) bitmap 1
  // mask 0.
  QImage bits(width, height, QImage::Format_Mono), mask(width, height, QImage::Format_Mono);
  for (QImage* plane : {&bits, &mask}) { // index 1 is color1, the set bit of a bitmap
    plane->setColor(0, qRgb(255, 255, 255));
    plane->setColor(1, qRgb(0, 0, 0));
  }
  QImage picture(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      bool a = bitAt(andPlane, bytesPerRow, x, y), xo = bitAt(xorPlane, bytesPerRow, x, y);
      bits.setPixel(x, y, a == xo ? 1 : 0);
      mask.setPixel(x, y, a ? 0 : 1);
      // The picture for static icon controls is opaque black or white, fully transparent where
      // only the AND bit is set, and mid-gray for inverted pixels.
      picture.setPixel(x, y,
                       a ? (xo ? 0xFF808080u : 0x00000000u) : (xo ? 0xFFFFFFFFu : 0xFF000000u));
    }
  auto* rec = new CursorRecord;
  rec->cursor = QCursor(QBitmap::fromImage(bits), QBitmap::fromImage(mask),
                        hotX < 0 ? width / 2 : hotX, hotX < 0 ? height / 2 : hotY);
  rec->image = picture;
  rec->owned = true;
  return rec;
}

void announceCursorWindow(HWND window, UINT message) {
  CursorState& s = state();
  if (s.window != window) {
    s.window = window;
    apply();
  }
  // WM_SETCURSOR goes out even when the window is unchanged. lParam carries HTCLIENT and the mouse
  // message that caused it.
  SendMessage(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window),
              MAKELPARAM(HTCLIENT, message));
}

} // namespace user

using namespace user;

HCURSOR LoadCursor(HINSTANCE instance, const char* name) {
  if (!instance && IS_INTRESOURCE(name)) {
    uintptr_t id = reinterpret_cast<uintptr_t>(name);
    // operator[] inserts an empty slot on first use, which is then filled. Only a null instance
    // with an integer name uses this cache; everything else is looked up among the resources.
    auto& slot = state().system[id];
    if (!slot) {
      slot = std::make_unique<CursorRecord>();
      slot->cursor = QCursor(shapeOf(id));
    }
    return slot.get();
  }
  return findCursorResource(name);
}

HCURSOR CreateCursor(HINSTANCE, int xHotSpot, int yHotSpot, int width, int height,
                     const void* andPlane, const void* xorPlane) {
  if (width <= 0 || height <= 0 || !andPlane || !xorPlane)
    return nullptr;
  // Rows are padded to 16-bit units: a width of 20 gives (35 / 16) * 2 = 4 bytes per row.
  int bytesPerRow = (width + 15) / 16 * 2;
  // Negative hot spots are clamped to 0, so CreateCursor never selects the icon mode that
  // makeMonochromeCursor uses for hotX < 0.
  return makeMonochromeCursor(std::max(0, xHotSpot), std::max(0, yHotSpot), width, height,
                              static_cast<const BYTE*>(andPlane),
                              static_cast<const BYTE*>(xorPlane), bytesPerRow);
}

BOOL DestroyCursor(HCURSOR cursor) {
  // Shared predefined cursors and resource cursors are refused. Only owned cursors made by
  // CreateCursor are deleted.
  if (!cursor || !cursor->owned || isResourceCursor(cursor))
    return FALSE;
  // The current cursor is cleared first so the state never points at the deleted record. The
  // window then shows a blank cursor.
  if (state().current == cursor)
    SetCursor(nullptr);
  delete cursor;
  return TRUE;
}

HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR previous = std::exchange(state().current, cursor);
  // Setting the same cursor again leaves the widget untouched.
  if (previous != cursor)
    apply();
  return previous;
}

HCURSOR GetCursor() { return state().current; }

int ShowCursor(BOOL show) {
  // The count has no bounds: from 0, two hides give -2, and one show then gives -1, which is still
  // hidden.
  int count = state().showCount += show ? 1 : -1;
  apply();
  return count;
}

void GetCursorPos(POINT* point) {
  if (!point)
    return;
  QPoint p = lastMousePosition();
  *point = POINT{p.x(), p.y()};
}
