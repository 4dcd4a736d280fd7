// While a modal dialog runs, its owner is disabled and gets no input: a click on
// the frame, the palette or the menu bar (which a window manager answers by
// activating the frame) leaves the activation and the keyboard with the dialog.
#include <functional>

#include "platform/ui_test_driver.h"
#include "platform/user.h"
#include "shell/editor_state.h"
#include "ui/program_fixture.h"

namespace {

class ModalKeyboardTest : public ProgramTest {
protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(start(""));
  }

  struct Place {
    const char* name;
    std::function<void(HWND frame)> click;
  };
  static std::vector<Place> places() {
    return {
        {"canvas", [](HWND) { ui::click(editorState.canvasWindow, 30, 30); }},
        {"palette", [](HWND) { ui::click(editorState.paletteButtons[3], 5, 5); }},
        {"menu bar", [](HWND frame) { EXPECT_FALSE(ui::openMenu(frame, "Edit")); }},
    };
  }

  // Clicks the place while the dialog runs, then checks that the dialog still
  // has the keyboard.
  void clickOutside(HWND dialog, const Place& place) {
    SCOPED_TRACE(place.name);
    place.click(frame);
    ui::pumpUntilIdle([dialog](MSG& m) { return IsDialogMessage(dialog, &m) != 0; });
    EXPECT_FALSE(ui::isMenuOpen());
    ui::closeMenus();
    EXPECT_EQ(GetActiveWindow(), dialog);
    HWND focus = GetFocus();
    EXPECT_TRUE(focus == dialog || IsChild(dialog, focus));
    EXPECT_EQ(editorState.currentTool, 0) << "the palette took no click";
  }
};

// Enter still presses the About box's OK after each click: the box closes (an
// About box left open fails the scripted dialog).
TEST_F(ModalKeyboardTest, AboutBoxKeepsTheKeyboard) {
  for (const Place& place : places()) {
    ui::expectDialog("ABOUT", [&](HWND dialog) {
      clickOutside(dialog, place);
      ui::key(VK_RETURN);
    });
    ASSERT_TRUE(choose("Help", "About ..."));
    EXPECT_EQ(GetActiveWindow(), frame) << place.name;
  }
}

} // namespace
