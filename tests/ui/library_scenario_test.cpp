// Open as Library and Insert from Library in the whole program: the library
// window and what it shows, paging through it, files it refuses, and where an
// inserted object lands.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "clipboard/library_window.h"
#include "model/object_fixtures.h"
#include "model/object_list.h"
#include "model/undo_snapshot.h"
#include "persist/drawing_bytes.h"
#include "persist/object_compare.h"
#include "platform/clipboard.h"
#include "platform/gdi.h"
#include "platform/ui_test_driver.h"
#include "platform/user.h"
#include "resources/file_dialog_templates.h"
#include "resources/main_menu.h"
#include "shell/editor_state.h"
#include "temp_dir.h"
#include "ui/canvas_scenario.h"

namespace fs = std::filesystem;

namespace {

constexpr COLORREF WHITE = RGB(255, 255, 255);

DrawObject* filled(DrawObject* obj, COLORREF colour) {
  obj->brushStyle = BS_SOLID;
  obj->brushColor = obj->penColor = colour;
  obj->bkMode = OPAQUE;
  return obj;
}

class LibraryScenario : public CanvasScenarioTest {
protected:
  void SetUp() override {
    CanvasScenarioTest::SetUp();
    previousFolder = fs::current_path();
    fs::current_path(dir.path());
  }
  void TearDown() override {
    CanvasScenarioTest::TearDown();
    fs::current_path(previousFolder);
  }

  // Writes the library file `name` holding `first` and what follows it (given
  // up), with settings unlike the editor's own.
  void writeLibrary(const std::string& name, DrawObject* first) {
    const DrawingSettings odd{400, 300, 40, 40, 20, 20, -1, -1};
    ASSERT_TRUE(writeTestDrawing(dir.file(name), odd, first));
  }

  // Open as Library from the File menu, `typed` answering the Open dialog (or
  // Cancel when null) and OK the message box `message` when given. Returns the
  // library window, null when none opened.
  HWND openLibrary(const char* typed, const char* message = nullptr) {
    const std::string name = typed ? typed : "";
    ui::expectDialog("OPEN", [name, typed](HWND dialog) {
      auto pumpDialog = [dialog] {
        ui::pumpUntilIdle([dialog](MSG& m) { return IsDialogMessage(dialog, &m) != 0; });
      };
      if (typed)
        SetDlgItemText(dialog, FILE_NAME_FIELD, name.c_str());
      pumpDialog();
      ui::clickControl(GetDlgItem(dialog, typed ? IDOK : IDCANCEL));
      pumpDialog();
    });
    if (message)
      ui::expectMessageBox(message, IDOK);
    EXPECT_TRUE(choose("File", "Open as Library ..."));
    return libraryWindow();
  }

  // Whether `command` is enabled once its popup has opened.
  bool enabled(const char* popup, UINT command) {
    EXPECT_TRUE(ui::openMenu(frame, popup));
    ui::closeMenus();
    pump();
    return !(GetMenuState(editorState.mainMenu, command, MF_BYCOMMAND) & MF_GRAYED);
  }

  // The library's top-level objects, in order.
  static std::vector<DrawObject*> libraryObjects() {
    std::vector<DrawObject*> all;
    for (DrawObject* o = editorState.document.libraryHead->next; o; o = o->next)
      all.push_back(o);
    return all;
  }

  // The smallest rectangle holding every pixel of the library window that is
  // not white, right and bottom inclusive.
  static RECT drawnPixels(HWND window) {
    int w = 0, h = 0;
    const std::vector<COLORREF> pixels = ui::surfacePixels(window, &w, &h);
    RECT box{w, h, -1, -1};
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (pixels[size_t(y) * w + x] != WHITE)
          box = {std::min<int>(box.left, x), std::min<int>(box.top, y), std::max<int>(box.right, x),
                 std::max<int>(box.bottom, y)};
    return box;
  }

  // Sizes the window so that its client area is width x height, and pumps.
  void setClientSize(HWND window, int width, int height) {
    RECT outer, client;
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    MoveWindow(window, outer.left, outer.top, width + (outer.right - outer.left) - client.right,
               height + (outer.bottom - outer.top) - client.bottom, TRUE);
    pump();
  }

