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
#include "persist/object_compare.h"
#include "persist/object_records.h"
#include "persist/sample_drawing.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "resources/main_menu.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string fileContents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::string& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary) << bytes.str();
}

struct Message {
  std::string text, caption;
  UINT type;
  bool listUntouched; // the drawing list had not been changed when it was shown
};

// A temporary folder, the editor state at its start-up values with a menu that
// has the two grid items, message boxes recorded, and a heap that must end as
// it began. `head` is the sentinel that loads link after.
class DrawingFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetEditorState();
    editorState.mainMenu = CreateMenu();
    AppendMenu(editorState.mainMenu, MF_ENABLED, CMD_SHOW_GRID, "Show Grid");
    AppendMenu(editorState.mainMenu, MF_ENABLED, CMD_SNAP_TO_GRID, "Snap to Grid");
    previousHandler =
        setMessageBoxHandler([this](HWND, const char* text, const char* caption, UINT type) {
          messages.push_back({text, caption, type, head->next == previous});
          return IDOK;
        });
  }
  void TearDown() override {
    setMessageBoxHandler(previousHandler);
    failFileWritesAfter(-1);
    heapFailAllocation(0);
    freeObjects(head, true, false);
    DestroyMenu(editorState.mainMenu);
    resetEditorState();
    EXPECT_EQ(heapLiveBlocks(), liveAtStart) << "blocks leaked";
  }

  bool checked(UINT command) { return GetMenuState(editorState.mainMenu, command, 0) & MF_CHECKED; }

  DrawObject* load(const std::string& path, bool applySettings = true) {
    std::string name = path;
    return loadDrawing(nullptr, head, name.data(), false, applySettings);
  }
  int save(const DrawObject* first, const std::string& path) {
    std::string name = path;
    return saveDrawing(nullptr, const_cast<DrawObject*>(first), name.data(), false);
  }

  // Puts a one-box list after `head`, as a caller's previous drawing. The test
  // frees it once a load has replaced it; otherwise `head` still holds it.
  void givePreviousDrawing() {
    previous = makeBox(1, 1, 2, 2);
    head->next = head->selNext = previous;
    previous->prev = head;
  }

  void expectOneError(const std::string& text) {
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, text);
    EXPECT_EQ(messages[0].caption, "QUILLORA");
    EXPECT_EQ(messages[0].type, MB_OK | MB_ICONEXCLAMATION);
  }

  long liveAtStart = heapLiveBlocks();
  TempDir dir;
  DrawObject* head = newObject(LIST_HEAD, 0);
  DrawObject* previous = nullptr;
  std::vector<Message> messages;
  MessageBoxHandler previousHandler;
};

TEST_F(DrawingFileTest, SavedDrawingLoadsBackWithItsSettingsAndGridChecks) {
  DrawingSettings saved{1600, 1200, 90, 60, 15, 20, -1, 0};
  editorState.settings = saved;
  DrawObject* original = sampleDrawing();
  std::string path = dir.file("drawing.qlr");
  ASSERT_EQ(save(original, path), 1);

  std::string bytes = fileContents(path);
  EXPECT_EQ(bytes.size(), drawingImageSize(original));
  EXPECT_EQ(bytes.substr(0, 13), "Quillora v1.4");
  EXPECT_EQ(bytes[25], '\0');

  editorState.settings = DrawingSettings{};
  DrawObject* last = load(path);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(editorState.settings, saved);
  EXPECT_TRUE(checked(CMD_SHOW_GRID));
  EXPECT_FALSE(checked(CMD_SNAP_TO_GRID));
  expectSameObjects(original, head->next);
  expectReaderLinks(head->next, head);
  EXPECT_EQ(last->kind, GROUP);
  EXPECT_EQ(last->next, nullptr);
  EXPECT_TRUE(messages.empty());
  freeObjects(original, true, false);
}

