// Description files: their bytes, the suggested name, and writing them whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/heap_check.h"
#include "model/object_fixtures.h"
#include "model/object_list.h"
#include "persist/description_file.h"
#include "persist/file_bytes.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string fileContents(const std::string& path) {
  // Binary mode keeps each CR LF pair as written.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Fails the test if setDescription fails, and returns obj so it can sit inside chain({...}).
DrawObject* described(DrawObject* obj, const char* text) {
  EXPECT_TRUE(setDescription(obj, text));
  return obj;
}

class DescriptionFileTest : public HeapCheckedTest {
protected:
  void TearDown() override {
    // Turns write failures off before the base teardown, so one test's full disk cannot spill into
    // the next.
    failFileWritesAfter(-1);
    HeapCheckedTest::TearDown();
  }
  TempDir dir;
};

TEST_F(DescriptionFileTest, BytesOfDrawings) {
  // A description block as a file may store it: an empty text, only its NUL.
  auto emptyText = [](DrawObject* obj) {
    // A one-byte zeroed block with length 1: a description that exists but is empty, written as
    // "2, 3: " with nothing after the colon.
    obj->desc = static_cast<char*>(heapAllocZeroed(1));
    obj->descLength = 1;
    return obj;
  };
  const std::string longText(3000, 'x');
  // Each line is the centre of the bounds, then the text, then CR LF. Sums are halved toward zero:
  // (10+31)/2 = 20, (-21+10)/2 = -5. Sums wrap in 16 bits: 30000+30001 = 60001 wraps to -5535,
  // halved to -2767. Groups write only their own description, never their members', and percent
  // signs pass through unchanged.
  struct Case {
    const char* name;
    DrawObject* first;
    std::string bytes;
  } cases[] = {
      {"empty drawing", nullptr, ""},
      {"no descriptions", chain({makeBox(0, 0, 4, 4), makeText("Pump")}), ""},
      {"centres halved toward zero", chain({described(makeBox(10, 20, 31, 41), "Pump")}),
       "20, 30: Pump\r\n"},
      {"negative centres", chain({described(makeBox(-21, 0, 10, 20), "Valve")}),
       "-5, 10: Valve\r\n"},
      {"16-bit sums wrap", chain({described(makeBox(30000, -30000, 30001, -30001), "far")}),
       "-2767, 2767: far\r\n"},
      {"drawing order, undescribed skipped",
       chain({described(makeBox(0, 0, 2, 2), "back"), makeBox(5, 5, 9, 9),
              described(makeLine(0, 0, 100, 0), "front")}),
       "1, 1: back\r\n50, 0: front\r\n"},
      {"two lines and percent signs kept as they are",
       chain({described(makeBox(0, 0, 0, 0), "100% %d %s\r\nsecond"),
              described(makeBox(2, 2, 2, 2), "next")}),
       "0, 0: 100% %d %s\r\nsecond\r\n2, 2: next\r\n"},
      {"group: its own description only",
       chain({described(
                  makeGroup({described(makeBox(0, 0, 10, 10), "inner"), makeBox(20, 20, 30, 40)}),
                  "the group"),
              makeGroup({described(makeBox(0, 0, 4, 4), "hidden"), makeBox(8, 8, 9, 9)})}),
       "15, 20: the group\r\n"},
      {"empty description", chain({emptyText(makeBox(0, 0, 4, 6))}), "2, 3: \r\n"},
      {"long description", chain({described(makeBox(0, 0, 2, 2), longText.c_str())}),
       "1, 1: " + longText + "\r\n"},
      {"8-bit bytes", chain({described(makeBox(0, 0, 2, 2), "caf\xE9")}), "1, 1: caf\xE9\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The string builder and the written file must give the same bytes, including the empty ones.
    EXPECT_EQ(descriptionFileBytes(c.first), c.bytes);
    std::string path = dir.file("out.txt");
    ASSERT_TRUE(writeDescriptionFile(path.c_str(), c.first).ok());
    EXPECT_EQ(fileContents(path), c.bytes);
    freeObjects(c.first, Links::NEXT);
  }
}

TEST_F(DescriptionFileTest, SuggestedName) {
  // Directories are dropped and the name is cut at its first dot. A stem under 15 characters gets
  // ".txt"; a stem of 15 or more is cut to 15 and gets no extension. The multibyte names show that
  // the limit counts characters, not bytes.
  struct Case {
    const char* drawing;
    const char* suggested;
  } cases[] = {
      {"plan.qlr", "plan.txt"},
      {"noname.qlr", "noname.txt"},
      {"PLAN.QLR", "PLAN.txt"},
      {"plan", "plan"},
      {"archive.v2.qlr", "archive.txt"},
      {"averyveryverylongname.qlr", "averyveryverylo"},
      {"fifteen_chars15.qlr", "fifteen_chars15"}, // the dot is the 16th character
      {"abcdefghijklmn.qlr", "abcdefghijklmn.txt"},
      {"/home/me/v1.2/plan.qlr", "plan.txt"},
      {"\xC3\xA9t\xC3\xA9_\xC3\xA9t\xC3\xA9_\xC3\xA9t\xC3\xA9.qlr",
       "\xC3\xA9t\xC3\xA9_\xC3\xA9t\xC3\xA9_\xC3\xA9t\xC3\xA9.txt"},
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
       "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9.qlr",
       "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
       "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(suggestedDescriptionName(c.drawing), c.suggested) << c.drawing;
}

TEST_F(DescriptionFileTest, FailedWriteKeepsTheOldFileWhole) {
  DrawObject* first = chain({described(makeBox(0, 0, 2, 2), "a new description")});
  std::string path = dir.file("plan.txt");
  { std::ofstream(path, std::ios::binary) << "old contents\r\n"; }
  // The write fails at once (budget 0) or after part of the data (budget 5); either way the old
  // file stays, one CANNOT_WRITE message comes back, and the folder holds only that file.
  for (long budget : {0L, 5L}) {
    SCOPED_TRACE(budget);
    failFileWritesAfter(budget); // the disk fills up
    SaveResult result = writeDescriptionFile(path.c_str(), first);
    failFileWritesAfter(-1);
    EXPECT_EQ(result.status, FileStatus::CANNOT_WRITE);
    EXPECT_EQ(fileMessages(result), std::vector<std::string>{"Cannot write file " + path});
    EXPECT_EQ(fileContents(path), "old contents\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1) << "temporary file left";
  }
  freeObjects(first, Links::NEXT);
}

TEST_F(DescriptionFileTest, FileThatCannotBeMadeSaysSo) {
  DrawObject* first = chain({described(makeBox(0, 0, 2, 2), "text")});
  std::string noFolder = dir.file("no/such/folder.txt");
  std::string aFolder = dir.file("folder.txt");
  fs::create_directory(aFolder);
  std::string underAFile = dir.file("plain/inside.txt");
  { std::ofstream(dir.file("plain")) << "x"; }
  // A missing folder, an existing directory, a path under a plain file and /dev/full must each
  // give exactly one "Cannot create file" message.
  for (const std::string& path : {noFolder, aFolder, underAFile, std::string("/dev/full")}) {
    SaveResult result = writeDescriptionFile(path.c_str(), first);
    EXPECT_EQ(fileMessages(result), std::vector<std::string>{"Cannot create file " + path});
  }
  // The directory with the target's name must still be a directory afterwards.
  EXPECT_TRUE(fs::is_directory(aFolder));
  freeObjects(first, Links::NEXT);
}

} // namespace