  TempDir dir;
  fs::path previousFolder;
};

TEST_F(LibraryScenario, OpeningALibraryLeavesTheDrawingAsItIsUntilTheWindowCloses) {
  DrawObject* box = add(makeBox(10, 10, 60, 40));
  editorState.document.isDirty = 1;
  writeLibrary("parts.qlr", chain({makeBox(0, 0, 20, 20), makeText("a"), makeLine(0, 0, 9, 9)}));
  char title[256] = {};
  GetWindowText(frame, title, sizeof title);
  const Document before = editorState.document;

  HWND library = openLibrary("parts.qlr");
  ASSERT_NE(library, nullptr);
  const Document& doc = editorState.document;
  EXPECT_TRUE(IsWindowVisible(library));
  char caption[64] = {};
  GetWindowText(library, caption, sizeof caption);
  EXPECT_STREQ(caption, "QUILLIB");
  RECT place;
  GetWindowRect(library, &place);
  EXPECT_EQ(place, (RECT{0, 0, 150, 150}));
  EXPECT_EQ(doc.libraryOpen, 1);
  EXPECT_EQ(listShape(doc.libraryHead->next), "BOX ABC LINE");
  EXPECT_EQ(doc.libraryCurrent, doc.libraryHead->next);

  // The drawing: same settings, name, file, objects, changes; the grid ticks too.
  EXPECT_EQ(doc.settings, before.settings);
  EXPECT_EQ(doc.fileName, before.fileName);
  EXPECT_EQ(doc.filePath, before.filePath);
  EXPECT_EQ(doc.isDirty, 1);
  EXPECT_EQ(doc.drawingHead->next, box);
  EXPECT_EQ(doc.drawingTail, box);
  char titleAfter[256] = {};
  GetWindowText(frame, titleAfter, sizeof titleAfter);
  EXPECT_STREQ(titleAfter, title);
  EXPECT_FALSE(GetMenuState(editorState.mainMenu, CMD_SHOW_GRID, MF_BYCOMMAND) & MF_CHECKED);
  EXPECT_FALSE(GetMenuState(editorState.mainMenu, CMD_SNAP_TO_GRID, MF_BYCOMMAND) & MF_CHECKED);

  // One library at a time. (The window, at the top left of the screen, lies
  // over the frame's File menu, as it may for a user: it is moved aside.)
  MoveWindow(library, 0, 450, 150, 150, TRUE);
  pump();
  EXPECT_FALSE(enabled("File", CMD_OPEN_LIBRARY));
  EXPECT_TRUE(enabled("Edit", CMD_INSERT_FROM_LIBRARY));
  EXPECT_FALSE(choose("File", "Open as Library ..."));

  SendMessage(library, WM_CLOSE, 0, 0);
  pump();
  EXPECT_FALSE(IsWindow(library));
  EXPECT_EQ(libraryWindow(), nullptr);
  EXPECT_EQ(doc.libraryOpen, 0);
  EXPECT_EQ(doc.libraryHead, nullptr);
  EXPECT_EQ(doc.libraryCurrent, nullptr);
  EXPECT_TRUE(enabled("File", CMD_OPEN_LIBRARY));
  EXPECT_FALSE(enabled("Edit", CMD_INSERT_FROM_LIBRARY));
}

TEST_F(LibraryScenario, FilesThatGiveNoLibraryAreRefusedAndFreed) {
  const Bytes empty = preambleBytes();
  std::ofstream(dir.file("empty.qlr"), std::ios::binary) << empty.str();
  std::ofstream(dir.file("notes.qlr"), std::ios::binary) << "shopping list";
  struct Case {
    const char* typed; // null: the dialog is cancelled
    const char* message;
  } cases[] = {
      {"empty.qlr", "empty.qlr holds no objects to use as a library."},
      {"notes.qlr", "notes.qlr NOT a Valid Quillora File"},
      {nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed ? c.typed : "cancelled");
    EXPECT_EQ(openLibrary(c.typed, c.message), nullptr);
    EXPECT_EQ(editorState.document.libraryOpen, 0);
    EXPECT_EQ(editorState.document.libraryHead, nullptr);
    EXPECT_TRUE(enabled("File", CMD_OPEN_LIBRARY));
  }
}

TEST_F(LibraryScenario, TheScrollBarStepsThroughTheObjectsAndStopsAtEitherEnd) {
  const COLORREF colours[] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 200)};
  writeLibrary("three.qlr", chain({filled(makeBox(0, 0, 100, 100), colours[0]),
                                   filled(makeBox(500, 300, 600, 400), colours[1]),
                                   filled(makeBox(-50, 0, 50, 100), colours[2])}));
  HWND library = openLibrary("three.qlr");
  ASSERT_NE(library, nullptr);
  const std::vector<DrawObject*> objects = libraryObjects();
  ASSERT_EQ(objects.size(), 3u);
  int rangeMin = -1, rangeMax = -1;
  GetScrollRange(library, SB_VERT, &rangeMin, &rangeMax);
  EXPECT_EQ(rangeMin, 0);
  EXPECT_EQ(rangeMax, 2);
  RECT client;
  GetClientRect(library, &client);
  // Each object is a square with the same margin: its middle is the window's
  // drawing's middle, 70 of 141 units from the top left.
  const int side = std::min(client.right, client.bottom);
  const int middle = side * 70 / 141;

  struct Step {
    const char* what;
    int code; // SB_ code, or -1 to drag the thumb to `thumb` and hold it, -2 to let go
    int thumb;
    int shown; // the object shown afterwards
  } steps[] = {
      {"up at the first", SB_LINEUP, 0, 0},
      {"down", SB_LINEDOWN, 0, 1},
      {"page down", SB_PAGEDOWN, 0, 1},
      {"down to the last", SB_LINEDOWN, 0, 2},
      {"down at the last", SB_LINEDOWN, 0, 2},
      {"thumb held at the first", -1, 0, 2},
      {"thumb let go", -2, 0, 0},
      {"page up", SB_PAGEUP, 0, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.code == -1)
      ui::dragScrollThumb(library, SB_VERT, s.thumb, false);
    else if (s.code == -2)
      ui::letGoScrollThumb(library, SB_VERT);
    else
      ui::clickScrollBar(library, SB_VERT, s.code);
    pump();
    EXPECT_EQ(editorState.document.libraryCurrent, objects[s.shown]);
    if (s.code != -1) { // a held thumb sits where it is held
      EXPECT_EQ(GetScrollPos(library, SB_VERT), s.shown);
    }
    EXPECT_EQ(ui::surfacePixel(library, middle, middle), colours[s.shown]);
  }
}

