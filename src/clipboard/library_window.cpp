#include "clipboard/library_window.h"

#include <algorithm>

#include "model/object_list.h"
#include "platform/gdi.h"
#include "platform/gdi_raii.h"
#include "platform/user.h"
#include "render/object_renderer.h"

namespace {

// Drawing units left around the object shown (one more on the right and at
// the bottom, where rectangles end short of their edge).
constexpr int kMargin = 20;

// The one library window and what it pages through.
struct Library {
  HWND window = nullptr;
  Document* doc = nullptr;
  int count = 0;    // top-level objects of the library
  int position = 0; // index of doc->libraryCurrent
  int clientWidth = 0, clientHeight = 0;
};
Library library;

LRESULT createLibrary(HWND window, const CREATESTRUCT* create) {
  auto* doc = static_cast<Document*>(create->lpCreateParams);
  if (!doc || !doc->libraryHead || !doc->libraryHead->next || library.window)
    return -1;
  library = {};
  library.window = window;
  library.doc = doc;
  doc->libraryCurrent = doc->libraryHead->next;
  for (const DrawObject* o = doc->libraryCurrent; o; o = o->next)
    ++library.count;
  SetScrollRange(window, SB_VERT, 0, library.count - 1, FALSE);
  SetScrollPos(window, SB_VERT, 0, TRUE);
  return 0;
}

void paintLibrary(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  const DrawObject* shown = library.doc ? library.doc->libraryCurrent : nullptr;
  if (shown && library.clientWidth > 0 && library.clientHeight > 0) {
    // Bounds as stored may be in any order; the object is still shown whole.
    const RECT b = normalRect(shown->bounds);
    SavedDC saved(dc);
    SetMapMode(dc, MM_ISOTROPIC);
    SetWindowExt(dc, b.right - b.left + 2 * kMargin + 1, b.bottom - b.top + 2 * kMargin + 1);
    SetViewportExt(dc, library.clientWidth, library.clientHeight);
    SetWindowOrg(dc, b.left - kMargin, b.top - kMargin);
    drawObject(dc, shown);
  }
  EndPaint(window, &paint);
}

// Line up and down step by one object, a released thumb jumps to its object;
// paging and the thumb while it is dragged do nothing.
void scrollLibrary(HWND window, int code, int thumb) {
  Document* doc = library.doc;
  if (!doc || !doc->libraryCurrent)
    return;
  int step = 0;
  if (code == SB_LINEUP)
    step = -1;
  else if (code == SB_LINEDOWN)
    step = 1;
  else if (code == SB_THUMBPOSITION)
    step = thumb - library.position;
  step = std::clamp(step, -library.position, library.count - 1 - library.position);
  if (step == 0)
    return;
  for (int i = 0; i < step; ++i)
    doc->libraryCurrent = doc->libraryCurrent->next;
  for (int i = 0; i > step; --i)
    doc->libraryCurrent = doc->libraryCurrent->prev;
  library.position += step;
  SetScrollPos(window, SB_VERT, library.position, TRUE);
  InvalidateRect(window, nullptr, TRUE);
}

void destroyLibrary(HWND window) {
  if (window != library.window)
    return; // its creation failed: the list was never its own
  if (Document* doc = library.doc) {
    freeObjects(doc->libraryHead, Links::NEXT);
    doc->libraryHead = doc->libraryCurrent = nullptr;
    doc->libraryOpen = 0;
  }
  library = {};
}

} // namespace

LRESULT CALLBACK LIBWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_CREATE:
    return createLibrary(window, reinterpret_cast<const CREATESTRUCT*>(lParam));
  case WM_SIZE:
    library.clientWidth = LOWORD(static_cast<DWORD>(lParam));
    library.clientHeight = HIWORD(static_cast<DWORD>(lParam));
    return 0;
  case WM_PAINT:
    paintLibrary(window);
    return 0;
  case WM_VSCROLL:
    scrollLibrary(window, GET_WM_SCROLL_CODE(wParam, lParam), GET_WM_SCROLL_POS(wParam, lParam));
    return 0;
  case WM_CLOSE:
    DestroyWindow(window);
    return 0;
  case WM_DESTROY:
    destroyLibrary(window);
    return 0;
  default:
    return DefWindowProc(window, message, wParam, lParam);
  }
}

HWND openLibraryWindow(HWND owner, HINSTANCE instance, Document& doc, DrawObject* list) {
  if (library.window || doc.libraryHead) {
    freeObjects(list, Links::NEXT);
    return nullptr;
  }
  doc.libraryHead = list;
  HWND window = CreateWindow(LIBRARY_WINDOW_CLASS, LIBRARY_WINDOW_CLASS,
                             WS_VISIBLE | WS_OVERLAPPEDWINDOW | WS_VSCROLL, 0, 0, 150, 150, owner,
                             nullptr, instance, &doc);
  if (!window) {
    // A window destroyed while it was being made has freed the list already.
    if (doc.libraryHead == list) {
      freeObjects(list, Links::NEXT);
      doc.libraryHead = doc.libraryCurrent = nullptr;
    }
    return nullptr;
  }
  doc.libraryOpen = 1;
  return window;
}

HWND libraryWindow() { return library.window; }
