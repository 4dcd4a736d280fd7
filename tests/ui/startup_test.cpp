// Start-up: the command line's drawing, its failures, and an untitled start.
#include <fstream>

#include "model/object_fixtures.h"
#include "model/object_heap.h"
#include "platform/ui_test_driver.h"
#include "platform/user.h"
#include "resources/coord_box_template.h"
#include "resources/pattern_bitmaps.h"
#include "shell/editor_state.h"
#include "temp_dir.h"
#include "ui/program_fixture.h"

namespace {

// Each test starts the program with a command line through start, then checks the frame's caption
// and editorState; dir holds the drawing files a test writes.
class StartupTest : public ProgramTest {
protected:
  std::string title() const {
    char text[128] = {};
    GetWindowText(frame, text, sizeof text);
    return text;
  }
  TempDir dir;
};

// With an empty command line the drawing list holds only its head node, so head and tail are the
// same node.
TEST_F(StartupTest, EmptyCommandLineStartsAnEmptyUntitledDrawing) {
  ASSERT_TRUE(start(""));
  EXPECT_EQ(title(), "QUILLORA");
  EXPECT_EQ(editorState.document.fileName, "noname.qlr");
  ASSERT_TRUE(editorState.document.drawingHead);
  EXPECT_EQ(editorState.document.drawingHead->kind, LIST_HEAD);
  EXPECT_EQ(editorState.document.drawingTail, editorState.document.drawingHead);
  EXPECT_EQ(GetMenuItemCount(GetMenu(frame)), 9);
  ASSERT_TRUE(editorState.coordBox);
  char readout[16] = {};
  GetDlgItemText(editorState.coordBox, COORD_TEXT_ID, readout, sizeof readout);
  EXPECT_STREQ(readout, "0000,0000");
  EXPECT_TRUE(IsWindowVisible(editorState.coordBox));
  EXPECT_EQ(GetActiveWindow(), frame) << "the readout must not take the keyboard";
}

// chain links the two boxes in order, so after loading the tail is two nodes past the head and is
// the box whose left edge is 60.
TEST_F(StartupTest, GoodFileIsLoadedWithItsSettingsAndShown) {
  std::string path = dir.file("plan.qlr");
  DrawingSettings settings;
  settings.drawingWidth = 300;
  settings.drawingHeight = 200;
  settings.showGrid = -1;
  ASSERT_TRUE(
      writeTestDrawing(path, settings, chain({makeBox(10, 10, 50, 30), makeBox(60, 60, 90, 80)})));

  ASSERT_TRUE(start(path.c_str()));
  EXPECT_EQ(title(), path);
  EXPECT_EQ(editorState.document.fileName, path);
  ASSERT_TRUE(editorState.document.drawingHead->next);
  EXPECT_EQ(editorState.document.drawingTail, editorState.document.drawingHead->next->next);
  EXPECT_EQ(editorState.document.drawingTail->bounds.left, 60);
  EXPECT_EQ(editorState.document.settings, settings);
  EXPECT_TRUE(GetMenuState(GetMenu(frame), 30, MF_BYCOMMAND) & MF_CHECKED) << "Show Grid ticked";
  // The canvas is as wide as the drawing and shows the boxes over the grid.
  EXPECT_EQ(canvasPlace().right - canvasPlace().left, 300);
  // (30, 20) lies inside the first box, (80, 5) above both boxes.
  EXPECT_EQ(ui::surfacePixel(editorState.canvasWindow, 30, 20), RGB(0, 0, 0));
  EXPECT_EQ(ui::surfacePixel(editorState.canvasWindow, 80, 5), RGB(255, 255, 255));
  EXPECT_EQ(ui::surfacePixel(editorState.canvasWindow, 160, 160), RGB(0, 0, 0)) << "grid dot";
}

// The file opens but is not a drawing: the caption falls back to the program name while fileName
// keeps the path and the list stays empty.
TEST_F(StartupTest, BadFileLeavesAnEmptyDrawingUnderItsName) {
  std::string path = dir.file("notes.qlr");
  std::ofstream(path) << "not a drawing at all, but long enough to have a header";
  ui::expectMessageBox((path + " NOT a Valid Quillora File").c_str(), IDOK);
  ASSERT_TRUE(start(path.c_str()));
  EXPECT_EQ(title(), "QUILLORA");
  EXPECT_EQ(editorState.document.fileName, path);
  EXPECT_EQ(editorState.document.drawingTail, editorState.document.drawingHead);
  EXPECT_EQ(editorState.document.drawingHead->next, nullptr);
}

// The name's length never changes which file is read: a file named by the
// first 64 characters is not the one asked for.
TEST_F(StartupTest, NameLongerThan64CharactersOpensThatFile) {
  // cut is the full path cut to FILE_NAME_MAX characters, a different file holding the box 1, 2,
  // 3, 4; only full holds the box whose right edge is 7, which the last check looks for.
  std::string full = dir.file(std::string(80, 'a') + ".qlr");
  std::string cut = full.substr(0, FILE_NAME_MAX);
  ASSERT_TRUE(writeTestDrawing(cut, DrawingSettings{}, makeBox(1, 2, 3, 4)));
  ASSERT_TRUE(writeTestDrawing(full, DrawingSettings{}, makeBox(5, 6, 7, 8)));
  ASSERT_TRUE(start(full.c_str()));
  // The caption shows the name without its folder; filePath keeps the whole path.
  EXPECT_EQ(title(), std::string(80, 'a') + ".qlr");
  EXPECT_EQ(editorState.document.filePath, full);
  ASSERT_TRUE(editorState.document.drawingHead->next);
  EXPECT_EQ(editorState.document.drawingTail->bounds.right, 7);
}

TEST_F(StartupTest, NoMemoryForTheDrawingEndsStartUpCleanly) {
  ui::expectMessageBox("No Memory to Init Drawing", IDOK);
  heapFailAllocation(1); // the list head is the first allocation
  EXPECT_EQ(start(""), nullptr);
  // Failing is switched off right after start, so the checks below allocate normally.
  heapFailAllocation(0);
  // quit set, with the drawing head, the coordinate box and the first pattern bitmap all null,
  // shows start-up ended and kept none of them.
  EXPECT_TRUE(quit) << "the half-made frame ends the message loop";
  EXPECT_EQ(editorState.document.drawingHead, nullptr);
  EXPECT_EQ(editorState.coordBox, nullptr);
  EXPECT_EQ(patternBitmap(0), nullptr);
}

} // namespace
