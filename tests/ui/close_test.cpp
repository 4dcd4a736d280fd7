// Closing the frame: the question about unsaved changes and its answers.
#include <filesystem>

#include "model/object_fixtures.h"
#include "platform/ui_test_driver.h"
#include "platform/user.h"
#include "shell/editor_state.h"
#include "temp_dir.h"
#include "ui/program_fixture.h"

namespace {

// The three ways close() can ask the frame to close.
enum class Trigger { ExitItem, AltX, CloseBox };

class CloseTest : public ProgramTest {
protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // Save writes "noname.qlr" into the current folder.
    previousFolder = std::filesystem::current_path();
    // The current folder is switched before start and only restored after the program's own
    // teardown.
    std::filesystem::current_path(dir.path());
    ASSERT_TRUE(start(""));
  }
  void TearDown() override {
    ProgramTest::TearDown();
    std::filesystem::current_path(previousFolder);
  }
  // A drawing with one box, changed since it was last saved.
  void changeDrawing() {
    // The box is appended directly, not drawn, so isDirty has to be set by hand.
    DrawObject* box = newObject(BOX, 0);
    box->bounds = {10, 10, 40, 40};
    appendToDrawing(editorState.document, box);
    editorState.document.isDirty = 1;
  }
  // Exit from the File menu, Alt+X, or a posted SC_CLOSE as the close box sends; pump() lets the
  // frame handle it.
  void close(Trigger trigger) {
    if (trigger == Trigger::ExitItem)
      ui::chooseMenu(frame, "File", "Exit");
    else if (trigger == Trigger::AltX)
      ui::key('X', ui::ALT);
    else
      PostMessage(frame, WM_SYSCOMMAND, SC_CLOSE, 0);
    pump();
  }
  TempDir dir;
  std::filesystem::path previousFolder;
};

TEST_F(CloseTest, TheQuestionAndItsAnswers) {
  struct Case {
    const char* name;
    Trigger trigger;
    bool changed;
    int answer; // 0: no question
    bool quits, saved;
  } cases[] = {
      {"unchanged quits without asking", Trigger::ExitItem, false, 0, true, false},
      {"cancel keeps the program", Trigger::AltX, true, IDCANCEL, false, false},
      {"no quits without saving", Trigger::CloseBox, true, IDNO, true, false},
      {"yes saves and quits", Trigger::ExitItem, true, IDYES, true, true},
  };
  // The cases share one program run: a case that quits clears frame, and the next case starts the
  // program again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // quit is reset before the restart, so the next case's check sees only its own close.
    if (!frame) {
      quit = false;
      ASSERT_TRUE(start(""));
    }
    if (c.changed)
      changeDrawing();
    // An answer of 0 means no question is expected at all.
    if (c.answer)
      ui::expectMessageBox("Save noname.qlr Before Quitting?", c.answer);
    if (c.saved) // an untitled drawing is saved through Save As
      ui::expectDialog("SAVE", [](HWND dialog) { ui::clickControl(GetDlgItem(dialog, IDOK)); });
    close(c.trigger);
    EXPECT_EQ(quit, c.quits);
    // The frame window still exists exactly when the program did not quit.
    EXPECT_EQ(IsWindow(frame) != 0, !c.quits);
    EXPECT_EQ(std::filesystem::exists(dir.file("noname.qlr")), c.saved);
    if (quit) {
      EXPECT_EQ(exitCode, 0);
      EXPECT_EQ(editorState.document.drawingHead, nullptr) << "the drawing is freed";
      frame = nullptr;
    } else {
      EXPECT_EQ(editorState.document.isDirty, 1);
    }
    // Each question seen must be Yes/No/Cancel with the question icon.
    for (const ui::MessageBoxSeen& box : ui::messageBoxesSeen())
      EXPECT_EQ(box.type, unsigned(MB_YESNOCANCEL | MB_ICONQUESTION));
    // Clears the expected and seen boxes and dialogs before the next case.
    ui::reset();
  }
  // The last case saved and quit, so the program is started on the saved file; 40 is the right
  // edge changeDrawing gave the box.
  DrawObject* read = nullptr;
  ASSERT_TRUE(frame == nullptr);
  ASSERT_TRUE(start("noname.qlr"));
  read = editorState.document.drawingHead->next;
  ASSERT_TRUE(read);
  EXPECT_EQ(read->bounds.right, 40) << "the saved drawing reads back";
}

// A save that fails must not pass for one: the program stays with the
// drawing unsaved, so that nothing is lost.
TEST_F(CloseTest, FailedSaveKeepsTheProgramAndTheChanges) {
  // The expected message says this file cannot be created.
  editorState.document.fileName = "missing/plan.qlr";
  editorState.document.filePath = dir.file("missing/plan.qlr");
  changeDrawing();
  ui::expectMessageBox("Save missing/plan.qlr Before Quitting?", IDYES);
  ui::expectMessageBox("Cannot create file missing/plan.qlr", IDOK);
  close(Trigger::ExitItem);
  EXPECT_FALSE(quit);
  EXPECT_TRUE(IsWindow(frame));
  EXPECT_EQ(editorState.document.isDirty, 1);
  ASSERT_TRUE(editorState.document.drawingHead);
  // The single box is still the only object: the one after drawingHead is the tail.
  EXPECT_EQ(editorState.document.drawingHead->next, editorState.document.drawingTail);
}

} // namespace