TEST_F(DrawingFileTest, EmptyDrawingIsHeaderAndSettingsOnlyAndLoadsAsTheSentinel) {
  std::string path = dir.file("empty.qlr");
  ASSERT_EQ(save(nullptr, path), 1);
  EXPECT_EQ(fs::file_size(path), 42u);
  givePreviousDrawing();
  EXPECT_EQ(load(path), head);
  EXPECT_EQ(head->next, nullptr);
  freeObjects(previous, false, false);
}

TEST_F(DrawingFileTest, LoadingWithoutSettingsLeavesEditorAndMenuAlone) {
  DrawingSettings stored{400, 300, 40, 40, 20, 20, -1, -1};
  std::string path = dir.file("library.qlr");
  writeFile(path, preambleBytes("Quillora v1.4", stored) + boxRecord({1, 2, 3, 4}));
  ASSERT_NE(load(path, false), nullptr);
  EXPECT_EQ(editorState.settings, DrawingSettings{});
  EXPECT_FALSE(checked(CMD_SHOW_GRID));
  EXPECT_FALSE(checked(CMD_SNAP_TO_GRID));
  EXPECT_EQ(listShape(head->next), "BOX");
}

TEST_F(DrawingFileTest, SettingsAreTakenAsStoredExceptSizesOutOfRange) {
  std::string path = dir.file("odd.qlr");
  writeFile(path, preambleBytes("Quillora v1.4", {0, -5, 2048, 2047, 1, 32767, 1, 0}));
  ASSERT_NE(load(path), nullptr);
  EXPECT_EQ(editorState.settings, (DrawingSettings{1, 1, 2047, 2047, 1, 2047, 1, 0}));
  EXPECT_TRUE(checked(CMD_SHOW_GRID)) << "any non-zero word means shown";
}

TEST_F(DrawingFileTest, LoadFailuresReportOnceAndChangeNothing) {
  std::string missing = dir.file("missing.qlr");
  std::string shortFile = dir.file("short.qlr");
  writeFile(shortFile, preambleBytes().cut(1));
  std::string otherTag = dir.file("other.qlr");
  writeFile(otherTag, preambleBytes("Quillora v1.5") + boxRecord({}));
  std::string deep = dir.file("deep.qlr");
  Bytes nested = preambleBytes();
  for (int i = 0; i <= MAX_GROUP_DEPTH; ++i)
    nested += groupRecord();
  writeFile(deep, nested + boxRecord({}));

  struct Case {
    std::string path, message;
  } cases[] = {
      {missing, "Cannot open file " + missing},
      {dir.path().string(), "Cannot open file " + dir.path().string()},
      {shortFile, shortFile + " NOT a Valid Quillora File"},
      {otherTag, otherTag + " NOT a Valid Quillora File"},
      {deep, deep + " has groups nested too deeply"},
  };
  givePreviousDrawing();
  editorState.settings.showGrid = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    messages.clear();
    EXPECT_EQ(load(c.path), nullptr);
    expectOneError(c.message);
    EXPECT_EQ(head->next, previous);
    EXPECT_EQ(editorState.settings.showGrid, -1);
  }
}

TEST_F(DrawingFileTest, RunningOutOfMemoryFailsSilentlyAndChangesNothing) {
  std::string path = dir.file("drawing.qlr");
  writeFile(path, preambleBytes("Quillora v1.4", {100, 100, 10, 10, 5, 5, 0, -1}) +
                      boxRecord({}, "desc") + boxRecord({}));
  givePreviousDrawing();
  heapFailAllocation(3); // the second object
  EXPECT_EQ(load(path), nullptr);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(head->next, previous);
  EXPECT_EQ(editorState.settings, DrawingSettings{});
}

