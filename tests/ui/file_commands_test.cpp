// New, Open, Save and Save As in the whole program, from their keys: the
// questions, the dialogs, what is written where, and that nothing is written
// or lost that the user did not choose.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "model/object_fixtures.h"
#include "model/object_list.h"
#include "platform/ui_test_driver.h"
#include "platform/user.h"
#include "resources/file_dialog_templates.h"
#include "shell/editor_state.h"
#include "temp_dir.h"
#include "ui/program_fixture.h"

namespace fs = std::filesystem;

namespace {

class FileCommandsTest : public ProgramTest {
protected:
  void SetUp() override {
    ProgramTest::SetUp();
    previousFolder = fs::current_path();
    fs::current_path(dir.path());
  }
  void TearDown() override {
    ProgramTest::TearDown();
    fs::current_path(previousFolder);
  }

  std::string title() const {
    char text[512] = {};
    GetWindowText(frame, text, sizeof text);
    return text;
  }
  // Adds a box to the drawing, as drawing one would.
  void addBox(int16_t right = 40) {
    DrawObject* box = newObject(BOX, 0);
    box->bounds = {10, 10, right, 40};
    appendToDrawing(editorState.document, box);
    editorState.document.isDirty = 1;
  }
  int objectCount() const {
    int n = 0;
    for (DrawObject* o = editorState.document.drawingHead->next; o; o = o->next)
      ++n;
    return n;
  }
  void keys(UINT key, int modifiers) {
    ui::key(key, modifiers);
    pump();
  }

  static void pumpDialog(HWND dialog) {
    ui::pumpUntilIdle([dialog](MSG& m) { return IsDialogMessage(dialog, &m) != 0; });
  }
  static std::string field(HWND dialog) {
    char text[4096] = {};
    GetDlgItemText(dialog, FILE_NAME_FIELD, text, sizeof text);
    return text;
  }
  // The next OPEN or SAVE dialog gets `typed` and OK, or Cancel when null;
  // `shown`, when given, is what its field must first show.
  static void answerDialog(const char* caption, const char* typed, const char* shown = nullptr) {
    std::string t = typed ? typed : "", s = shown ? shown : "";
    bool ok = typed != nullptr;
    ui::expectDialog(caption, [t, s, ok](HWND dialog) {
      if (!s.empty()) {
        EXPECT_EQ(field(dialog), s);
      }
      if (ok)
        SetDlgItemText(dialog, FILE_NAME_FIELD, t.c_str());
      pumpDialog(dialog);
      ui::clickControl(GetDlgItem(dialog, ok ? IDOK : IDCANCEL));
      pumpDialog(dialog);
    });
  }
  static std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }

  TempDir dir;
  fs::path previousFolder;
};

constexpr int CTRL = ui::CONTROL;

TEST_F(FileCommandsTest, SaveAsSaveNewAndOpenRoundTrip) {
  ASSERT_TRUE(start(""));
  addBox();
  answerDialog("SAVE", "plan", "noname.qlr");
  keys('S', CTRL | ui::SHIFT);
  EXPECT_EQ(fs::file_size(dir.file("plan.qlr")), 42u + 56u);
  EXPECT_EQ(title(), "plan.qlr");
  EXPECT_EQ(editorState.document.isDirty, 0);

  addBox(80);
  keys('S', CTRL); // Save: no dialog now
  EXPECT_EQ(fs::file_size(dir.file("plan.qlr")), 42u + 2 * 56u);
  EXPECT_EQ(editorState.document.isDirty, 0);

  addBox();
  ui::expectMessageBox("Erase Current Drawing ?", IDYES);
  keys('N', CTRL);
  EXPECT_EQ(objectCount(), 0);
  EXPECT_EQ(title(), "noname.qlr");
  EXPECT_EQ(editorState.document.isDirty, 0);

  // Open from a subfolder: the Open dialog goes there, and Save still writes
  // the file that was opened.
  fs::create_directory(dir.file("sub"));
  fs::copy_file(dir.file("plan.qlr"), dir.file("sub/other.qlr"));
  answerDialog("OPEN", "sub/other", "*.qlr");
  keys('O', CTRL);
  EXPECT_EQ(objectCount(), 2);
  EXPECT_EQ(title(), "other.qlr");
  EXPECT_EQ(editorState.document.fileName, "other.qlr");
  addBox();
  keys('S', CTRL);
  EXPECT_EQ(fs::file_size(dir.file("sub/other.qlr")), 42u + 3 * 56u);
  EXPECT_FALSE(fs::exists(dir.file("other.qlr")));
  // Save As proposes the file by its path, since it lies outside the current folder.
  answerDialog("SAVE", nullptr, dir.file("sub/other.qlr").c_str());
  keys('S', CTRL | ui::SHIFT);
}

