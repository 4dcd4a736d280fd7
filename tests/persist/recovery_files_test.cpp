// Recovery copies on disk: where they go, names that keep editors apart, the
// info record read back, leftovers of killed writers, and telling a running
// writer from a dead one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include "persist/recovery_files.h"
#include "temp_dir.h"

namespace {

// Sets or unsets an environment variable for the object's lifetime and puts the earlier state back
// in the destructor. A null value unsets the variable. had_ records whether the variable existed
// before, so one that was unset ends up unset again rather than set to an empty string.
class ScopedEnv {
public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied into a std::string because the pointer getenv returns may be
    // overwritten by the setenv that follows.
    if (const char* old = std::getenv(name))
      old_ = old, had_ = true;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (had_)
      ::setenv(name_, old_.c_str(), 1);
    else
      ::unsetenv(name_);
  }

private:
  // Only the pointer is kept, so the name passed in must outlive the object; every caller here
  // passes a string literal.
  const char* name_;
  std::string old_;
  bool had_ = false;
};

// The bytes written as a drawing. writeCopy's size takes the first 1, 2 or 3 of them, so a copy's
// file size shows which write produced it.
const uint8_t IMAGE[] = {'Q', 'l', 'r'};

// For an empty name, filePath stays empty rather than becoming the bare directory. The space in
// the directory checks that the record keeps such paths intact.
RecoveryInfo infoOf(const RecoveryOwner& owner, const std::string& name) {
  RecoveryInfo info;
  info.owner = owner;
  info.fileName = name;
  info.filePath = name.empty() ? "" : "/home/a b/" + name;
  return info;
}

// Writes owner's copy and dates it `written` seconds after the epoch.
bool writeCopy(const std::string& folder, const RecoveryOwner& owner, const std::string& name,
               long long written, size_t size = 3) {
  // A failed write returns false before any timestamp is touched.
  if (!writeRecoveryCopy(folder, infoOf(owner, name), IMAGE, size).ok())
    return false;
  // Access and modification times are both set to `written`, so tests can order copies by age
  // without sleeping.
  utimbuf times{static_cast<time_t>(written), static_cast<time_t>(written)};
  return ::utime(recoveryDrawingPath(folder, owner).c_str(), &times) == 0;
}

// XDG_STATE_HOME is used only when it is absolute. Otherwise the folder falls back to
// HOME/.local/state, and with neither set the result is empty.
TEST(RecoveryFiles, FolderFollowsXdgStateHome) {
  struct Case {
    const char* state;
    const char* home;
    const char* folder;
  } cases[] = {
      {"/s", "/h", "/s/quillora/recovery"},
      {nullptr, "/h", "/h/.local/state/quillora/recovery"},
      {"relative", "/h", "/h/.local/state/quillora/recovery"}, // not absolute: ignored
      {nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    // Both variables are restored at the end of each iteration, when the ScopedEnv objects are
    // destroyed.
    ScopedEnv state("XDG_STATE_HOME", c.state), home("HOME", c.home);
    EXPECT_EQ(recoveryFolder(), c.folder);
  }
}

// Two editors at once, and a later one that got a dead one's process id, each
// have their own copy; removing one leaves the others.
TEST(RecoveryFiles, EachWriterHasItsOwnCopy) {
  TempDir dir;
  const std::string folder = (dir.path() / "state" / "recovery").string();
  // Each variant differs from a in one field: b in pid, c in startTicks. Copies must therefore be
  // keyed by both fields to keep a and c apart.
  RecoveryOwner a = thisRecoveryOwner(), b = a, c = a;
  b.pid = a.pid + 1;
  c.startTicks = a.startTicks + 1; // the same id, reused
  // A newline and a backslash in the name check that the info record stores them and reads them
  // back unchanged.
  const std::string tricky = "odd\nname\\.qlr";
  ASSERT_TRUE(writeCopy(folder, a, "a.qlr", 300));
  ASSERT_TRUE(writeCopy(folder, b, tricky, 100));
  ASSERT_TRUE(writeCopy(folder, c, "", 200, 2));
  // Masking with perms::all drops the non-permission bits, leaving an expected mode of 0700 on the
  // created folder.
  EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all)
      << "drawings are private work";

  auto copies = listRecoveryCopies(folder);
  ASSERT_EQ(copies.size(), 3u);
  // Copies are listed by written time (b at 100, c at 200, a at 300), not by the order they were
  // written (a, b, c).
  EXPECT_EQ(copies[0].info.owner, b) << "oldest first";
  EXPECT_EQ(copies[0].info.fileName, tricky);
  EXPECT_EQ(copies[0].info.filePath, "/home/a b/" + tricky);
  EXPECT_EQ(copies[1].info.owner, c);
  EXPECT_EQ(copies[1].info.filePath, "");
  EXPECT_EQ(std::filesystem::file_size(copies[1].drawingPath), 2u);
  EXPECT_EQ(copies[2].info.owner, a);
  EXPECT_EQ(copies[2].info.writtenAt, 300) << "the time of the drawing's last write";

  // A new drawing under the same name rewrites the copy, not the record.
  ASSERT_TRUE(writeRecoveryCopy(folder, infoOf(a, "a.qlr"), IMAGE, 1).ok());
  // a writes again under the same name and then under a new one. The count stays at three, so a
  // copy belongs to its owner rather than to a file name.
  ASSERT_TRUE(writeRecoveryCopy(folder, infoOf(a, "renamed.qlr"), IMAGE, 1).ok());
  copies = listRecoveryCopies(folder);
  ASSERT_EQ(copies.size(), 3u);
  EXPECT_EQ(copies[2].info.fileName, "renamed.qlr") << "the record follows the name";
  EXPECT_EQ(std::filesystem::file_size(copies[2].drawingPath), 1u);

  // Removing one owner's copy leaves the other two in the same time order.
  EXPECT_TRUE(removeRecoveryCopy(folder, b));
  copies = listRecoveryCopies(folder);
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies[0].info.owner, c);
  EXPECT_EQ(copies[1].info.owner, a);
}

