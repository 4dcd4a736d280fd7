/*
 * Implements the UserTest fixture, whose two window classes are registered only on the first
 * SetUp. They send every message through recordingProc, which appends it to a log shared by all
 * tests. It then offers the message to the test's reaction before DefWindowProc. Each SetUp
 * empties the log and the reaction. TearDown drops the reaction, then destroys every top-level
 * window left open, saving a picture of each first. logged and loggedMessages filter the shared
 * log by window and message, keeping the order received.
 */
#include "user_test_support.h"

#include <algorithm>
#include <filesystem>
#include <string>

// A function-local static, so that the static window procedure, which has no fixture object, can
// reach the same log as the tests.
std::vector<LoggedMessage>& UserTest::log() {
  static std::vector<LoggedMessage> entries;
  return entries;
}

MessageReaction& UserTest::reaction_() {
  static MessageReaction reaction;
  return reaction;
}

// The message is logged before the reaction runs, so it is recorded even when the reaction answers
// it or destroys the window.
LRESULT CALLBACK UserTest::recordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  log().push_back(LoggedMessage{window, message, wParam, lParam});
  if (reaction_())
    if (std::optional<LRESULT> result = reaction_()(window, message, wParam, lParam))
      return *result;
  return DefWindowProc(window, message, wParam, lParam);
}

void UserTest::SetUp() {
  WindowSystemTest::SetUp();
  // The static flag limits registration to the first SetUp in the process; later tests reuse the
  // classes.
  static bool registered = false;
  if (!registered) {
    registered = true;
    for (auto [className, style] :
         {std::pair{kRecordDbl, CS_DBLCLKS}, std::pair{kRecordPlain, 0u}}) {
      WNDCLASS wc;
      wc.style = style;
      wc.lpfnWndProc = recordingProc;
      wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
      wc.lpszClassName = className;
      ASSERT_NE(RegisterClass(&wc), 0);
    }
  }
  log().clear();
  reaction_() = {};
}

void UserTest::TearDown() {
  // The reaction is dropped before the leftover windows are destroyed. Their destruction messages
  // then get only default handling, not a test's lambda, which may refer to that test's locals.
  reaction_() = MessageReaction{};
  for (;;) {
    // Every top-level window the test left open.
    HWND w = nullptr;
    // Searches handle numbers 1 to 0xFFFF for the first window without WS_CHILD. The outer loop
    // starts a new search after each DestroyWindow and stops when a full search finds none.
    for (int number = 1; number < 0x10000 && !w; ++number) {
      HWND candidate = windowFromWord(static_cast<WORD>(number));
      if (candidate && !(GetWindowLong(candidate, GWL_STYLE) & WS_CHILD))
        w = candidate;
    }
    if (!w)
      break;
    savePictureOnFailure(w);
    DestroyWindow(w);
  }
  WindowSystemTest::TearDown();
}

HWND UserTest::createWindow(const char* className, int x, int y, int width, int height,
                            DWORD style) {
  HWND window = CreateWindow(className, "test", style, x, y, width, height, nullptr, nullptr,
                             nullptr, nullptr);
  // Pumping until idle dispatches the creation and first paint messages, so they are in the log
  // before the handle is returned.
  ui::pumpUntilIdle();
  return window;
}

HWND UserTest::createChild(HWND parent, const char* className, int x, int y, int width, int height,
                           DWORD style, int id) {
  HWND window =
      CreateWindow(className, "", style, x, y, width, height, parent, id, nullptr, nullptr);
  ui::pumpUntilIdle();
  return window;
}

// A null window matches messages of every window.
std::vector<LoggedMessage> UserTest::logged(HWND window, std::initializer_list<UINT> wanted) const {
  std::vector<LoggedMessage> out;
  for (const LoggedMessage& m : log())
    if ((!window || m.hwnd == window) &&
        std::find(wanted.begin(), wanted.end(), m.message) != wanted.end())
      out.push_back(m);
  return out;
}

std::vector<UINT> UserTest::loggedMessages(HWND window, std::initializer_list<UINT> wanted) const {
  std::vector<UINT> out;
  for (const LoggedMessage& m : logged(window, wanted))
    out.push_back(m.message);
  return out;
}
