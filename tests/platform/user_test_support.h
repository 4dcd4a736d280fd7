// A fixture for window-system tests: a window class that records the messages its
// windows get, the test driver's failures reported to the test, and a picture of
// every open window when a test fails.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "platform/gdi.h"
#include "platform/ui_test_driver.h"
#include "platform/user.h"
#include "support/window_system_test.h"

struct LoggedMessage {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// The recording classes: "RecordDbl" has CS_DBLCLKS, "RecordPlain" has not; both erase
// with the white stock brush.
inline constexpr const char* kRecordDbl = "RecordDbl";
inline constexpr const char* kRecordPlain = "RecordPlain";

// A test's own reaction to a message: a value handles it, nullopt goes on to
// DefWindowProc.
using MessageReaction = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

class UserTest : public WindowSystemTest {
protected:
  void SetUp() override;
  void TearDown() override;

  // A visible top-level window of a recording class with a client area of about
  // width x height at (x, y) on the screen.
  HWND createWindow(const char* className, int x, int y, int width, int height,
                    DWORD style = WS_POPUP | WS_VISIBLE);
  HWND createChild(HWND parent, const char* className, int x, int y, int width, int height,
                   DWORD style = WS_CHILD | WS_VISIBLE, int id = 0);

  void react(MessageReaction reaction) { reaction_() = std::move(reaction); }

  // The logged messages of `window` (null: any) among `wanted`, in order.
  std::vector<LoggedMessage> logged(HWND window, std::initializer_list<UINT> wanted) const;
  std::vector<UINT> loggedMessages(HWND window, std::initializer_list<UINT> wanted) const;
  void clearLog() { log().clear(); }

  // The program's loop body without accelerators: translate and dispatch until idle.
  void pump() { ui::pumpUntilIdle(); }

public:
  static std::vector<LoggedMessage>& log();
  static MessageReaction& reaction_();
  static LRESULT CALLBACK recordingProc(HWND, UINT, WPARAM, LPARAM);
};
