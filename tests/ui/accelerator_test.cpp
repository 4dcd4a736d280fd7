// The accelerator keys reach the frame's commands whichever window has the focus.
#include <filesystem>

#include "model/object_list.h"
#include "platform/ui_test_driver.h"
#include "platform/user.h"
#include "platform/virtual_keys.h"
#include "shell/editor_state.h"
#include "temp_dir.h"
#include "ui/program_fixture.h"

namespace {

class AcceleratorTest : public ProgramTest {
protected:
  void SetUp() override {
    ProgramTest::SetUp();
    previousFolder = std::filesystem::current_path();
    std::filesystem::current_path(dir.path()); // Save writes "noname.qlr" here
    ASSERT_TRUE(start(""));
  }
  void TearDown() override {
    ProgramTest::TearDown();
    std::filesystem::current_path(previousFolder);
  }
  // A box selected with the pointer on the canvas.
  void selectABox() {
    DrawObject* box = newObject(BOX, 0);
    box->bounds = {10, 10, 40, 40};
    appendToDrawing(editorState.document, box);
    ui::click(editorState.canvasWindow, 25, 25);
    pump();
    ASSERT_EQ(editorState.mouseState, ONE_SELECTED);
  }
  TempDir dir;
  std::filesystem::path previousFolder;
};

// Backspace is matched as a key before the character entries, so it deletes;
// Ctrl+H types the same character code but ungroups (nothing to ungroup here).
TEST_F(AcceleratorTest, BackspaceAndDeleteDeleteButCtrlHDoesNot) {
  struct Case {
    const char* name;
    UINT key;
    int modifiers;
    bool deletes;
  } cases[] = {{"Delete", VK_DELETE, 0, true},
               {"Backspace", VK_BACK, 0, true},
               {"Ctrl+H", 'H', ui::CONTROL, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    selectABox();
    ui::key(c.key, c.modifiers);
    pump();
    EXPECT_EQ(editorState.document.drawingHead->next == nullptr, c.deletes);
    if (!c.deletes)
      ui::key(VK_DELETE);
    pump();
  }
}

// The untitled drawing has no file yet: Save asks for one.
TEST_F(AcceleratorTest, AltSSavesFromTheCanvasAndClearsTheChange) {
  selectABox();
  editorState.document.isDirty = 1;
  ui::expectDialog("SAVE", [](HWND dialog) { ui::clickControl(GetDlgItem(dialog, IDOK)); });
  ui::key('S', ui::ALT);
  pump();
  EXPECT_TRUE(std::filesystem::exists(dir.file("noname.qlr")));
  EXPECT_EQ(editorState.document.isDirty, 0);
}

} // namespace
