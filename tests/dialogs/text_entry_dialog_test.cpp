// The text tool's entry dialog: what the user types comes back as Windows-1252
// bytes with CR LF line breaks; Enter breaks the line, only OK accepts.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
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
  }

  // Runs the dialog; `actions` fill the field and close it by keys. The
  // accepted text, or nothing when cancelled.
  std::optional<NewText> run(std::function<void(HWND)> actions) {
    ui::expectDialog("TEXT EDIT", std::move(actions));
    return runTextEntryDialog(canvas);
  }

  static void pressOk() {
    ui::key(VK_TAB); // from the field to OK
    ui::key(VK_RETURN);
  }
};

TEST_F(TextEntryDialogTest, EnterBreaksTheLineAndOkGivesTheTextWithCrLf) {
  std::optional<NewText> text = run([](HWND) {
    ui::typeText("ab\nc");
    pressOk();
  });
  ASSERT_TRUE(text);
  EXPECT_EQ(text->bytes, "ab\r\nc");
  EXPECT_EQ(text->length(), 6);
  EXPECT_EQ(text->lines, 2);
}

TEST_F(TextEntryDialogTest, EmptyAndTrailingLinesAreCounted) {
  struct {
    const char* typed;
    std::string bytes;
    int lines;
  } cases[] = {{"", "", 1}, {"ab\n", "ab\r\n", 2}};
  for (const auto& c : cases) {
    std::optional<NewText> text = run([&](HWND) {
      ui::typeText(c.typed);
      pressOk();
    });
    ASSERT_TRUE(text) << c.typed;
    EXPECT_EQ(text->bytes, c.bytes) << c.typed;
    EXPECT_EQ(text->lines, c.lines) << c.typed;
  }
}

TEST_F(TextEntryDialogTest, TextIsStoredInWindows1252) {
  std::optional<NewText> text = run([](HWND dialog) {
    SetDlgItemText(dialog, TEXT_EDIT_FIELD, "caf\xC3\xA9 \xE2\x82\xAC"); // "café €"
    pressOk();
  });
  ASSERT_TRUE(text);
  EXPECT_EQ(text->bytes, "caf\xE9 \x80");
}

TEST_F(TextEntryDialogTest, CancelGivesNothing) {
  EXPECT_FALSE(run([](HWND) {
    ui::typeText("yz");
    ui::key(VK_ESCAPE);
  }));
}

// A text object counts its bytes in 16 bits: OK refuses a longer text, the
// dialog stays open and Escape then cancels it.
TEST_F(TextEntryDialogTest, ATextTooLongForAnObjectIsRefused) {
  std::string lines;
  for (int i = 0; i < 22000; ++i)
    lines += "ab\r\n"; // 88,000 bytes
  EXPECT_FALSE(run([&](HWND dialog) {
    SetDlgItemText(dialog, TEXT_EDIT_FIELD, lines.c_str());
    SendMessage(dialog, WM_COMMAND, TEXT_EDIT_OK, 0);
    ui::key(VK_ESCAPE);
  }));
}

} // namespace
