// A small program on the window system, run the way the editor runs: a frame with a
// menu and a child, a modeless box that sees every message first, accelerators, a
// question on closing, and the quit code.
#include "user_test_support.h"

namespace {

constexpr UINT kAbout = 83;

BOOL CALLBACK boxProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

BOOL CALLBACK aboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG)
    return TRUE;
  if (message == WM_COMMAND && GET_WM_COMMAND_ID(wParam, lParam) == IDOK) {
    EndDialog(dialog, 0);
    return TRUE;
  }
  return message == WM_COMMAND; // Escape (IDCANCEL) does not close it
}

DialogTemplate aboutBox() {
  DialogTemplate t;
  t.caption = "ABOUT";
  t.cx = 121;
  t.cy = 60;
  t.items = {ctext("Quillora", -1, 44, 5, 56, 15), defPushButton("OK", IDOK, 45, 42, 32, 12)};
  return t;
}

class ProgramTest : public UserTest {};

TEST_F(ProgramTest, ModelessBoxAcceleratorModalDialogAndClosingWithAQuestion) {
  HMENU menu = CreateMenu();
  HMENU help = CreateMenu();
  AppendMenu(help, MF_ENABLED, kAbout, "&About ...");
  AppendMenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(help), "&Help");
  HWND frame = CreateWindow(kRecordDbl, "QUILLORA", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 420,
                            320, nullptr, menu, nullptr, nullptr);
  HWND canvas = createChild(frame, kRecordDbl, 24, 0, 200, 150, WS_CHILD | WS_VISIBLE | WS_BORDER);
  DialogTemplate coord;
  coord.style = WS_POPUP | WS_VISIBLE;
  coord.cx = 38;
  coord.cy = 12;
  coord.items = {ltext("0000,0000", 101, 0, 0, 38, 12)};
  HWND box = CreateDialogIndirect(nullptr, &coord, frame, boxProc);
  ACCEL f1{FVIRTKEY, VK_F1, kAbout};
  HACCEL table = CreateAcceleratorTable(&f1, 1);
  DialogTemplate about = aboutBox();
  bool asked = false;
  react([&](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
    if (window != frame)
      return std::nullopt;
    if (message == WM_COMMAND && GET_WM_COMMAND_ID(wParam, lParam) == kAbout) {
      DialogBoxIndirect(nullptr, &about, frame, aboutProc);
      return 0;
    }
    if (message == WM_CLOSE) {
      asked = true;
      if (MessageBox(frame, "Save noname.qlr Before Quitting?", "QUILLORA",
                     MB_YESNOCANCEL | MB_ICONQUESTION) == IDCANCEL)
        return 0;
      DestroyWindow(frame);
      return 0;
    }
    if (message == WM_DESTROY) {
      PostQuitMessage(0);
      return 0;
    }
    return std::nullopt;
  });
  auto loop = [&](MSG& msg) {
    return (IsWindow(box) && IsDialogMessage(box, &msg)) ||
           TranslateAccelerator(frame, table, &msg);
  };
  SetFocus(canvas);
  ui::pumpUntilIdle(loop);
  clearLog();

  // F1 with the focus on the canvas: the accelerator's command goes to the frame, whose
  // About box runs modally; Escape leaves it open, Enter presses OK.
  ui::expectDialog("ABOUT", [](HWND) {
    ui::key(VK_ESCAPE);
    ui::key(VK_RETURN);
  });
  ui::key(VK_F1);
  int exitCode = -1;
  EXPECT_TRUE(ui::pumpUntilIdle(loop, &exitCode));
  EXPECT_EQ(logged(frame, {WM_COMMAND}).size(), 1u);

  // Cancel keeps the program; Yes ends it with exit code 0, destroying the box too.
  ui::expectMessageBox("Save noname.qlr Before Quitting?", IDCANCEL);
  ui::key(VK_F4, ui::ALT);
  EXPECT_TRUE(ui::pumpUntilIdle(loop, &exitCode));
  EXPECT_TRUE(asked);
  ASSERT_TRUE(IsWindow(frame));
  ui::expectMessageBox("Save noname.qlr Before Quitting?", IDYES);
  ui::key(VK_F4, ui::ALT);
  EXPECT_FALSE(ui::pumpUntilIdle(loop, &exitCode));
  EXPECT_EQ(exitCode, 0);
  EXPECT_FALSE(IsWindow(frame));
  EXPECT_FALSE(IsWindow(box));
  DestroyAcceleratorTable(table);
}

} // namespace