TEST_F(LibraryScenario, TheObjectFillsTheWindowWithItsShapeKeptAndAMarginOfTwenty) {
  // A box of 201 by 101 pixels at 100 %, in a window of 241 by 141 units.
  writeLibrary("box.qlr", chain({filled(makeBox(100, 100, 300, 200), RGB(0, 0, 160))}));
  HWND library = openLibrary("box.qlr");
  ASSERT_NE(library, nullptr);
  struct Case {
    int width, height; // client area
    RECT drawn;        // pixels that are not white, right and bottom inclusive
  } cases[] = {
      {482, 400, {40, 40, 441, 241}}, // the width sets the scale: 2
      {482, 141, {20, 20, 220, 120}}, // the height does: 1
      {723, 423, {60, 60, 662, 362}}, // both allow 3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    setClientSize(library, c.width, c.height);
    RECT client;
    GetClientRect(library, &client);
    ASSERT_EQ(client.right, c.width);
    ASSERT_EQ(client.bottom, c.height);
    EXPECT_EQ(drawnPixels(library), c.drawn);
  }
}

TEST_F(LibraryScenario, AnInsertedCopyMovesByWholeGridStepsToFortyUnitsInsideTheView) {
  struct Case {
    const char* what;
    Bounds16 object;          // in the library
    int16_t gridX, gridY;     // the drawing's minor grid
    int16_t zoom;             // zoomFactor
    int16_t scrollX, scrollY; // device pixels
    POINT landed;             // top left of the inserted copy
  } cases[] = {
      {"grid 10", {500, 300, 560, 340}, 10, 10, 4, 0, 0, {40, 40}},
      {"grid 15 drops the rest", {500, 300, 560, 340}, 15, 15, 4, 0, 0, {50, 45}},
      {"from above and left", {3, 7, 20, 20}, 10, 10, 4, 0, 0, {33, 37}},
      {"scrolled", {500, 300, 560, 340}, 10, 10, 4, 200, 100, {240, 140}},
      {"scrolled at 200 %", {500, 300, 560, 340}, 10, 10, 8, 400, 200, {240, 140}},
      {"scrolled at 25 %", {500, 300, 560, 340}, 10, 10, 1, 50, 25, {240, 140}},
  };
  DrawObject* objects = nullptr;
  for (auto c = std::rbegin(cases); c != std::rend(cases); ++c) {
    DrawObject* box = makeBox(c->object.left, c->object.top, c->object.right, c->object.bottom);
    box->next = objects;
    objects = box;
  }
  writeLibrary("boxes.qlr", objects);
  HWND library = openLibrary("boxes.qlr");
  ASSERT_NE(library, nullptr);
  Document& doc = editorState.document;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    doc.settings.minorGridX = c.gridX;
    doc.settings.minorGridY = c.gridY;
    editorState.view.zoomFactor = c.zoom;
    editorState.view.scrollX = c.scrollX;
    editorState.view.scrollY = c.scrollY;
    doc.isDirty = 0;

    ASSERT_TRUE(choose("Edit", "Insert from Library"));
    DrawObject* copy = doc.drawingTail;
    ASSERT_NE(copy, doc.drawingHead);
    EXPECT_EQ(copy->bounds.left, c.landed.x);
    EXPECT_EQ(copy->bounds.top, c.landed.y);
    EXPECT_EQ(copy->bounds.right - copy->bounds.left, c.object.right - c.object.left);
    EXPECT_EQ(copy->bounds.bottom - copy->bounds.top, c.object.bottom - c.object.top);
    EXPECT_EQ(doc.selectionHead, copy);
    EXPECT_EQ(doc.selectionTail, copy);
    EXPECT_EQ(editorState.mouseState, ONE_SELECTED);
    EXPECT_EQ(doc.isDirty, 1);
    EXPECT_EQ(doc.libraryCurrent->bounds, c.object); // the library keeps its own
    ui::clickScrollBar(library, SB_VERT, SB_LINEDOWN);
    pump();
  }
}

