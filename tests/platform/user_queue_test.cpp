// The message queue: sent against posted, the order GetMessage takes things in, the
// WM_CREATE / WM_SIZE / WM_MOVE sequence, the quit code, and timers.
#include <chrono>
#include <thread>

#include "user_test_support.h"

namespace {

class QueueTest : public UserTest {};

TEST_F(QueueTest, CreationSendsCreateThenSizeThenMoveAndShowPaints) {
  HWND w = createWindow(kRecordDbl, 120, 90, 200, 150);
  auto m = loggedMessages(w, {WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW, WM_PAINT});
  ASSERT_GE(m.size(), 5u);
  EXPECT_EQ(std::vector<UINT>(m.begin(), m.begin() + 5),
            (std::vector<UINT>{WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW, WM_PAINT}));
  auto size = logged(w, {WM_SIZE}).front();
  RECT client;
  GetClientRect(w, &client);
  EXPECT_EQ(LOWORD(static_cast<DWORD>(size.lParam)), client.right);
  EXPECT_EQ(HIWORD(static_cast<DWORD>(size.lParam)), client.bottom);
}

TEST_F(QueueTest, SendCallsAtOncePostWaitsAndInputWaitsBehindPosted) {
  HWND w = createWindow(kRecordDbl, 100, 100, 200, 150);
  clearLog();
  EXPECT_EQ(SendMessage(w, WM_USER + 5, 0, 0), 0);
  EXPECT_EQ(loggedMessages(w, {WM_USER + 5}).size(), 1u);
  ui::click(w, 10, 10); // queued as input
  PostMessage(w, WM_USER + 6, 0, 0);
  EXPECT_EQ(loggedMessages(w, {WM_USER + 6}).size(), 0u);
  pump();
  // Posted messages come before input that was queued earlier, as on Windows.
  EXPECT_EQ(loggedMessages(w, {WM_USER + 6, WM_LBUTTONDOWN, WM_LBUTTONUP}),
            (std::vector<UINT>{WM_USER + 6, WM_LBUTTONDOWN, WM_LBUTTONUP}));
}

TEST_F(QueueTest, QuitComesAfterPostedMessagesWithItsExitCode) {
  PostQuitMessage(7);
  PostMessage(nullptr, WM_USER + 1, 0, 0);
  MSG msg;
  ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, WM_USER + 1);
  EXPECT_FALSE(GetMessage(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, 7u);
  EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)); // taken once only
}

TEST_F(QueueTest, DestroyingFromTheWindowsOwnProcedureIsSafe) {
  HWND w = createWindow(kRecordDbl, 100, 100, 200, 150);
  HWND child = createChild(w, kRecordDbl, 5, 5, 20, 20);
  react([](HWND window, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_USER) {
      DestroyWindow(window);
      return 0;
    }
    return std::nullopt;
  });
  PostMessage(w, WM_USER, 0, 0);
  PostMessage(w, WM_USER + 1, 0, 0); // for a window that is gone by then
  pump();
  EXPECT_FALSE(IsWindow(w));
  EXPECT_FALSE(IsWindow(child));
  EXPECT_EQ(loggedMessages(nullptr, {WM_DESTROY}).size(), 2u);
  EXPECT_EQ(logged(nullptr, {WM_DESTROY}).front().hwnd, w); // the parent before its child
  EXPECT_TRUE(loggedMessages(nullptr, {WM_USER + 1}).empty());
}

// A timer's message waits behind everything else, even paint, and stands for
// every interval that went by unseen.
TEST_F(QueueTest, TimerComesLastAndCoalesces) {
  HWND w = createWindow(kRecordDbl, 100, 100, 200, 150);
  pump();
  ASSERT_EQ(SetTimer(w, 7, 50), 7u);
  std::this_thread::sleep_for(std::chrono::milliseconds(160)); // three intervals
  clearLog();
  InvalidateRect(w, nullptr, TRUE);
  ui::click(w, 10, 10);
  PostMessage(w, WM_USER + 2, 0, 0);
  pump();
  EXPECT_EQ(loggedMessages(w, {WM_USER + 2, WM_LBUTTONDOWN, WM_PAINT, WM_TIMER}),
            (std::vector<UINT>{WM_USER + 2, WM_LBUTTONDOWN, WM_PAINT, WM_TIMER}));
  auto timers = logged(w, {WM_TIMER});
  ASSERT_EQ(timers.size(), 1u);
  EXPECT_EQ(timers.front().wParam, 7u);
  EXPECT_TRUE(KillTimer(w, 7));
}

TEST_F(QueueTest, GetMessageWaitsForTheTimerAndKillTimerStopsIt) {
  HWND w = createWindow(kRecordDbl, 100, 100, 200, 150);
  pump();
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(SetTimer(w, 1, 40), 1u);
  MSG msg;
  ASSERT_TRUE(GetMessage(&msg, w, WM_TIMER, WM_TIMER)); // nothing else wakes it
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(40));
  EXPECT_EQ(msg.hwnd, w);
  EXPECT_EQ(msg.wParam, 1u);

  // Killed, it makes no more messages, even when it was due already.
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  EXPECT_TRUE(KillTimer(w, 1));
  EXPECT_FALSE(KillTimer(w, 1));
  EXPECT_FALSE(PeekMessage(&msg, w, WM_TIMER, WM_TIMER, PM_REMOVE));

  // Timers go with their window, and a dead window gets none.
  ASSERT_EQ(SetTimer(w, 2, 1), 2u);
  DestroyWindow(w);
  pump();
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_FALSE(PeekMessage(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
  EXPECT_EQ(SetTimer(w, 3, 10), 0u);
  EXPECT_EQ(SetTimer(nullptr, 3, 10), 0u);
}

} // namespace
