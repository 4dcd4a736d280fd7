// Recovery copies in the whole program: an editor killed with unsaved changes
// gets them back at the next start, a running editor's copy is not offered to
// a second one, a copy that cannot be written harms nothing, and the copy's
// rhythm (once an interval, never mid-gesture) and its removal on saving.
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "model/object_fixtures.h"
#include "model/object_list.h"
#include "persist/drawing_file.h"
#include "persist/recovery_files.h"
#include "platform/ui_test_driver.h"
#include "platform/user.h"
#include "shell/editor_state.h"
#include "shell/program_entry.h"
#include "temp_dir.h"
#include "ui/program_fixture.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Set for the child process that plays the editor which gets killed.
constexpr char CHILD_DRAWING[] = "QUILLORA_TEST_CHILD_DRAWING";
constexpr char CHILD_STATE[] = "QUILLORA_TEST_CHILD_STATE";

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The number of top-level objects in a drawing file; -1 when it does not read.
int objectsIn(const std::string& path) {
  Document doc;
  if (!createDrawingList(doc))
    return -1;
  int count = -1;
  if (loadDrawing(doc, path.c_str()).ok()) {
    count = 0;
    for (DrawObject* o = doc.drawingHead->next; o; o = o->next)
      ++count;
  }
  freeDocumentLists(doc);
  return count;
}

class RecoveryTest : public ProgramTest {
protected:
  void SetUp() override {
    ProgramTest::SetUp();
    setInterval(200);
  }
  void TearDown() override {
    ProgramTest::TearDown();
    ::unsetenv("QUILLORA_RECOVERY_INTERVAL_MS");
  }
  static void setInterval(int ms) {
    ::setenv("QUILLORA_RECOVERY_INTERVAL_MS", std::to_string(ms).c_str(), 1);
  }
  std::string folder() const { return (stateHome.path() / "quillora" / "recovery").string(); }
  std::vector<RecoveryCopy> copies() const { return listRecoveryCopies(folder()); }
  std::string ownCopy() const { return recoveryDrawingPath(folder(), thisRecoveryOwner()); }

  void pumpFor(std::chrono::milliseconds time) {
    pumpUntil([] { return false; }, time);
  }

  void addBox(int left) {
    DrawObject* box = newObject(BOX, 0);
    box->bounds = {static_cast<int16_t>(left), 10, static_cast<int16_t>(left + 30), 40};
    appendToDrawing(editorState.document, box);
    editorState.document.isDirty = 1;
  }

  // A saved drawing of one box, and the program started on it.
  void startOnDrawing() {
    drawingPath = dir.file("plan.qlr");
    DrawObject* box = newObject(BOX, 0);
    box->bounds = {100, 100, 150, 150};
    ASSERT_TRUE(writeTestDrawing(drawingPath, DrawingSettings{}, box));
    ASSERT_TRUE(start(drawingPath.c_str()));
  }

  TempDir dir;
  std::string drawingPath;
};

// The editor that gets killed: started by the crash test as a child process,
// it changes the drawing through the canvas and runs on until it is killed.
TEST_F(RecoveryTest, ChildEditsUntilKilled) {
  const char* drawing = std::getenv(CHILD_DRAWING);
  if (!drawing)
    GTEST_SKIP() << "run by CrashedEditorsDrawingComesBack";
  ::setenv("XDG_STATE_HOME", std::getenv(CHILD_STATE), 1);
  ASSERT_TRUE(start(drawing));
  ui::click(editorState.paletteButtons[BOX], 12, 12); // the box tool, for one object
  pump();
  ui::press(editorState.canvasWindow, 20, 20);
  ui::move(editorState.canvasWindow, 60, 50);
  ui::release(editorState.canvasWindow, 60, 50);
  pump();
  ASSERT_EQ(editorState.document.isDirty, 1);
  ::alarm(60);      // ends it, should the test that started it be gone
  runMessageLoop(); // the program's own loop, waiting in GetMessage, until killed
}

