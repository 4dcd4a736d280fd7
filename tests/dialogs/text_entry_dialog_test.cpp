// The text tool's entry dialog: what the user types comes back as Windows-1252
// bytes with CR LF line breaks; Enter breaks the line, only OK accepts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "canvas/canvas_window_fixture.h"
#include "dialogs/text_entry_dialog.h"
#include "resources/text_edit_template.h"

namespace {

class TextEntryDialogTest : public CanvasWindowTest {
protected:
  void SetUp() override {
    CanvasWindowTest::SetUp();
    registerDialogResource("TextEdit", textEditTemplate());
    discardNewText();
  }
  void TearDown() override {
    discardNewText();
    CanvasWindowTest::TearDown();
  }

  // Runs the dialog; `actions` fill the field and close it by keys.
  int run(std::function<void(HWND)> actions) {
    ui::expectDialog("TEXT EDIT", std::move(actions));
    return DialogBox(nullptr, "TextEdit", canvas, NEWTEXTDLGPROC);
  }

  static void pressOk() {
    ui::key(VK_TAB); // from the field to OK
    ui::key(VK_RETURN);
  }

  static std::string stored() {
    const NewText& t = newText();
    return t.bytes ? std::string(t.bytes, size_t(t.length)) : std::string();
  }
};

TEST_F(TextEntryDialogTest, EnterBreaksTheLineAndOkStoresTheTextWithCrLf) {
  EXPECT_EQ(run([](HWND) {
              ui::typeText("ab\nc");
              pressOk();
            }),
            1);
  EXPECT_EQ(stored(), std::string("ab\r\nc\0", 6));
  EXPECT_EQ(newText().length, 6);
  EXPECT_EQ(newText().lines, 2);
}

TEST_F(TextEntryDialogTest, EmptyAndTrailingLinesAreCounted) {
  struct {
    const char* typed;
    std::string bytes;
    int lines;
  } cases[] = {{"", std::string("\0", 1), 1}, {"ab\n", std::string("ab\r\n\0", 5), 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(run([&](HWND) {
                ui::typeText(c.typed);
                pressOk();
              }),
              1);
    EXPECT_EQ(stored(), c.bytes) << c.typed;
    EXPECT_EQ(newText().lines, c.lines) << c.typed;
  }
}

TEST_F(TextEntryDialogTest, TextIsStoredInWindows1252) {
  EXPECT_EQ(run([](HWND dialog) {
              SetDlgItemText(dialog, TEXT_EDIT_FIELD, "caf\xC3\xA9 \xE2\x82\xAC"); // "café €"
              pressOk();
            }),
            1);
  EXPECT_EQ(stored(), std::string("caf\xE9 \x80\0", 7));
}

TEST_F(TextEntryDialogTest, CancelEndsWithZeroAndKeepsThePreviousText) {
  run([](HWND) {
    ui::typeText("x");
    pressOk();
  });
  EXPECT_EQ(run([](HWND) {
              ui::typeText("yz");
              ui::key(VK_ESCAPE);
            }),
            0);
  EXPECT_EQ(stored(), std::string("x\0", 2));
}

// A text object counts its bytes in 16 bits: OK refuses a longer text, the
// dialog stays open and Escape then cancels it.
TEST_F(TextEntryDialogTest, ATextTooLongForAnObjectIsRefused) {
  std::string lines;
  for (int i = 0; i < 22000; ++i)
    lines += "ab\r\n"; // 88,000 bytes
  EXPECT_EQ(run([&](HWND dialog) {
              SetDlgItemText(dialog, TEXT_EDIT_FIELD, lines.c_str());
              SendMessage(dialog, WM_COMMAND, TEXT_EDIT_OK, 0);
              ui::key(VK_ESCAPE);
            }),
            0);
  EXPECT_EQ(newText().bytes, nullptr);
}

} // namespace
