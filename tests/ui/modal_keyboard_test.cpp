// While a modal dialog runs, its owner is disabled and gets no input: a click on
// the frame, the palette or the menu bar (which a window manager answers by
// activating the frame) leaves the activation and the keyboard with the dialog.
#include <functional>
#include <string>
#include <vector>

#include "model/object_fixtures.h"
#include "platform/ui_test_driver.h"
#include "platform/user.h"
#include "platform/virtual_keys.h"
#include "resources/text_edit_template.h"
#include "shell/editor_state.h"
#include "ui/canvas_scenario.h"

namespace {

class ModalKeyboardTest : public CanvasScenarioTest {
protected:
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

// Typing after each click goes into the text editor's field, and Esc then
// cancels it.
TEST_F(ModalKeyboardTest, TextEditorKeepsTheKeyboard) {
  DrawObject* text = add(makeText("T"));
  text->bounds = {40, 40, 80, 60};
  clickAt({50, 50});
  ASSERT_EQ(editorState.document.selectionHead, text);
  std::string typed;
  ui::expectDialog("TEXT EDIT", [&](HWND dialog) {
    ui::key(VK_END, ui::CONTROL);
    for (const Place& place : places()) {
      clickOutside(dialog, place);
      ui::typeText("x");
    }
    ui::pumpUntilIdle([dialog](MSG& m) { return IsDialogMessage(dialog, &m) != 0; });
    char field[32] = {};
    GetDlgItemText(dialog, TEXT_EDIT_FIELD, field, sizeof field);
    typed = field;
    ui::key(VK_ESCAPE);
  });
  ASSERT_TRUE(choose("Edit", "Edit Text Object"));
  EXPECT_EQ(typed, "Txxx");
  EXPECT_EQ(editorState.document.selectionHead, text) << "cancelled";
  EXPECT_STREQ(text->text(), "T");
}

} // namespace
