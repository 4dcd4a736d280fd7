// The message queue: sent against posted, the order GetMessage takes things in, the
// WM_CREATE / WM_SIZE / WM_MOVE sequence, and the quit code.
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

} // namespace
