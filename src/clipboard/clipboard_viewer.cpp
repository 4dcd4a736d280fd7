/*
 * Runs a single clipboard viewer window, whose handle is kept at file level. It lists the
 * clipboard's formats by display name, then the clipboard's text split into lines, then the
 * metafile picture fitted into the space below. The change handler only invalidates the window, so
 * all reading happens at paint time, and each helper opens and closes the clipboard on its own.
 * Destroying the window drops the handler and the handle, so the next show creates a new one.
 */
#include "clipboard/clipboard_viewer.h"

#include <algorithm>
#include <cstring>

#include "platform/clipboard.h"
#include "platform/gdi.h"
#include "platform/user.h"

namespace {

constexpr const char* kViewerClass = "QUILCLIP";
constexpr int kMargin = 8;
constexpr int kLineHeight = 16;
constexpr size_t kMaxTextShown = 4000; // a long text is shown cut

HWND viewer = nullptr;

void clipboardChanged() {
  if (viewer)
    InvalidateRect(viewer, nullptr, TRUE);
}

std::string clipboardText() {
  if (!IsClipboardFormatAvailable(CF_TEXT) || !OpenClipboard(viewer))
    return {};
  std::string text;
  if (auto* block = static_cast<HGLOBAL>(GetClipboardData(CF_TEXT))) {
    const auto* bytes = static_cast<const char*>(GlobalLock(block));
    // strnlen stops at the first NUL or at the cap, so text without a terminator is still read
    // only within the block.
    text.assign(bytes, strnlen(bytes, std::min<size_t>(GlobalSize(block), kMaxTextShown)));
    GlobalUnlock(block);
  }
  CloseClipboard();
  return text;
}

// The picture fitted into `area`, its shape kept.
void paintPicture(HDC dc, const RECT& area) {
  if (!IsClipboardFormatAvailable(CF_METAFILEPICT) || !OpenClipboard(viewer))
    return;
  if (auto* block = static_cast<HGLOBAL>(GetClipboardData(CF_METAFILEPICT))) {
    const auto* pict = static_cast<const METAFILEPICT*>(GlobalLock(block));
    const int width = area.right - area.left, height = area.bottom - area.top;
    // A picture with a non-positive extent, or an area with no room, is not painted.
    if (pict && pict->hMF && pict->xExt > 0 && pict->yExt > 0 && width > 0 && height > 0) {
      // The smaller ratio keeps the shape: a 2000 by 1000 picture in a 400 by 300 area scales by
      // 0.2 to 400 by 200.
      const double scale = std::min(double(width) / pict->xExt, double(height) / pict->yExt);
      const int cx = std::max(1, int(pict->xExt * scale)),
                cy = std::max(1, int(pict->yExt * scale));
      // Saving and restoring the DC undoes the mapping mode and viewport changes.
      const int saved = SaveDC(dc);
      SetMapMode(dc, MM_ANISOTROPIC);
      SetViewportOrg(dc, area.left, area.top);
      SetViewportExt(dc, cx, cy);
      PlayMetaFile(dc, pict->hMF);
      RestoreDC(dc, saved);
    }
    GlobalUnlock(block);
  }
  CloseClipboard();
}

void paintViewer(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  int y = kMargin;
  for (const std::string& line : clipboardViewerLines()) {
    TextOut(dc, kMargin, y, line.c_str(), static_cast<int>(line.size()));
    y += kLineHeight;
  }
  RECT client;
  GetClientRect(window, &client);
  // The picture starts a margin below the last text line and stops a margin short of the client
  // edges.
  paintPicture(dc, {kMargin, y + kMargin, client.right - kMargin, client.bottom - kMargin});
  EndPaint(window, &paint);
}

LRESULT CALLBACK viewerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_PAINT:
    paintViewer(window);
    return 0;
  case WM_DESTROY:
    setClipboardChangeHandler(nullptr);
    viewer = nullptr;
    return 0;
  default:
    return DefWindowProc(window, message, wParam, lParam);
  }
}

} // namespace

std::vector<std::string> clipboardViewerLines() {
  std::vector<std::string> lines;
  // If the clipboard cannot be opened or holds no formats, the single line says it is empty and no
  // text is read.
  if (OpenClipboard(viewer)) {
    for (UINT f = EnumClipboardFormats(0); f != 0; f = EnumClipboardFormats(f))
      lines.push_back(clipboardFormatDisplayName(f));
    CloseClipboard();
  }
  if (lines.empty())
    return {"The clipboard is empty"};
  std::string text = clipboardText();
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos)
      end = text.size();
    lines.push_back(text.substr(start, end - start));
    // Runs of CR and LF are skipped together, so CRLF counts as one break and blank lines are
    // dropped.
    start = text.find_first_not_of("\r\n", end);
    if (start == std::string::npos)
      break;
  }
  return lines;
}

HWND clipboardViewerWindow() { return viewer; }

HWND showClipboardViewer(HINSTANCE instance) {
  if (viewer) {
    ShowWindow(viewer, SW_SHOWNORMAL);
    return viewer;
  }
  WNDCLASS existing;
  // The class is registered only once; after the window is destroyed it stays registered and is
  // reused.
  if (!GetClassInfo(instance, kViewerClass, &existing)) {
    WNDCLASS wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = viewerProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = kViewerClass;
    if (!RegisterClass(&wc))
      return nullptr;
  }
  viewer = CreateWindow(kViewerClass, "Clipboard", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                        CW_USEDEFAULT, 400, 300, nullptr, nullptr, instance, nullptr);
  if (!viewer)
    return nullptr;
  setClipboardChangeHandler(clipboardChanged);
  ShowWindow(viewer, SW_SHOWNORMAL);
  UpdateWindow(viewer);
  return viewer;
}
