/*
 * Tests loading and saving whole drawing files through the document. A file is a preamble of
 * header and settings followed by object records; the records are built by hand with the byte
 * builders, or written by the saver and then read back. Each test runs in a fresh temporary folder
 * against a document whose drawing holds one box, so a failed load can be shown to leave that box,
 * the settings and the heap untouched. Fault injection for heap allocations and file writes is
 * switched on inside single tests and switched off in TearDown before anything is freed. Message
 * texts are compared through fileMessages, and a last test checks how long file names are
 * shortened to fit the message box.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "model/object_heap.h"
#include "persist/drawing_bytes.h"
#include "persist/drawing_file.h"
#include "persist/file_bytes.h"
#include "persist/file_error.h"
#include "persist/object_compare.h"
#include "persist/object_records.h"
#include "support/sample_drawing.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary mode so that comparisons see every stored byte, NULs included.
std::string fileContents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes the hand-made bytes as they are; the temporary stream closes at the end of the statement,
// before any load opens the file.
void writeFile(const std::string& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary) << bytes.str();
}

// A temporary folder, a document with a one-box drawing as the drawing a load
// replaces, and a heap that must end as it began.
class DrawingFileTest : public ::testing::Test {
protected:
  // Creates the drawing list with its sentinel and appends one box; keptPrevious later looks for
  // that box after a failed load.
  void SetUp() override {
    ASSERT_TRUE(createDrawingList(doc));
    previous = makeBox(1, 1, 2, 2);
    appendToDrawing(doc, previous);
  }
  // Write and allocation failures are switched off first, so freeing the document cannot hit an
  // injected failure. The link check and the block count then show that the test left the lists
  // consistent and freed everything it allocated.
  void TearDown() override {
    failFileWritesAfter(-1);
    heapFailAllocation(0);
    EXPECT_EQ(documentLinkFault(doc), "");
    freeDocumentLists(doc);
    EXPECT_EQ(heapLiveBlocks(), liveAtStart) << "blocks leaked";
  }

  LoadResult load(const std::string& path) { return loadDrawing(doc, path.c_str()); }
  // Writes to a path without going through the document, so each test picks the objects and the
  // settings; the default settings apply when none are given.
  SaveResult save(const DrawObject* first, const std::string& path,
                  const DrawingSettings& settings = {}) {
    return writeDrawingFile(path.c_str(), settings, first);
  }
  // Whether the document still holds the drawing it had before a load.
  bool keptPrevious() const {
    // The sentinel's next and the tail both being the old box means the load neither replaced nor
    // extended the one-box drawing.
    return doc.drawingHead->next == previous && doc.drawingTail == previous;
  }

  // Declared before dir and doc, so the count is taken before the fixture's own allocations;
  // TearDown requires the same count once they are freed.
  long liveAtStart = heapLiveBlocks();
  TempDir dir;
  Document doc;
  DrawObject* previous = nullptr;
};

TEST_F(DrawingFileTest, SavedDrawingLoadsBackWithItsSettings) {
  // Every slot holds a value other than its default, a negative grid word among them, so a
  // settings field that is lost or moved shows up.
  DrawingSettings saved{1600, 1200, 90, 60, 15, 20, -1, 0};
  DrawObject* original = makeRecordSample();
  std::string path = dir.file("drawing.qlr");
  ASSERT_TRUE(save(original, path, saved).ok());

  std::string bytes = fileContents(path);
  EXPECT_EQ(bytes.size(), drawingImageSize(original));
  EXPECT_EQ(bytes.substr(0, 13), "Quillora v1.4");
  // The header ends with its NUL at offset 25, so header and settings take 26 + 16 = 42 bytes, the
  // empty-file size checked in the next test.
  EXPECT_EQ(bytes[25], '\0');

  // A selection and an undo entry are set up so the test can show that a successful load clears
  // both.
  doc.selectionHead = doc.selectionTail = previous;
  doc.undoList = makeBox(0, 0, 1, 1);
  LoadResult result = load(path);
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.fileName, path);
  EXPECT_EQ(result.preamble.settings, saved);
  EXPECT_EQ(doc.settings, saved);
  EXPECT_EQ(doc.selectionHead, nullptr) << "the old drawing's selection goes with it";
  EXPECT_EQ(doc.undoList, nullptr);
  // The loaded objects must match the originals field by field and be linked the way the reader
  // links them, with the first object's prev pointing at the sentinel.
  expectSameObjects(original, doc.drawingHead->next);
  expectReaderLinks(doc.drawingHead->next, doc.drawingHead);
  // The sample ends with a group, so the tail is that top-level group and not its last child.
  EXPECT_EQ(doc.drawingTail, result.last);
  EXPECT_EQ(doc.drawingTail->kind, GROUP);
  EXPECT_TRUE(fileMessages(result).empty());

  // The document's own settings are what saveDrawing writes.
  std::string again = dir.file("again.qlr");
  // saveDrawing takes its settings from the document, so identical bytes show that the load stored
  // the file's settings there.
  ASSERT_TRUE(saveDrawing(doc, again.c_str()).ok());
  EXPECT_EQ(fileContents(again), bytes);
  freeObjects(original, Links::NEXT);
}

TEST_F(DrawingFileTest, EmptyDrawingIsHeaderAndSettingsOnlyAndLoadsAsTheSentinel) {
  std::string path = dir.file("empty.qlr");
  ASSERT_TRUE(save(nullptr, path).ok());
  // 42 bytes: the 26-byte header and eight settings words. Loading it gives a list holding only
  // the sentinel, which is then both the tail and the result's last.
  EXPECT_EQ(fs::file_size(path), 42u);
  LoadResult result = load(path);
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.last, doc.drawingHead);
  EXPECT_EQ(doc.drawingTail, doc.drawingHead);
  EXPECT_EQ(doc.drawingHead->next, nullptr);
}

TEST_F(DrawingFileTest, ReadingKeepsTheSettingsAsStoredAndLoadingForcesSizesIntoRange) {
  // Sizes of 0, -5, 2048 and 32767. readDrawingFile reports them as stored, while loadDrawing
  // forces them into 1..2047: 0 and -5 become 1, 2048 and 32767 become 2047, and 1 stays 1.
  DrawingSettings stored{0, -5, 2048, 2047, 1, 32767, 1, 0};
  std::string path = dir.file("odd.qlr");
  writeFile(path, preambleBytes("Quillora v1.4", stored) + boxRecord({1, 2, 3, 4}));

  // Reads into a sentinel the test owns, leaving the document alone; the sentinel is freed
  // together with what it holds.
  DrawObject* head = newObject(LIST_HEAD, 0);
  LoadResult read = readDrawingFile(head, path.c_str());
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.preamble.settings, stored);
  EXPECT_EQ(listShape(head->next), "BOX");
  freeObjects(head, Links::NEXT);

  ASSERT_TRUE(load(path).ok());
  EXPECT_EQ(doc.settings, (DrawingSettings{1, 1, 2047, 2047, 1, 2047, 1, 0}))
      << "any non-zero grid word means shown";
}

TEST_F(DrawingFileTest, LoadFailuresSayWhyOnceAndChangeNothing) {
  std::string missing = dir.file("missing.qlr");
  std::string shortFile = dir.file("short.qlr");
  // The damaged files are: a full preamble one byte short, a complete version 1.3 tag with nothing
  // after it, a tag one byte short, an unknown tag followed by a good box, and one group more than
  // MAX_GROUP_DEPTH.
  writeFile(shortFile, preambleBytes().cut(1));
  std::string shortHeader = dir.file("short_header.qlr");
  // A complete tag of a known version followed by nothing counts as cut short; the same tag
  // without its last byte counts as not a drawing.
  writeFile(shortHeader, preambleBytes("Quillora v1.3").prefix(DRAWING_TAG_BYTES));
  std::string shortTag = dir.file("short_tag.qlr");
  writeFile(shortTag, preambleBytes().prefix(DRAWING_TAG_BYTES - 1));
  std::string otherTag = dir.file("other.qlr");
  writeFile(otherTag, preambleBytes("Quillora v1.5") + boxRecord({}));
  std::string deep = dir.file("deep.qlr");
  Bytes nested = preambleBytes();
  for (int i = 0; i <= MAX_GROUP_DEPTH; ++i)
    nested += groupRecord();
  writeFile(deep, nested + boxRecord({}));

  struct Case {
    std::string path;
    FileStatus status;
    std::string message;
  } cases[] = {
      {missing, FileStatus::CANNOT_OPEN, "Cannot open file " + missing},
      {dir.path().string(), FileStatus::CANNOT_OPEN, "Cannot open file " + dir.path().string()},
      {shortFile, FileStatus::CUT_SHORT, shortFile + " is cut short"},
      {shortHeader, FileStatus::CUT_SHORT, shortHeader + " is cut short"},
      {shortTag, FileStatus::NOT_A_DRAWING, shortTag + " NOT a Valid Quillora File"},
      {otherTag, FileStatus::NOT_A_DRAWING, otherTag + " NOT a Valid Quillora File"},
      {deep, FileStatus::NESTED_TOO_DEEPLY, deep + " has groups nested too deeply"},
  };
  // A marker value in the settings. Every failing case must leave it in place, which shows that
  // settings come only from a file that loads.
  doc.settings.showGrid = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    LoadResult result = load(c.path);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.last, nullptr);
    // Each failure gives exactly one message, so for the short version 1.3 header no conversion
    // notice comes before it.
    EXPECT_EQ(fileMessages(result), std::vector<std::string>{c.message});
    EXPECT_TRUE(keptPrevious());
    EXPECT_EQ(doc.settings.showGrid, -1);
  }
}

// What the reader leaves out reaches the caller; loading goes on without a word.
TEST_F(DrawingFileTest, LoadCountsWhatWasDroppedAndKeepsUnknownKinds) {
  // One record for each kind of damage the reader tolerates: an unknown kind 40, which is kept; a
  // text of length 0; a group with no children; a good box; and a box cut to 30 of its 56 bytes.
  // Only KIND40 and the box remain, and each drop is counted once without any message.
  std::string path = dir.file("damaged.qlr");
  writeFile(path, preambleBytes() + unknownRecord(40) + textRecord("", false, 0) + groupRecord() +
                      groupEnd() + boxRecord({1, 2, 3, 4}) + boxRecord({}).prefix(30));
  LoadResult result = load(path);
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.dropped, (DropCounts{.cutShort = 1, .emptyText = 1, .emptyGroup = 1}));
  EXPECT_TRUE(fileMessages(result).empty());
  EXPECT_EQ(listShape(doc.drawingHead->next), "KIND40 BOX");
  EXPECT_EQ(doc.drawingTail->kind, BOX);
}

TEST_F(DrawingFileTest, RunningOutOfMemoryFailsSilentlyAndChangesNothing) {
  std::string path = dir.file("drawing.qlr");
  writeFile(path, preambleBytes("Quillora v1.4", {100, 100, 10, 10, 5, 5, 0, -1}) +
                      boxRecord({}, "desc") + boxRecord({}));
  // Allocation 1 is the new list's sentinel, 2 and 3 are the first box and its description, so
  // allocation 4 is the second box. Either failure must leave the old drawing, the default
  // settings and the heap as they were.
  for (int failing : {1, 4}) { // the new list's sentinel, the second object
    heapFailAllocation(failing);
    LoadResult result = load(path);
    EXPECT_EQ(result.status, FileStatus::OUT_OF_MEMORY) << failing;
    EXPECT_TRUE(fileMessages(result).empty());
    EXPECT_TRUE(keptPrevious());
    // The file's settings differ from the defaults, so equality shows that none of them were
    // copied in.
    EXPECT_EQ(doc.settings, DrawingSettings{});
  }
}

TEST_F(DrawingFileTest, Version13FileIsAnnouncedThenSavedAsVersion14) {
  std::string path = dir.file("old.qlr");
  Bytes old = preambleBytes("Quillora v1.3") + textRecord("hello", true) + groupRecord(true) +
              pointRecord(POLY, {{0, 0}, {4, 0}, {2, 3}}, true) + groupEnd();
  writeFile(path, old);
  LoadResult result = load(path);
  ASSERT_TRUE(result.ok());
  // Loading announces the conversion once.
  EXPECT_EQ(fileMessages(result),
            std::vector<std::string>{"Converting " + path + " from a Quillora v1.3 File"});
  EXPECT_EQ(listShape(doc.drawingHead->next), "ABC GROUP(POLY)");

  std::string upgraded = dir.file("new.qlr");
  // Saving writes version 1.4. The text, group and polygon records each gain the description
  // length and the link word, 4 bytes each; the group end and the preamble keep their size, so the
  // file grows by 3 * 4 bytes.
  ASSERT_TRUE(saveDrawing(doc, upgraded.c_str()).ok());
  // Every record grows by exactly the two description words.
  EXPECT_EQ(fs::file_size(upgraded), old.data.size() + 3 * 4);
  EXPECT_EQ(fileContents(upgraded).substr(0, 13), "Quillora v1.4");

  // An old file that then fails says both, the notice first.
  std::string deep = dir.file("old_deep.qlr");
  // MAX_GROUP_DEPTH + 1 nested version 1.3 groups.
  Bytes nested = preambleBytes("Quillora v1.3");
  for (int i = 0; i <= MAX_GROUP_DEPTH; ++i)
    nested += groupRecord(true);
  writeFile(deep, nested + boxRecord({}, "", true));
  EXPECT_EQ(fileMessages(load(deep)),
            (std::vector<std::string>{"Converting " + deep + " from a Quillora v1.3 File",
                                      deep + " has groups nested too deeply"}));
}

TEST_F(DrawingFileTest, FailedSaveKeepsTheOldFileByteForByte) {
  DrawObject* drawing = makeRecordSample();
  std::string path = dir.file("precious.qlr");
  ASSERT_TRUE(save(drawing, path).ok());
  std::string old = fileContents(path);
  DrawObject* changed = makeBox(0, 0, 5, 5);

  // The budgets run from no bytes at all up to one byte short of the new image, so every save must
  // fail before the old file is replaced.
  long newSize = static_cast<long>(drawingImageSize(changed));
  for (long budget : {0L, 10L, newSize - 1}) {
    SCOPED_TRACE(budget);
    failFileWritesAfter(budget); // the disk fills up
    SaveResult result = save(changed, path);
    // Write failures are switched off right after the save so that the reads and checks that
    // follow are not affected.
    failFileWritesAfter(-1);
    EXPECT_EQ(result.status, FileStatus::CANNOT_WRITE);
    EXPECT_EQ(fileMessages(result), std::vector<std::string>{"Cannot write file " + path});
    EXPECT_EQ(fileContents(path), old);
    // Only the original file may be left in the folder, so any temporary file made during the
    // failed save must be gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1) << "temporary file left";
  }
  freeObject(changed);
  freeObjects(drawing, Links::NEXT);
}

TEST_F(DrawingFileTest, SaveThatCannotStartSaysSoAndWritesNothing) {
  // A path under a missing folder and a path that is itself a folder both fail with the create
  // message, and the folder is left in place.
  std::string noFolder = dir.file("no/such/folder.qlr");
  EXPECT_EQ(fileMessages(save(nullptr, noFolder)),
            std::vector<std::string>{"Cannot create file " + noFolder});

  std::string folder = dir.file("folder.qlr");
  fs::create_directory(folder);
  EXPECT_EQ(fileMessages(save(nullptr, folder)),
            std::vector<std::string>{"Cannot create file " + folder});
  EXPECT_TRUE(fs::is_directory(folder));
}

// The file gets mode 0640 and is then saved through a symlink. Afterwards the link must still be a
// link, the target must hold 42 + 56 bytes (preamble and one box record), and its mode must still
// be 0640.
TEST_F(DrawingFileTest, SaveReplacesTheFileKeepingPermissionsAndLinks) {
  std::string path = dir.file("shared.qlr");
  ASSERT_TRUE(save(nullptr, path).ok());
  ::chmod(path.c_str(), 0640);
  std::string link = dir.file("link.qlr");
  fs::create_symlink(path, link);

  DrawObject* box = makeBox(0, 0, 5, 5);
  ASSERT_TRUE(save(box, link).ok());
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::file_size(path), 42u + 56u);
  struct stat st {};
  ::stat(path.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  freeObject(box);
}

TEST(FileMessageTest, LongNamesLoseTheirBeginningToFitTheMessageBox) {
  // The message leaves 79 - 26 characters for the name: "..." and the last 50.
  std::string longName = "/home/user/" + std::string(100, 'd') + "/drawing.qlr";
  std::string tail49 = std::string(41, 'b') + "tude.qlr";
  // 10 + 2 + 49 = 61 bytes. The last 50 bytes would begin on the second byte of the two-byte
  // character, so the cut moves past that character and only the 49 bytes after it remain.
  std::string utf8Name = "aaaaaaaaaa\xC3\xA9" + tail49; // the cut falls inside the é
  struct Case {
    std::string name, expected;
  } cases[] = {
      {"short.qlr", "short.qlr NOT a Valid Quillora File"},
      {longName, "..." + longName.substr(longName.size() - 50) + " NOT a Valid Quillora File"},
      {utf8Name, "..." + tail49 + " NOT a Valid Quillora File"},
  };
  for (const Case& c : cases) {
    // Every result must fit MESSAGE_TEXT_MAX; the short name passes through whole.
    std::string text = formatFileMessage(MSG_NOT_A_DRAWING, c.name.c_str());
    EXPECT_LE(text.size(), MESSAGE_TEXT_MAX);
    EXPECT_EQ(text, c.expected);
  }
}

} // namespace