TEST_F(LibraryScenario, AnInsertedGroupKeepsItsChildrenAndPasteBringsItAtItsLibraryPlace) {
  auto makePart = [] {
    return makeGroup(
        {makeGroup({makeLine(500, 300, 560, 340, 1)}), makeBox(520, 310, 600, 360, 0, ELLIPSE)});
  };
  writeLibrary("groups.qlr", chain({makeBox(0, 0, 5, 5), makePart()}));
  HWND library = openLibrary("groups.qlr");
  ASSERT_NE(library, nullptr);
  ui::clickScrollBar(library, SB_VERT, SB_LINEDOWN);
  pump();
  DrawObject* earlier = add(makeBox(200, 200, 260, 240));
  clickAt({230, 220}); // selected, with its marks shown
  ASSERT_EQ(editorState.document.selectionHead, earlier);

  ASSERT_TRUE(choose("Edit", "Insert from Library"));
  Document& doc = editorState.document;
  // The line's margin puts the group's top left at (488, 288): it moves by
  // (-440, -240), the 8 units short of a grid step dropped.
  DrawObject* expected = makePart();
  const RECT b = normalRect(expected->bounds);
  ASSERT_EQ(b.left, 488);
  ASSERT_EQ(b.top, 288);
  moveObjects(expected, 40 - 488 + 8, 40 - 288 + 8);
  expectSameObjects(expected, doc.drawingTail);
  EXPECT_EQ(doc.selectionHead, doc.drawingTail);
  EXPECT_EQ(doc.selectionTail, doc.drawingTail);
  EXPECT_EQ(earlier->next, doc.drawingTail);
  EXPECT_EQ(editorState.mouseState, MANY_SELECTED);
  EXPECT_NO_FEEDBACK_TRACE(canvas);

  ASSERT_TRUE(choose("Edit", "Paste"));
  DrawObject* atLibraryPlace = makePart();
  expectSameObjects(atLibraryPlace, doc.drawingTail);
  freeObjects(atLibraryPlace, Links::NEXT);
  freeObjects(expected, Links::NEXT);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
}

TEST_F(LibraryScenario, AnInsertThatCannotReachTheClipboardChangesNothing) {
  writeLibrary("one.qlr", makeBox(500, 300, 560, 340));
  ASSERT_NE(openLibrary("one.qlr"), nullptr);
  Document& doc = editorState.document;
  DrawObject* kept = add(makeBox(200, 200, 260, 240));
  clickAt({230, 220});
  ASSERT_TRUE(takeUndoSnapshot(doc));
  DrawObject* snapshot = doc.undoList;
  doc.isDirty = 0;

  ASSERT_TRUE(OpenClipboard(frame)); // held open, as by another program
  ui::expectMessageBox("The clipboard is in use by another program", IDOK);
  ASSERT_TRUE(choose("Edit", "Insert from Library"));
  CloseClipboard();
  EXPECT_EQ(doc.drawingTail, kept);
  EXPECT_EQ(doc.selectionHead, kept);
  EXPECT_EQ(editorState.mouseState, ONE_SELECTED);
  EXPECT_EQ(doc.undoList, snapshot);
  EXPECT_EQ(doc.isDirty, 0);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
}

} // namespace
