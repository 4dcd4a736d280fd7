// Update regions, WM_PAINT when the queue is idle, BeginPaint, erasing, and
// ScrollWindow on the persistent surface.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "platform/gdi.h"
#include "user_test_support.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

class PaintTest : public UserTest {
protected:
  // Paints the whole client area black through a window DC.
  static void blacken(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    HDC dc = GetDC(window);
    PatBlt(dc, 0, 0, client.right, client.bottom, BLACKNESS);
    ReleaseDC(window, dc);
  }
};

TEST_F(PaintTest, PaintComesOnlyWhenNothingElseWaitsAndBeginPaintValidates) {
  HWND w = createWindow(kRecordDbl, 100, 100, 200, 150);
  RECT area{10, 20, 30, 40};
  InvalidateRect(w, &area, FALSE);
  PostMessage(w, WM_USER, 1, 0);
  PostMessage(w, WM_USER, 2, 0);
  MSG msg;
  ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_USER);
  ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 2u);
  ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
  ASSERT_EQ(msg.message, WM_PAINT);
  EXPECT_EQ(msg.hwnd, w);

  // Not taken from the queue: until it is validated, WM_PAINT keeps coming.
  MSG again;
  ASSERT_TRUE(PeekMessage(&again, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(again.message, WM_PAINT);

  PAINTSTRUCT ps;
  ASSERT_NE(BeginPaint(w, &ps), nullptr);
  EXPECT_EQ(ps.rcPaint, area);
  EndPaint(w, &ps);
  EXPECT_FALSE(PeekMessage(&again, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(PaintTest, ErasingFillsOnlyTheInvalidAreaWithTheClassBrush) {
  HWND w = createWindow(kRecordDbl, 100, 100, 200, 150);
  blacken(w);
  clearLog();
  RECT area{10, 20, 30, 40};
  InvalidateRect(w, &area, TRUE);
  pump(); // DefWindowProc paints: BeginPaint erases with the class's white brush
  EXPECT_EQ(ui::surfacePixel(w, 10, 20), kWhite);
  EXPECT_EQ(ui::surfacePixel(w, 29, 39), kWhite);
  EXPECT_EQ(ui::surfacePixel(w, 30, 39), kBlack);
  EXPECT_EQ(ui::surfacePixel(w, 9, 20), kBlack);
  EXPECT_EQ(loggedMessages(w, {WM_PAINT, WM_ERASEBKGND}),
            (std::vector<UINT>{WM_PAINT, WM_ERASEBKGND}));
}

TEST_F(PaintTest, UpdateWindowPaintsAtOnce) {
  HWND w = createWindow(kRecordDbl, 100, 100, 200, 150);
  clearLog();
  InvalidateRect(w, nullptr, FALSE);
  UpdateWindow(w);
  EXPECT_EQ(loggedMessages(w, {WM_PAINT}).size(), 1u);
  RECT none;
  EXPECT_FALSE(GetUpdateRect(w, &none, FALSE));
}

TEST_F(PaintTest, ScrollWindowMovesPixelsAndInvalidatesTheUncoveredStrip) {
  HWND w = createWindow(kRecordDbl, 100, 100, 100, 80);
  RECT client;
  GetClientRect(w, &client);
  HDC dc = GetDC(w);
  PatBlt(dc, 0, 0, client.right, client.bottom, WHITENESS);
  PatBlt(dc, 40, 30, 5, 5, BLACKNESS);
  ReleaseDC(w, dc);
  ValidateRect(w, nullptr);

  ScrollWindow(w, -8, 0, nullptr, nullptr); // the view moves right: content moves left
  EXPECT_EQ(ui::surfacePixel(w, 32, 30), kBlack);
  EXPECT_EQ(ui::surfacePixel(w, 36, 34), kBlack);
  EXPECT_EQ(ui::surfacePixel(w, 37, 30), kWhite);
  RECT update;
  ASSERT_TRUE(GetUpdateRect(w, &update, FALSE));
  EXPECT_EQ(update, (RECT{client.right - 8, 0, client.right, client.bottom}));

  ScrollWindow(w, 0, 10, nullptr, nullptr); // the update region moves with the pixels
  EXPECT_EQ(ui::surfacePixel(w, 32, 40), kBlack);
  ASSERT_TRUE(GetUpdateRect(w, &update, FALSE));
  EXPECT_EQ(update, (RECT{0, 0, client.right, client.bottom}));
}

TEST_F(PaintTest, ParentWithoutClipChildrenInvalidatesTheChildrenBelow) {
  HWND clipping =
      createWindow(kRecordDbl, 100, 100, 200, 150, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
  HWND open = createWindow(kRecordDbl, 350, 100, 200, 150);
  HWND underClipping = createChild(clipping, kRecordDbl, 10, 10, 50, 50);
  HWND underOpen = createChild(open, kRecordDbl, 10, 10, 50, 50);
  HWND aside = createChild(open, kRecordDbl, 100, 10, 50, 50);
  RECT area{0, 0, 40, 40};
  InvalidateRect(clipping, &area, FALSE);
  InvalidateRect(open, &area, FALSE);
  RECT update;
  EXPECT_FALSE(GetUpdateRect(underClipping, &update, FALSE));
  ASSERT_TRUE(GetUpdateRect(underOpen, &update, FALSE));
  EXPECT_EQ(update, (RECT{0, 0, 30, 30}));
  EXPECT_FALSE(GetUpdateRect(aside, &update, FALSE));
  clearLog();
  pump(); // parents paint before their children
  EXPECT_EQ(logged(nullptr, {WM_PAINT}).front().hwnd, clipping);
  auto paints = logged(nullptr, {WM_PAINT});
  auto openAt = std::find_if(paints.begin(), paints.end(), [&](auto& m) { return m.hwnd == open; });
  auto childAt =
      std::find_if(paints.begin(), paints.end(), [&](auto& m) { return m.hwnd == underOpen; });
  EXPECT_LT(openAt, childAt);
}

// The largest window the coordinates allow.
constexpr int kLargest = 65535;
// The offscreen platform's stand-in for the screens is 4096 x 4096; a surface keeps at
// most that, and 8 more so that it can start on a brush pattern's boundary.
constexpr int kMostKept = 4096 + 8;

long residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

// AddressSanitizer reserves terabytes of address space and keeps freed memory in
// quarantine for a while.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif

// A fault in what follows asks for tens of gigabytes: with the address space limited
// the allocation fails and so does the test, and the machine does not run out of
// memory. Not under AddressSanitizer.
class AddressSpaceLimit {
public:
  explicit AddressSpaceLimit(long extraMegabytes) {
    if (kAddressSanitizer || getrlimit(RLIMIT_AS, &saved_) != 0)
      return;
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    rlimit limited = saved_;
    limited.rlim_cur =
        std::min<rlim_t>(saved_.rlim_cur, static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) +
                                              (static_cast<rlim_t>(extraMegabytes) << 20));
    active_ = setrlimit(RLIMIT_AS, &limited) == 0;
  }
  ~AddressSpaceLimit() {
    if (active_)
      setrlimit(RLIMIT_AS, &saved_);
  }
  AddressSpaceLimit(const AddressSpaceLimit&) = delete;
  AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

private:
  rlimit saved_{};
  bool active_ = false;
};

int widthOf(const RECT& r) { return r.right - r.left; }
int heightOf(const RECT& r) { return r.bottom - r.top; }

// Made as large as possible, by the program or from outside as a window manager or
// xdotool would, a window and its child take memory for no more than the screens
// show, and give it back when they are small again.
TEST_F(PaintTest, LargestWindowsKeepScreenSizedSurfacesAndGiveTheMemoryBack) {
  HWND top = createWindow(kRecordDbl, 50, 50, 300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  HWND child = createChild(top, kRecordDbl, 10, 10, 50, 40);
  AddressSpaceLimit limit(2048);
  const long before = residentMegabytes();
  for (bool fromOutside : {false, true}) {
    SCOPED_TRACE(fromOutside ? "resized from outside" : "MoveWindow");
    clearLog();
    if (fromOutside)
      ui::resizeFromOutside(top, kLargest, kLargest);
    else
      MoveWindow(top, 0, 0, kLargest, kLargest, TRUE);
    MoveWindow(child, 0, 0, kLargest, kLargest, TRUE);
    pump(); // everything painted, the toolkit's backing store too

    RECT client, shown;
    GetClientRect(top, &client);
    shown = client;
    EXPECT_LE(widthOf(client), 4096);
    EXPECT_LE(heightOf(client), 4096);
    auto sizes = logged(top, {WM_SIZE});
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.back().lParam, MAKELPARAM(client.right, client.bottom));
    EXPECT_EQ(ui::surfaceRect(top), client);
    GetClientRect(child, &client); // a child is as large as asked
    EXPECT_EQ(client, (RECT{0, 0, kLargest, kLargest}));
    RECT kept = ui::surfaceRect(child); // what the top-level window shows of it
    EXPECT_EQ(kept.left, 0);
    EXPECT_EQ(kept.top, 0);
    EXPECT_GE(kept.right, shown.right);
    EXPECT_GE(kept.bottom, shown.bottom);
    EXPECT_LE(widthOf(kept), kMostKept);
    EXPECT_LE(heightOf(kept), kMostKept);
    EXPECT_LT(residentMegabytes() - before, 512); // not the 17 GB a whole surface takes

    if (fromOutside)
      ui::resizeFromOutside(top, 400, 300);
    else
      MoveWindow(top, 50, 50, 400, 300, TRUE);
    MoveWindow(child, 10, 10, 50, 40, TRUE);
    pump();
    GetClientRect(top, &client);
    EXPECT_LE(widthOf(client), 400);
    EXPECT_EQ(ui::surfaceRect(top), client);
    EXPECT_EQ(ui::surfaceRect(child), (RECT{0, 0, 50, 40}));
    if (!kAddressSanitizer) {
      EXPECT_LT(residentMegabytes() - before, 32);
    }
  }
}

// A child larger than the screens, placed as a parent that scrolls it places it: its
// surface keeps the part its parents show, and drawing, reading, scrolling and the
// screen treat that part as a whole surface would.
TEST_F(PaintTest, ChildLargerThanTheScreensKeepsThePartItsParentsShow) {
  HWND top = createWindow(kRecordDbl, 100, 100, 300, 200);
  RECT shown;
  GetClientRect(top, &shown);
  HWND view = createChild(top, kRecordDbl, 0, 0, shown.right, shown.bottom);
  AddressSpaceLimit limit(2048);
  HWND child = createChild(view, kRecordDbl, -40003, -30005, kLargest, kLargest);
  HWND normal = createWindow(kRecordDbl, 500, 100, 40, 40); // the same drawing, for reference
  RECT kept = ui::surfaceRect(child);
  EXPECT_LE(kept.left, 40003);
  EXPECT_LE(kept.top, 30005);
  EXPECT_GE(kept.right, 40003 + shown.right);
  EXPECT_GE(kept.bottom, 30005 + shown.bottom);
  EXPECT_LE(widthOf(kept), kMostKept);
  EXPECT_LE(heightOf(kept), kMostKept);

  // Hatch patterns line up with client coordinates: (40010, 30010) draws as (10, 10).
  HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(0, 0, 0));
  for (auto [window, at] :
       {std::pair{child, POINT{40010, 30010}}, std::pair{normal, POINT{10, 10}}}) {
    HDC dc = GetDC(window); // its device coordinates are client coordinates
    EXPECT_EQ(SetViewportOrg(dc, at.x, at.y), 0u);
    EXPECT_EQ(GetViewportOrg(dc), MAKELONG(at.x, at.y));
    POINT device{0, 0};
    LPtoDP(dc, &device, 1);
    EXPECT_EQ(device, at);
    DPtoLP(dc, &device, 1);
    EXPECT_EQ(device, (POINT{0, 0}));
    HGDIOBJ old = SelectObject(dc, hatch);
    PatBlt(dc, 0, 0, 13, 11, PATCOPY);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
  }
  DeleteObject(hatch);
  auto sameDrawing = [&](int dx, int dy) {
    for (int y = 8; y < 24; ++y)
      for (int x = 8; x < 26; ++x)
        if (ui::surfacePixel(child, 40000 + dx + x, 30000 + dy + y) !=
            ui::surfacePixel(normal, x, y))
          return testing::AssertionFailure() << "differs at " << x << "," << y;
    return testing::AssertionSuccess();
  };
  EXPECT_TRUE(sameDrawing(0, 0));
  ASSERT_NE(ui::surfacePixel(normal, 10, 10), ui::surfacePixel(normal, 11, 10));
  pump();
  EXPECT_EQ(ui::screenPixel(100 + 7, 100 + 5), ui::surfacePixel(normal, 10, 10));
  EXPECT_EQ(ui::screenPixel(100 + 8, 100 + 5), ui::surfacePixel(normal, 11, 10));

  // What scrolls in from outside the surface waits to be painted; the window's far
  // edges, which cannot be seen, do not.
  ScrollWindow(child, -5, -3, nullptr, nullptr);
  EXPECT_TRUE(sameDrawing(-5, -3));
  RECT update;
  ASSERT_TRUE(GetUpdateRect(child, &update, FALSE));
  EXPECT_EQ(update, (RECT{kept.left, kept.top, kept.right, kept.bottom}));
  ValidateRect(child, nullptr);

  // Moved by less than the screens, it keeps the pixels that stay kept; what comes into
  // the surface is painted afresh.
  MoveWindow(child, -39003, -30005, kLargest, kLargest, FALSE);
  RECT moved = ui::surfaceRect(child);
  EXPECT_LE(moved.left, 39003);
  EXPECT_GE(moved.right, 39003 + shown.right);
  EXPECT_TRUE(sameDrawing(-5, -3));
  ASSERT_TRUE(GetUpdateRect(child, &update, FALSE));
  EXPECT_EQ(update, (RECT{moved.left, moved.top, kept.left, moved.bottom}));

  // A parent moved: the part of the child that can be seen moves too.
  MoveWindow(view, -4000, 0, 4000 + shown.right, shown.bottom, FALSE);
  moved = ui::surfaceRect(child);
  EXPECT_LE(moved.left, 39003 + 4000);
  EXPECT_GE(moved.right, 39003 + 4000 + shown.right);
}

} // namespace