TEST(RecoveryFiles, OnlyWholeCopiesAreListed) {
  TempDir dir;
  const std::string folder = dir.path().string();
  RecoveryOwner a = thisRecoveryOwner(), b = a;
  b.pid = a.pid + 1;
  ASSERT_TRUE(writeCopy(folder, a, "a.qlr", 1));
  ASSERT_TRUE(writeCopy(folder, b, "b.qlr", 2));
  std::filesystem::remove(recoveryDrawingPath(folder, b)); // the info without its drawing
  // A stray info file whose pid is not a number must be skipped, not listed.
  std::ofstream(recoveryInfoPath(folder, b) + ".info") << "pid=x\n";
  std::ofstream(dir.file("quillora-9-9.info")) << "name=a.qlr\n"; // no owner
  std::ofstream(dir.file("notes.info")) << "pid=5\nstart=5\n";
  auto copies = listRecoveryCopies(folder);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0].info.owner, a);
  // A folder that does not exist gives an empty list rather than an error.
  EXPECT_TRUE(listRecoveryCopies(dir.file("missing")).empty());

  // Half-written temporaries of a killed writer go once they are old; a fresh
  // one may be a running editor's write.
  const std::string oldTemp = dir.file(".quillora-7-7.qlr.a1b2c3");
  const std::string newTemp = dir.file(".quillora-8-8.qlr.d4e5f6");
  std::ofstream(oldTemp) << "half";
  std::ofstream(newTemp) << "half";
  utimbuf longAgo{1000, 1000};
  ASSERT_EQ(::utime(oldTemp.c_str(), &longAgo), 0);
  // notes.info is made just as old to show that age alone does not get a file removed; its name
  // does not match this program's pattern.
  ASSERT_EQ(::utime(dir.file("notes.info").c_str(), &longAgo), 0);
  removeAbandonedRecoveryFiles(folder);
  EXPECT_FALSE(std::filesystem::exists(oldTemp));
  EXPECT_TRUE(std::filesystem::exists(newTemp));
  EXPECT_TRUE(std::filesystem::exists(dir.file("notes.info"))) << "not ours";
  // Cleanup leaves a's complete copy in place.
  EXPECT_EQ(listRecoveryCopies(folder).size(), 1u);
}

TEST(RecoveryFiles, WriteIntoAnUnusableFolderFails) {
  TempDir dir;
  // A regular file stands where a parent folder is needed, so the recovery folder cannot be
  // created.
  std::ofstream(dir.file("blocked")) << "a file, not a folder";
  SaveResult result = writeRecoveryCopy(dir.file("blocked/recovery"),
                                        infoOf(thisRecoveryOwner(), "a.qlr"), IMAGE, 3);
  EXPECT_EQ(result.status, FileStatus::CANNOT_CREATE);
  // An empty folder, which recoveryFolder returns when neither variable is set, is refused as
  // well.
  EXPECT_FALSE(writeRecoveryCopy("", infoOf(thisRecoveryOwner(), "a.qlr"), IMAGE, 3).ok());
}

TEST(RecoveryFiles, TellsRunningWritersFromDeadOnes) {
  pid_t child = ::fork();
  // _exit skips atexit handlers and gtest's teardown in the child.
  if (child == 0)
    ::_exit(0);
  ASSERT_GT(child, 0);
  ::waitpid(child, nullptr, 0); // its id now names no process

  const RecoveryOwner self = thisRecoveryOwner();
  RecoveryOwner dead = self, reused = self, rebooted = self, elsewhere = self;
  dead.pid = child;
  reused.startTicks += 1;
  rebooted.bootId = "another boot";
  // A process on another host cannot be checked from here, so its state is UNKNOWN. A different
  // boot id, on the other hand, means the owner is surely GONE.
  elsewhere.host = "another-host";
  struct Case {
    const char* name;
    RecoveryOwner owner;
    OwnerState state;
  } cases[] = {
      {"this process", self, OwnerState::RUNNING},
      {"a process that ended", dead, OwnerState::GONE},
      {"its id taken by a newer process", reused, OwnerState::GONE},
      {"before the machine restarted", rebooted, OwnerState::GONE},
      {"on another host", elsewhere, OwnerState::UNKNOWN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(recoveryOwnerState(c.owner), c.state);
  }
}

} // namespace