TEST_F(FileCommandsTest, SaveAsAsksBeforeReplacingAFile) {
  std::ofstream(dir.file("taken.qlr")) << "someone's file";
  ASSERT_TRUE(start(""));
  for (int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer == IDYES ? "yes" : "no");
    addBox();
    answerDialog("SAVE", "taken");
    ui::expectMessageBox("Replace existing taken.qlr", answer);
    ASSERT_TRUE(choose("File", "Save As ..."));
    EXPECT_EQ(contents(dir.file("taken.qlr")) == "someone's file", answer == IDNO);
    EXPECT_EQ(editorState.document.isDirty, answer == IDNO ? 1 : 0);
    EXPECT_EQ(title(), answer == IDNO ? "QUILLORA" : "taken.qlr");
  }
  EXPECT_EQ(ui::messageBoxesSeen().back().type, unsigned(MB_YESNO | MB_ICONQUESTION));
}

TEST_F(FileCommandsTest, CancelledOrFailedOpenKeepsTheDrawingAndItsChanges) {
  std::ofstream(dir.file("junk.qlr")) << "not a drawing, but long enough for a header";
  ASSERT_TRUE(start(""));
  addBox();
  struct Case {
    const char* name;
    int replaceAnswer;
    const char* typed; // null: the dialog is cancelled
    const char* failure;
  } cases[] = {
      {"no to the question", IDNO, nullptr, nullptr},
      {"dialog cancelled", IDYES, nullptr, nullptr},
      {"not a drawing", IDYES, "junk", "junk.qlr NOT a Valid Quillora File"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::expectMessageBox("Replace Current Drawing ?", c.replaceAnswer);
    if (c.replaceAnswer == IDYES)
      answerDialog("OPEN", c.typed);
    if (c.failure)
      ui::expectMessageBox(c.failure, IDOK);
    ASSERT_TRUE(choose("File", "Open ..."));
    EXPECT_EQ(objectCount(), 1);
    EXPECT_EQ(editorState.document.isDirty, 1) << "the changes are still to be saved";
    EXPECT_EQ(editorState.document.fileName, "noname.qlr");
  }
  EXPECT_FALSE(fs::exists(dir.file("noname.qlr")));
}

// Save never writes over a file the user did not choose: neither a file that
// failed to load nor one that merely has the untitled drawing's name.
TEST_F(FileCommandsTest, SaveOfADrawingWithoutItsOwnFileGoesThroughSaveAs) {
  const std::string junk = "not a drawing, but long enough for a header";
  std::ofstream(dir.file("junk.qlr")) << junk;
  ui::expectMessageBox("junk.qlr NOT a Valid Quillora File", IDOK);
  ASSERT_TRUE(start("junk.qlr"));
  addBox();
  answerDialog("SAVE", "junk.qlr", "junk.qlr");
  ui::expectMessageBox("Replace existing junk.qlr", IDNO);
  keys('S', CTRL);
  EXPECT_EQ(contents(dir.file("junk.qlr")), junk);
  EXPECT_EQ(editorState.document.isDirty, 1);

  std::ofstream(dir.file("noname.qlr")) << junk;
  ui::expectMessageBox("Erase Current Drawing ?", IDYES);
  keys('N', CTRL);
  addBox();
  answerDialog("SAVE", nullptr, "noname.qlr");
  keys('S', CTRL);
  EXPECT_EQ(contents(dir.file("noname.qlr")), junk);

  // Exit's Yes saves through Save As too; cancelling it keeps the program.
  ui::expectMessageBox("Save noname.qlr Before Quitting?", IDYES);
  answerDialog("SAVE", nullptr);
  ASSERT_TRUE(choose("File", "Exit"));
  EXPECT_FALSE(quit);
  EXPECT_EQ(editorState.document.isDirty, 1);
  EXPECT_EQ(contents(dir.file("noname.qlr")), junk);
}

TEST_F(FileCommandsTest, LongPathIsOpenedAndSavedWhole) {
  std::string folder = dir.file(std::string(100, 'd') + "/" + std::string(100, 'e'));
  fs::create_directories(folder);
  std::string path = folder + "/drawing.qlr";
  ASSERT_TRUE(writeTestDrawing(path, DrawingSettings{}, makeBox(1, 2, 3, 4)));
  ASSERT_TRUE(start(path.c_str()));
  ASSERT_EQ(objectCount(), 1);
  EXPECT_EQ(title(), "drawing.qlr");
  addBox();
  keys('S', CTRL);
  EXPECT_EQ(fs::file_size(path), 42u + 2 * 56u);
  EXPECT_EQ(editorState.document.isDirty, 0);
}

TEST_F(FileCommandsTest, SaveAsIntoAFolderThatCannotBeWrittenKeepsTheDrawingUnsaved) {
  std::ofstream(dir.file("afile")) << "a file, not a folder";
  ASSERT_TRUE(start(""));
  addBox();
  answerDialog("SAVE", "afile/plan");
  ui::expectMessageBox("Cannot create file plan.qlr", IDOK);
  keys('S', CTRL | ui::SHIFT);
  EXPECT_EQ(editorState.document.isDirty, 1);
  EXPECT_EQ(editorState.document.fileName, "noname.qlr");
  EXPECT_EQ(editorState.document.filePath, "");
  EXPECT_EQ(title(), "QUILLORA");
}

} // namespace
