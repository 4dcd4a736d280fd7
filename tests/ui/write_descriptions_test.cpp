// File > Write Descriptions: the name question, the replace question, the file
// written, and the desktop's text editor started on it through xdg-open (a
// recording stand-in first in PATH writes down what it was given).
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <sys/stat.h>

#include "model/object_fixtures.h"
#include "model/object_list.h"
#include "persist/file_bytes.h"
#include "platform/ui_test_driver.h"
#include "platform/user.h"
#include "platform/virtual_keys.h"
#include "temp_dir.h"
#include "ui/program_fixture.h"

namespace {

namespace fs = std::filesystem;

// Tests File > Write Descriptions end to end, through the editor's own document and dialogs. Each
// test adds described boxes, queues answers for the name dialog and any message box, and only then
// picks the menu item, because those dialogs are answered while the command runs. The fixture
// works inside a temporary folder and puts a shell script named xdg-open first in PATH. That
// script writes each argument on its own line to opened.tmp and renames it to opened, so the
// opened file appears only once it is complete. fileContents reads a whole file as bytes and gives
// an empty string for a missing file.
std::string fileContents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class WriteDescriptionsTest : public ProgramTest {
protected:
  void SetUp() override {
    ProgramTest::SetUp();
    previousFolder = fs::current_path();
    // Set before start so the editor's name dialog shows and writes into the temporary folder.
    fs::current_path(dir.path()); // the name question works under the current folder
    const char* path = std::getenv("PATH");
    // An unset PATH is saved as empty, so TearDown sets PATH to an empty string rather than
    // leaving it unset.
    previousPath = path ? path : "";
    fs::create_directory(dir.path() / "bin");
    fs::path recorder = dir.path() / "bin" / "xdg-open";
    std::ofstream(recorder) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << opened().string()
                            << ".tmp'\nmv '" << opened().string() << ".tmp' '" << opened().string()
                            << "'\n";
    ::chmod(recorder.c_str(), 0755);
    ::setenv("PATH", ((dir.path() / "bin").string() + ":" + previousPath).c_str(), 1);
    // An empty drawing name leaves the document unnamed, so the later tests see noname.txt
    // suggested.
    ASSERT_TRUE(start(""));
  }
  void TearDown() override {
    // The folder and PATH are put back only after the editor is shut down, so they stay in force
    // until then.
    ProgramTest::TearDown();
    ::setenv("PATH", previousPath.c_str(), 1);
    fs::current_path(previousFolder);
  }

  fs::path opened() const { return dir.path() / "opened"; }
  // What xdg-open was given, once it has run (it is never waited for).
  std::string openedArguments() const {
    // Polls up to 1000 times at 10 ms, about 10 seconds; if the file never appears, the empty
    // result fails the comparison instead of hanging.
    for (int i = 0; i < 1000 && !fs::exists(opened()); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return fileContents(opened());
  }
  void addDescribed(int l, int t, int r, int b, const char* text) {
    DrawObject* box = makeBox(l, t, r, b);
    // An ASSERT in a void helper only leaves the helper, so the test goes on without this box.
    ASSERT_TRUE(setDescription(box, text));
    appendToDrawing(editorState.document, box);
  }
  // Answers the name question: replaces the field's text by `typed` (null
  // keeps the suggestion) and presses Enter, or Esc to cancel. Remembers
  // the suggestion.
  void answerName(const char* typed, bool cancel = false) {
    // The handler runs later, when the SAVE dialog opens inside choose; control 101 is the name
    // field and 102 the folder shown.
    ui::expectDialog("SAVE", [this, typed, cancel](HWND dialog) {
      char text[256] = {};
      GetDlgItemText(dialog, 101, text, sizeof text);
      // Read before SetDlgItemText overwrites it, so suggested is the program's own proposal;
      // texts longer than 255 characters are cut.
      suggested = text;
      GetDlgItemText(dialog, 102, text, sizeof text);
      folderShown = text;
      if (typed)
        SetDlgItemText(dialog, 101, typed);
      ui::key(cancel ? VK_ESCAPE : VK_RETURN);
      // IsDialogMessage routes the key to the dialog, so Enter or Esc reaches its default or
      // cancel button.
      ui::pumpUntilIdle([dialog](MSG& m) { return IsDialogMessage(dialog, &m) != 0; });
    });
  }

  TempDir dir;
  fs::path previousFolder;
  std::string previousPath;
  std::string suggested, folderShown;
};

TEST_F(WriteDescriptionsTest, WritesTheFileAndOpensItInTheTextEditor) {
  editorState.document.fileName = "plan.qlr";
  addDescribed(10, 20, 31, 41, "Pump");
  addDescribed(-20, 0, 10, 20, "two\r\nlines");
  answerName(nullptr);
  ASSERT_TRUE(choose("File", "Write Descriptions ..."));
  EXPECT_EQ(suggested, "plan.txt");
  EXPECT_EQ(folderShown, fs::current_path().string());
  fs::path written = dir.path() / "plan.txt";
  // Each line holds the box's centre, then its text: (10+31)/2 = 20 and (20+41)/2 = 30, and
  // (-20+10)/2 = -5 and (0+20)/2 = 10. The \r\n inside a description is written unchanged.
  EXPECT_EQ(fileContents(written), "20, 30: Pump\r\n-5, 10: two\r\nlines\r\n");
  EXPECT_EQ(openedArguments(), written.string() + "\n");
  EXPECT_EQ(editorState.document.fileName, "plan.qlr") << "the drawing keeps its name";
  EXPECT_EQ(editorState.document.isDirty, 0);
}

TEST_F(WriteDescriptionsTest, NameWithoutExtensionGetsTxtAndOddNamesStayNames) {
  addDescribed(0, 0, 2, 2, "x");
  // Quote, $( ), ; and spaces must reach both the file name and xdg-open's single argument
  // unchanged.
  const char* name = "it's a $(name); rm";
  answerName(name);
  ASSERT_TRUE(choose("File", "Write Descriptions ..."));
  EXPECT_EQ(suggested, "noname.txt");
  fs::path written = dir.path() / (std::string(name) + ".txt");
  EXPECT_EQ(fileContents(written), "1, 1: x\r\n");
  EXPECT_EQ(openedArguments(), written.string() + "\n");
}

TEST_F(WriteDescriptionsTest, ReplaceQuestionAndCancelWriteNothingAndOpenNothing) {
  addDescribed(0, 0, 2, 2, "new");
  fs::path old = dir.path() / "noname.txt";
  std::ofstream(old, std::ios::binary) << "old";

  // Esc on the name question ends the command before any file is touched.
  answerName(nullptr, true);
  ASSERT_TRUE(choose("File", "Write Descriptions ..."));
  answerName(nullptr);
  ui::expectMessageBox("Replace existing noname.txt", IDNO);
  ASSERT_TRUE(choose("File", "Write Descriptions ..."));
  EXPECT_EQ(fileContents(old), "old");
  // Lets pending events run before the check that xdg-open left no opened file.
  pump();
  EXPECT_FALSE(fs::exists(opened()));

  answerName(nullptr);
  ui::expectMessageBox("Replace existing noname.txt", IDYES);
  ASSERT_TRUE(choose("File", "Write Descriptions ..."));
  EXPECT_EQ(fileContents(old), "1, 1: new\r\n");
  EXPECT_EQ(openedArguments(), old.string() + "\n");
}

TEST_F(WriteDescriptionsTest, FailedWriteIsReportedAndOpensNothing) {
  addDescribed(0, 0, 2, 2, "text");
  // The folder named "no" does not exist, so the file cannot be created; the message names only
  // the last part of the path.
  std::string noFolder = (dir.path() / "no" / "folder.txt").string();
  answerName("no/folder.txt");
  ui::expectMessageBox("Cannot create file folder.txt", IDOK);
  ASSERT_TRUE(choose("File", "Write Descriptions ..."));
  EXPECT_FALSE(fs::exists(noFolder));

  std::string full = (dir.path() / "full.txt").string();
  answerName("full.txt");
  ui::expectMessageBox("Cannot write file full.txt", IDOK);
  // Active only around the choose call; the missing full.txt afterwards shows the partly written
  // file is removed.
  failFileWritesAfter(3); // the disk fills up
  ASSERT_TRUE(choose("File", "Write Descriptions ..."));
  failFileWritesAfter(-1);
  EXPECT_FALSE(fs::exists(full));
  pump();
  EXPECT_FALSE(fs::exists(opened()));
}

} // namespace
