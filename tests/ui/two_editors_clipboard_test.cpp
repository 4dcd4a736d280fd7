// Two editors on one X display (an Xvfb server the test starts): objects copied in one
// are pasted in the other through the system clipboard, with the picture offered to
// other programs along the way, and the pasting editor saves them.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "clipboard/clipboard_exchange.h"
#include "model/object_list.h"
#include "persist/drawing_file.h"
#include "persist/object_compare.h"
#include "platform/ui_test_driver.h"
#include "shell/editor_state.h"
#include "support/sample_drawing.h"
#include "temp_dir.h"
#include "ui/program_fixture.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Set for the child processes that play the two editors.
constexpr char COPY_FROM[] = "QUILLORA_TEST_COPY_FROM";
constexpr char PASTE_INTO[] = "QUILLORA_TEST_PASTE_INTO";
// A file the copying editor makes once its copy is on the clipboard, and one the test
// makes when the copying editor may end.
constexpr char SIGNAL_DIR[] = "QUILLORA_TEST_SIGNAL_DIR";

bool exists(const std::string& path) { return std::filesystem::exists(path); }
bool touch(const std::string& path) { return std::ofstream(path).good(); }

std::string signalFile(const char* name) {
  const char* dir = std::getenv(SIGNAL_DIR);
  return std::string(dir ? dir : ".") + "/" + name;
}

// A process of its own, killed and reaped when the test leaves early.
struct Child {
  pid_t pid = 0;
  ~Child() { stop(SIGKILL); }
  void stop(int signal) {
    if (pid <= 0) // kill(0) would hit the whole process group
      return;
    ::kill(pid, signal);
    if (signal == SIGKILL || wait(std::chrono::seconds(5)) == -1) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
    pid = 0;
  }
  // The exit status, or -1 when it did not end within `limit`.
  int wait(std::chrono::seconds limit) {
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
      int status = 0;
      if (::waitpid(pid, &status, WNOHANG) == pid) {
        pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(20ms);
    }
    return -1;
  }
};

// An X server of the test's own, on the first free display number.
class XvfbServer {
public:
  // Ended politely, so it removes its lock file and socket.
  ~XvfbServer() { server_.stop(SIGTERM); }

  bool start() {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
      return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 3);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = {"Xvfb", "-displayfd", "3", "-nolisten",
                                     "tcp",  "-screen",    "0", "1280x1024x24"};
    std::vector<char*> argv;
    for (std::string& a : args)
      argv.push_back(a.data());
    argv.push_back(nullptr);
    const int spawned =
        ::posix_spawnp(&server_.pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
      ::close(pipeFds[0]);
      server_.pid = 0;
      return false;
    }
    // The server writes its display number once it accepts connections.
    std::string number;
    char c;
    while (::read(pipeFds[0], &c, 1) == 1 && c != '\n')
      number += c;
    ::close(pipeFds[0]);
    display_ = ":" + number;
    return !number.empty();
  }
  const std::string& display() const { return display_; }

private:
  Child server_;
  std::string display_;
};

class TwoEditorsClipboard : public ProgramTest {
protected:
  // Runs this test program's `test` in a process of its own on `display`, with
  // `variable` set to `drawing`.
  static bool spawnEditor(Child& child, const char* test, const std::string& display,
                          const char* variable, const std::string& drawing,
                          const std::string& signalDir) {
    std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = std::string("--gtest_filter=TwoEditorsClipboard.") + test;
    char* argv[] = {exe.data(), filter.data(), nullptr};
    std::vector<std::string> env = {std::string(variable) + "=" + drawing,
                                    std::string(SIGNAL_DIR) + "=" + signalDir, "DISPLAY=" + display,
                                    "QT_QPA_PLATFORM=xcb"};
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("QT_QPA_PLATFORM=", 0) != 0 &&
          entry.rfind("WAYLAND_DISPLAY=", 0) != 0)
        env.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& e : env)
      envp.push_back(e.data());
    envp.push_back(nullptr);
    return ::posix_spawn(&child.pid, exe.c_str(), nullptr, nullptr, argv, envp.data()) == 0;
  }

  TempDir dir;
};