TEST_F(RecoveryTest, CrashedEditorsDrawingComesBack) {
  drawingPath = dir.file("plan.qlr");
  DrawObject* box = newObject(BOX, 0);
  box->bounds = {100, 100, 150, 150};
  ASSERT_TRUE(writeTestDrawing(drawingPath, DrawingSettings{}, box));
  const std::string original = fileBytes(drawingPath);

  // The other editor runs in a process of its own, on the same recovery folder.
  std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
  std::string filter = "--gtest_filter=RecoveryTest.ChildEditsUntilKilled";
  char* argv[] = {exe.data(), filter.data(), nullptr};
  ::setenv(CHILD_DRAWING, drawingPath.c_str(), 1);
  ::setenv(CHILD_STATE, stateHome.path().c_str(), 1);
  pid_t child = 0;
  int spawned = ::posix_spawn(&child, exe.c_str(), nullptr, nullptr, argv, environ);
  ::unsetenv(CHILD_DRAWING);
  ::unsetenv(CHILD_STATE);
  ASSERT_EQ(spawned, 0);
  struct Reaper {
    pid_t pid;
    ~Reaper() {
      if (pid <= 0) // kill(0) would hit the whole process group
        return;
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  } reaper{child};

  ASSERT_TRUE(pumpUntil([&] {
    auto found = copies();
    return !found.empty() && objectsIn(found.front().drawingPath) == 2;
  })) << "the other editor wrote its copy with the new box";
  RecoveryCopy theirs = copies().front();
  EXPECT_EQ(theirs.info.owner.pid, child);
  EXPECT_EQ(theirs.info.filePath, drawingPath);
  EXPECT_EQ(recoveryOwnerState(theirs.info.owner), OwnerState::RUNNING);

  // A second editor leaves the running one's copy alone (a question would fail).
  ASSERT_TRUE(start(""));
  DestroyWindow(frame);
  pump();
  quit = false;
  EXPECT_TRUE(std::filesystem::exists(theirs.drawingPath)) << "ending removes only its own copy";

  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  reaper.pid = 0;
  EXPECT_EQ(recoveryOwnerState(theirs.info.owner), OwnerState::GONE);
  EXPECT_EQ(fileBytes(drawingPath), original) << "the user's file was never written";

  std::time_t written = static_cast<std::time_t>(theirs.info.writtenAt);
  char when[32];
  std::strftime(when, sizeof when, "%Y-%m-%d %H:%M", std::localtime(&written));
  ui::expectMessageBox(("Recover unsaved drawing " + drawingPath + " from " + when + "?").c_str(),
                       IDYES);
  ASSERT_TRUE(start(""));
  ASSERT_EQ(ui::messageBoxesSeen().size(), 1u);
  EXPECT_EQ(ui::messageBoxesSeen()[0].type, unsigned(MB_YESNO | MB_ICONQUESTION));
  EXPECT_EQ(ui::messageBoxesSeen()[0].caption, "QUILLORA");
  const Document& doc = editorState.document;
  EXPECT_EQ(doc.isDirty, 1);
  EXPECT_EQ(doc.fileName, drawingPath) << "saved where it came from, whatever the folder";
  char title[128];
  GetWindowText(frame, title, sizeof title);
  EXPECT_EQ(std::string(title), drawingPath);
  ASSERT_TRUE(doc.drawingHead->next && doc.drawingHead->next->next);
  EXPECT_EQ(doc.drawingHead->next->next->kind, BOX) << "the box drawn before the crash";
  EXPECT_FALSE(std::filesystem::exists(theirs.drawingPath)) << "taken over by this editor";
  EXPECT_EQ(objectsIn(ownCopy()), 2);

  ASSERT_TRUE(choose("File", "Save"));
  EXPECT_EQ(objectsIn(drawingPath), 2);
  EXPECT_TRUE(copies().empty()) << "saved: no copy is needed";
}

TEST_F(RecoveryTest, CopyWrittenOnceAnIntervalAndNeverMidGesture) {
  setInterval(1000);
  ASSERT_TRUE(start(""));
  addBox(10);
  // A press on the empty canvas starts an area selection: the button is held.
  ui::press(editorState.canvasWindow, 300, 250);
  pumpFor(1500ms);
  EXPECT_TRUE(copies().empty()) << "written in the middle of a gesture";
  ui::release(editorState.canvasWindow, 300, 250);
  ASSERT_TRUE(pumpUntil([&] { return objectsIn(ownCopy()) == 1; }));
  ASSERT_EQ(copies().size(), 1u);
  EXPECT_EQ(copies()[0].info.fileName, UNTITLED_FILE_NAME);
  EXPECT_EQ(copies()[0].info.filePath, "") << "a drawing never saved has no path";
  const auto first = std::filesystem::last_write_time(ownCopy());

  addBox(60);
  ASSERT_TRUE(pumpUntil([&] { return objectsIn(ownCopy()) == 2; }));
  const auto second = std::filesystem::last_write_time(ownCopy());
  // The file times lag the decision to write by the few milliseconds a write takes.
  EXPECT_GE(second - first, 900ms) << "at most one write an interval";

  pumpFor(2500ms);
  EXPECT_EQ(std::filesystem::last_write_time(ownCopy()), second) << "nothing new, nothing written";
}

TEST_F(RecoveryTest, UnwritableFolderHarmsNothingAndIsRetriedSilently) {
  // The recovery folder cannot be made: a file stands where it would go.
  { std::ofstream block(stateHome.path() / "quillora"); }
  startOnDrawing();
  const std::string original = fileBytes(drawingPath);
  addBox(10);
  pumpFor(1000ms); // several intervals; a message box would fail the test
  EXPECT_TRUE(ui::messageBoxesSeen().empty());
  EXPECT_EQ(fileBytes(drawingPath), original);
  EXPECT_EQ(editorState.document.isDirty, 1);

  std::filesystem::remove(stateHome.path() / "quillora");
  EXPECT_TRUE(pumpUntil([&] { return objectsIn(ownCopy()) == 2; })) << "tried again later";
  EXPECT_EQ(fileBytes(drawingPath), original);
}

TEST_F(RecoveryTest, CopyGoesWhenTheDrawingIsSavedOrDropped) {
  struct Case {
    const char* name;
    bool saved; // else No to the question on leaving
  } cases[] = {{"saved", true}, {"No on leaving", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    quit = false;
    startOnDrawing();
    addBox(10);
    ASSERT_TRUE(pumpUntil([&] { return objectsIn(ownCopy()) == 2; }));
    if (c.saved) {
      choose("File", "Save");
    } else {
      ui::expectMessageBox(("Save " + drawingPath + " Before Quitting?").c_str(), IDNO);
      choose("File", "Exit");
    }
    EXPECT_TRUE(copies().empty());
    EXPECT_FALSE(std::filesystem::exists(ownCopy()));
    EXPECT_EQ(objectsIn(drawingPath), c.saved ? 2 : 1);
    pumpFor(500ms);
    EXPECT_TRUE(copies().empty()) << "saved or dropped: nothing more to keep";
    if (IsWindow(frame)) {
      editorState.document.isDirty = 0;
      DestroyWindow(frame);
      pump();
    }
    frame = nullptr;
  }
}

} // namespace