TEST_F(DrawingFileTest, Version13FileIsAnnouncedOnceThenSavedAsVersion14) {
  std::string path = dir.file("old.qlr");
  Bytes old = preambleBytes("Quillora v1.3") + textRecord("hello", true) + groupRecord(true) +
              pointRecord(POLY, {{0, 0}, {4, 0}, {2, 3}}, true) + groupEnd();
  writeFile(path, old);
  givePreviousDrawing();
  ASSERT_NE(load(path), nullptr);
  expectOneError("Converting " + path + " from a Quillora v1.3 File");
  EXPECT_TRUE(messages[0].listUntouched) << "the notice comes before any object is read";
  EXPECT_EQ(listShape(head->next), "ABC GROUP(POLY)");

  std::string upgraded = dir.file("new.qlr");
  ASSERT_EQ(save(head->next, upgraded), 1);
  // Every record grows by exactly the two description words.
  EXPECT_EQ(fs::file_size(upgraded), old.data.size() + 3 * 4);
  EXPECT_EQ(fileContents(upgraded).substr(0, 13), "Quillora v1.4");
  freeObjects(previous, false, false);
}

TEST_F(DrawingFileTest, FailedSaveKeepsTheOldFileByteForByte) {
  DrawObject* drawing = sampleDrawing();
  std::string path = dir.file("precious.qlr");
  ASSERT_EQ(save(drawing, path), 1);
  std::string old = fileContents(path);
  DrawObject* changed = makeBox(0, 0, 5, 5);

  long newSize = static_cast<long>(drawingImageSize(changed));
  for (long budget : {0L, 10L, newSize - 1}) {
    SCOPED_TRACE(budget);
    messages.clear();
    failFileWritesAfter(budget); // the disk fills up
    EXPECT_EQ(save(changed, path), 0);
    failFileWritesAfter(-1);
    expectOneError("Cannot write file " + path);
    EXPECT_EQ(fileContents(path), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1) << "temporary file left";
  }
  freeObjects(changed, false, false);
  freeObjects(drawing, true, false);
}

TEST_F(DrawingFileTest, SaveThatCannotStartSaysSoAndWritesNothing) {
  std::string noFolder = dir.file("no/such/folder.qlr");
  EXPECT_EQ(save(nullptr, noFolder), 0);
  expectOneError("Cannot create file " + noFolder);

  messages.clear();
  std::string folder = dir.file("folder.qlr");
  fs::create_directory(folder);
  EXPECT_EQ(save(nullptr, folder), 0);
  expectOneError("Cannot create file " + folder);
  EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(DrawingFileTest, SaveReplacesTheFileKeepingPermissionsAndLinks) {
  std::string path = dir.file("shared.qlr");
  ASSERT_EQ(save(nullptr, path), 1);
  ::chmod(path.c_str(), 0640);
  std::string link = dir.file("link.qlr");
  fs::create_symlink(path, link);

  DrawObject* box = makeBox(0, 0, 5, 5);
  ASSERT_EQ(save(box, link), 1);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::file_size(path), 42u + 56u);
  struct stat st {};
  ::stat(path.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  freeObjects(box, false, false);
}

TEST_F(DrawingFileTest, AskingForANameFailsUntilTheDialogsExist) {
  char name[] = "x.qlr";
  EXPECT_EQ(loadDrawing(nullptr, head, name, true, true), nullptr);
  EXPECT_EQ(saveDrawing(nullptr, nullptr, name, true), 0);
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(fs::exists(name));
}

TEST(FileMessageTest, LongNamesLoseTheirBeginningToFitTheMessageBox) {
  // The message leaves 79 - 26 characters for the name: "..." and the last 50.
  std::string longName = "/home/user/" + std::string(100, 'd') + "/drawing.qlr";
  std::string tail49 = std::string(41, 'b') + "tude.qlr";
  std::string utf8Name = "aaaaaaaaaa\xC3\xA9" + tail49; // the cut falls inside the é
  struct Case {
    std::string name, expected;
  } cases[] = {
      {"short.qlr", "short.qlr NOT a Valid Quillora File"},
      {longName, "..." + longName.substr(longName.size() - 50) + " NOT a Valid Quillora File"},
      {utf8Name, "..." + tail49 + " NOT a Valid Quillora File"},
  };
  for (const Case& c : cases) {
    std::string text = formatFileMessage(MSG_NOT_A_DRAWING, c.name.c_str());
    EXPECT_LE(text.size(), MESSAGE_TEXT_MAX);
    EXPECT_EQ(text, c.expected);
  }
}

} // namespace