// The editor that copies: selects everything with Ctrl+A, copies with Ctrl+C, and
// keeps serving the clipboard until the test says it may end.
TEST_F(TwoEditorsClipboard, CopyingEditor) {
  const char* drawing = std::getenv(COPY_FROM);
  if (!drawing)
    GTEST_SKIP() << "run by ObjectsCopiedInOneEditorArePastedInTheOther";
  ::alarm(90); // ends it, should the test that started it be gone
  ASSERT_TRUE(start(drawing));
  ui::key('A', ui::CONTROL);
  pump();
  ui::key('C', ui::CONTROL);
  pump();
  ASSERT_TRUE(clipboardOffersDrawing());
  ASSERT_TRUE(touch(signalFile("copied")));
  ASSERT_TRUE(pumpUntil([] { return exists(signalFile("done")); }, 60s));
}

// The editor that pastes: waits until the clipboard offers drawing objects, takes
// the picture as another program would, pastes with Ctrl+V and saves with Ctrl+S.
TEST_F(TwoEditorsClipboard, PastingEditor) {
  const char* drawing = std::getenv(PASTE_INTO);
  if (!drawing)
    GTEST_SKIP() << "run by ObjectsCopiedInOneEditorArePastedInTheOther";
  ::alarm(90);
  ASSERT_TRUE(start(drawing));
  ASSERT_TRUE(pumpUntil([] { return clipboardOffersDrawing(); }, 30s));
  EXPECT_NE(ui::systemClipboardData("image/svg+xml").find("<svg"), std::string::npos);
  EXPECT_EQ(ui::systemClipboardData("image/png").substr(1, 3), "PNG");
  ui::key('V', ui::CONTROL);
  pump();
  ui::key('S', ui::CONTROL);
  pump();
  EXPECT_EQ(editorState.document.isDirty, 0);
  EXPECT_TRUE(ui::messageBoxesSeen().empty());
}

TEST_F(TwoEditorsClipboard, ObjectsCopiedInOneEditorArePastedInTheOther) {
  XvfbServer server;
  ASSERT_TRUE(server.start()) << "Xvfb did not start (scripts/setup.sh installs it)";

  const std::string source = dir.file("source.qlr");
  const std::string target = dir.file("target.qlr");
  ASSERT_TRUE(writeTestDrawing(source, DrawingSettings{}, makeRecordSample()));
  ASSERT_TRUE(writeTestDrawing(target, DrawingSettings{}, makeBox(10, 10, 40, 40)));

  Child copier, paster;
  ASSERT_TRUE(
      spawnEditor(copier, "CopyingEditor", server.display(), COPY_FROM, source, dir.path()));
  const auto end = Clock::now() + 60s;
  while (!exists(dir.file("copied")) && Clock::now() < end && copier.wait(0s) == -1)
    std::this_thread::sleep_for(20ms);
  ASSERT_TRUE(exists(dir.file("copied"))) << "the copying editor did not copy";

  ASSERT_TRUE(
      spawnEditor(paster, "PastingEditor", server.display(), PASTE_INTO, target, dir.path()));
  EXPECT_EQ(paster.wait(60s), 0) << "the pasting editor failed; its output says why";
  ASSERT_TRUE(touch(dir.file("done")));
  EXPECT_EQ(copier.wait(30s), 0);

  // The saved drawing: its own box, then every object of the source, as they were.
  Document expected, saved;
  ASSERT_TRUE(createDrawingList(expected) && createDrawingList(saved));
  ASSERT_TRUE(loadDrawing(expected, source.c_str()).ok());
  ASSERT_TRUE(loadDrawing(saved, target.c_str()).ok());
  const DrawObject* box = saved.drawingHead->next;
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->kind, BOX);
  expectSameObjects(expected.drawingHead->next, box->next);
  freeDocumentLists(expected);
  freeDocumentLists(saved);
}

} // namespace
