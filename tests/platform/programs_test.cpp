// Starting other programs, observed through a recording program first in PATH,
// and the choice of the toolkit's platform on a Wayland session.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include "platform/programs.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string fileContents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Waits up to ten seconds for `done`; a hang is a failure, not a stuck run.
template <class Done> bool eventually(Done done) {
  for (int i = 0; i < 1000; ++i) {
    if (done())
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

// The process state letter of `pid` from /proc ('Z' for a zombie), or 0 when
// there is no such process.
char processState(const std::string& pid) {
  std::string stat = fileContents("/proc/" + pid + "/stat");
  size_t close = stat.rfind(')');
  return close == std::string::npos || close + 2 >= stat.size() ? 0 : stat[close + 2];
}

// A program called `recorder` in a folder put first in PATH: it writes its
// pid, then each argument on a line of its own, and ends once `release`
// exists, so a test can see it running after launchProgram returned.
class LaunchProgramTest : public ::testing::Test {
protected:
  void SetUp() override {
    const char* path = std::getenv("PATH");
    oldPath = path ? path : "";
    std::string script = dir.file("recorder");
    std::ofstream(script) << "#!/bin/sh\n"
                             "out='"
                          << dir.file("args") << "'\n"
                          << "echo $$ > \"$out.tmp\"\n"
                             "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out.tmp\"; done\n"
                             "mv \"$out.tmp\" \"$out\"\n"
                             "while [ ! -e '"
                          << dir.file("release") << "' ]; do sleep 0.02; done\n";
    ::chmod(script.c_str(), 0755);
    ::setenv("PATH", (dir.path().string() + ":" + oldPath).c_str(), 1);
  }
  void TearDown() override { ::setenv("PATH", oldPath.c_str(), 1); }

  TempDir dir;
  std::string oldPath;
};

TEST_F(LaunchProgramTest, PassesArgumentsAsTheyAreAndNeverWaitsAndLeavesNoZombie) {
  const std::vector<std::string> args = {"recorder",
                                         "plain.txt",
                                         "two words.txt",
                                         "it's \"quoted\".txt",
                                         "$(touch hacked); rm -rf x",
                                         "-n",
                                         "`id` | cat > y",
                                         "caf\xC3\xA9.txt"};
  ASSERT_TRUE(launchProgram(args));
  std::string record = dir.file("args");
  ASSERT_TRUE(eventually([&] { return fs::exists(record); }));

  std::vector<std::string> lines;
  std::ifstream in(record);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  ASSERT_FALSE(lines.empty());
  std::string pid = lines.front();
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()),
            std::vector<std::string>(args.begin() + 1, args.end()));
  EXPECT_FALSE(fs::exists(dir.file("hacked"))) << "a shell read the arguments";

  EXPECT_NE(processState(pid), 'Z') << "still running after launchProgram returned";
  EXPECT_NE(processState(pid), 0);
  std::ofstream(dir.file("release")) << "";
  EXPECT_TRUE(eventually([&] { return processState(pid) == 0; })) << "left as a zombie";
}

TEST_F(LaunchProgramTest, ProgramThatCannotStartIsReported) {
  EXPECT_FALSE(launchProgram({"no-such-program-anywhere"}));
  EXPECT_FALSE(launchProgram({}));
  std::string notExecutable = dir.file("not-executable");
  std::ofstream(notExecutable) << "#!/bin/sh\n";
  EXPECT_FALSE(launchProgram({"not-executable"}));
}

TEST(ToolkitPlatformTest, XWaylandOnWaylandUnlessTheUserChose) {
  struct Case {
    const char *qt, *wayland, *session, *display, *chosen;
  } cases[] = {
      {nullptr, "wayland-0", nullptr, ":0", "xcb"},
      {nullptr, nullptr, "wayland", ":0", "xcb"},
      {"", "wayland-0", "wayland", ":1", "xcb"},
      {"wayland", "wayland-0", "wayland", ":0", nullptr}, // the user's choice
      {"offscreen", nullptr, nullptr, nullptr, nullptr},
      {nullptr, nullptr, "x11", ":0", nullptr},
      {nullptr, nullptr, nullptr, ":0", nullptr},
      {nullptr, "wayland-0", "wayland", nullptr, nullptr}, // no XWayland: Wayland it is
  };
  for (const Case& c : cases) {
    const char* chosen = toolkitPlatformFor(c.qt, c.wayland, c.session, c.display);
    EXPECT_STREQ(chosen, c.chosen)
        << (c.qt ? c.qt : "-") << " " << (c.wayland ? c.wayland : "-") << " "
        << (c.session ? c.session : "-") << " " << (c.display ? c.display : "-");
  }
}

} // namespace
