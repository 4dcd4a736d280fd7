// Cut, Copy and Paste in the whole program: what goes onto the clipboard, what a
// paste adds and selects, and pasting data that is damaged.
#include <string>
#include <vector>

#include "canvas/selection.h"
#include "clipboard/clipboard_exchange.h"
#include "clipboard/clipboard_viewer.h"
#include "model/object_fixtures.h"
#include "model/object_list.h"
#include "model/undo_snapshot.h"
#include "persist/clipboard_records.h"
#include "persist/drawing_bytes.h"
#include "persist/object_compare.h"
#include "platform/clipboard.h"
#include "platform/gdi.h"
#include "platform/ui_test_driver.h"
#include "shell/editor_state.h"
#include "support/sample_drawing.h"
#include "ui/canvas_scenario.h"

namespace {

class ClipboardScenario : public CanvasScenarioTest {
protected:
  // Walks a chain linked through next and adds its objects one by one, keeping chain order; the
  // next pointer is saved before next, selNext and prev are cleared, so each object reaches add()
  // unlinked and the walk still goes on.
  std::vector<DrawObject*> addAll(DrawObject* first) {
    std::vector<DrawObject*> added;
    while (first) {
      DrawObject* next = first->next;
      first->next = first->selNext = first->prev = nullptr;
      added.push_back(add(first));
      first = next;
    }
    return added;
  }
  // Follows selNext from selectionHead, so the vector keeps the selection's order; it is empty
  // when selectionHead is null.
  static std::vector<DrawObject*> selection() {
    std::vector<DrawObject*> all;
    for (DrawObject* o = editorState.document.selectionHead; o; o = o->selNext)
      all.push_back(o);
    return all;
  }
  // Reads the grayed flag of command 213 straight from the main menu, without opening it.
  static bool pasteEnabled() {
    return !(GetMenuState(editorState.mainMenu, 213, MF_BYCOMMAND) & MF_GRAYED);
  }
  // Opening and closing Edit first lets the program set its items' states before the flag is read;
  // a failed open is recorded but the flag is still returned.
  bool pasteIsOffered() {
    EXPECT_TRUE(ui::openMenu(frame, "Edit"));
    ui::closeMenus();
    pump();
    return pasteEnabled();
  }
};

TEST_F(ClipboardScenario, CopyThenPasteTwiceAddsTwoSelectedCopiesOfEveryKind) {
  DrawObject* sample = makeRecordSample();
  const std::vector<DrawObject*> originals = addAll(sample);
  // Nothing has been copied yet, so Paste must not be offered.
  EXPECT_FALSE(pasteIsOffered());
  select(originals);
  ASSERT_TRUE(choose("Edit", "Copy"));
  EXPECT_EQ(editorState.document.isDirty, 0); // Copy changes nothing
  EXPECT_TRUE(pasteIsOffered());

  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    // The copies must start right after the drawing's old tail, which the selection head is
    // checked against.
    DrawObject* oldTail = editorState.document.drawingTail;
    ASSERT_TRUE(choose("Edit", "Paste"));
    EXPECT_EQ(editorState.document.isDirty, 1);
    EXPECT_EQ(editorState.document.undoList, nullptr);
    ASSERT_EQ(editorState.document.selectionHead, oldTail->next);
    // A fresh sample is the expected list; it is freed through its next links once compared.
    DrawObject* expected = makeRecordSample();
    expectSameObjects(expected, editorState.document.selectionHead);
    freeObjects(expected, Links::NEXT);
    EXPECT_EQ(selection().size(), originals.size());
    EXPECT_EQ(editorState.document.selectionTail, editorState.document.drawingTail);
    EXPECT_EQ(editorState.mouseState, MANY_SELECTED);
    // The copies take over the selection, so none of the originals stays selected.
    for (DrawObject* o : originals)
      EXPECT_FALSE(isSelected(editorState.document, o));
  }
}

TEST_F(ClipboardScenario, PasteFollowsTheSelectionOrderAndCutRemovesWhatItCopied) {
  DrawObject* a = add(makeBox(40, 40, 80, 80));
  DrawObject* b = add(makeText("b"));
  DrawObject* g = add(makeGroup(
      {makeGroup({makeLine(100, 100, 150, 140, 1)}), makeBox(90, 90, 120, 120, 0, ELLIPSE)}));
  select({g, a}); // g first: the copies are drawn in this order
  ASSERT_TRUE(choose("Edit", "Cut"));
  // Cut takes g and a out of the drawing, so only b follows drawingHead and b is also the tail.
  EXPECT_EQ(editorState.document.drawingHead->next, b);
  EXPECT_EQ(editorState.document.drawingTail, b);
  EXPECT_EQ(editorState.document.selectionHead, nullptr);
  EXPECT_EQ(editorState.mouseState, IDLE);
  EXPECT_EQ(editorState.document.isDirty, 1);

  ASSERT_TRUE(choose("Edit", "Paste"));
  // The copies are added after b in selection order, g before a, with the nested group kept whole.
  EXPECT_EQ(listShape(b->next), "GROUP(GROUP(LINE) ELLIPSE) BOX");
  EXPECT_EQ(selection().size(), 2u);
  EXPECT_NO_FEEDBACK_TRACE(canvas);
}

TEST_F(ClipboardScenario, ThePictureHasAMarginOfTwentyAndOtherProgramsGetSvgAndPng) {
  DrawObject* box = makeBox(100, 100, 200, 150);
  box->penWidth = 1;
  add(box);
  // Worked numbers: the box spans 100..200 by 100..150, and a margin of 20 on each side gives
  // origin (80, 80) and extent 140 by 90.
  const PictureWindow window = pictureWindowOf(box, true);
  EXPECT_EQ(window.origin, (POINT{80, 80}));
  EXPECT_EQ(window.extent, (SIZE{140, 90}));

  select({box});
  ASSERT_TRUE(choose("Edit", "Copy"));
  // The picture block is locked only while it is read, then unlocked before the clipboard is
  // closed.
  ASSERT_TRUE(OpenClipboard(frame));
  auto* block = static_cast<HGLOBAL>(GetClipboardData(CF_METAFILEPICT));
  ASSERT_NE(block, nullptr);
  const auto* pict = static_cast<const METAFILEPICT*>(GlobalLock(block));
  EXPECT_EQ(pict->mm, MM_ANISOTROPIC);
  EXPECT_GT(pict->xExt, pict->yExt);
  const std::vector<std::string> calls = listMetaFile(pict->hMF);
  ASSERT_GE(calls.size(), 2u);
  // The metafile's first two records repeat the picture window's extent and origin.
  EXPECT_EQ(calls[0], "SetWindowExt 140 90");
  EXPECT_EQ(calls[1], "SetWindowOrg 80 80");
  GlobalUnlock(block);
  CloseClipboard();

  // The program's own format must hold exactly the bytes clipboardData gives for the box alone;
  // the PNG check looks at bytes 1 to 3 of the standard PNG signature.
  const std::string data = ui::systemClipboardData("application/x-quillora");
  const std::vector<uint8_t> expected = clipboardData(box, false);
  EXPECT_EQ(data, std::string(expected.begin(), expected.end()));
  EXPECT_NE(ui::systemClipboardData("image/svg+xml").find("<svg"), std::string::npos);
  EXPECT_EQ(ui::systemClipboardData("image/png").substr(1, 3), "PNG");
}

TEST_F(ClipboardScenario, DamagedDataFromAnotherProgramAddsNothing) {
  DrawObject* kept = add(makeBox(10, 10, 30, 30));
  select({kept});
  // A group that never ends, and only a picture: neither is an object to paste.
  const Bytes cutGroup = groupRecord() + boxRecord({1, 1, 5, 5}) + boxRecord({2, 2, 6, 6}).cut(3);
  ui::setSystemClipboard({{"application/x-quillora", cutGroup.str()}});
  EXPECT_TRUE(pasteIsOffered());
  // Damaged data is reported as "Out of Memory": the kept box stays the only object and the old
  // selection is dropped.
  ui::expectMessageBox("Out of Memory", IDOK);
  ASSERT_TRUE(choose("Edit", "Paste"));
  EXPECT_EQ(editorState.document.drawingTail, kept);
  EXPECT_EQ(kept->next, nullptr);
  EXPECT_EQ(editorState.document.selectionHead, nullptr);
  EXPECT_EQ(editorState.mouseState, IDLE);

  // With only a picture on offer, Paste is not enabled.
  ui::setSystemClipboard({{"image/png", "\x89PNG"}});
  EXPECT_FALSE(pasteIsOffered());
}

} // namespace

namespace {

TEST_F(ClipboardScenario, ShowClipboardListsWhatIsOnOfferAndFollowsChanges) {
  ASSERT_TRUE(choose("Edit", "Show Clipboard"));
  HWND viewer = clipboardViewerWindow();
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(IsWindowVisible(viewer));
  EXPECT_EQ(clipboardViewerLines(), (std::vector<std::string>{"The clipboard is empty"}));
  SetFocus(frame); // back to the editor, the viewer staying open
  pump();

  DrawObject* box = add(makeBox(20, 20, 60, 50));
  select({box});
  ASSERT_TRUE(choose("Edit", "Copy"));
  EXPECT_EQ(clipboardViewerLines(), (std::vector<std::string>{"Picture", "QUILLORA"}));
  // Clearing the pending repaint first means the update region found below can only come from the
  // clipboard change.
  ValidateRect(viewer, nullptr);
  ui::setSystemClipboard({{"text/plain", "first\r\nsecond"}});
  RECT dirty;
  EXPECT_TRUE(GetUpdateRect(viewer, &dirty, FALSE)); // the viewer repaints
  // Text is shown split into lines at its CRLF.
  EXPECT_EQ(clipboardViewerLines(), (std::vector<std::string>{"Text", "first", "second"}));
  pump();

  // A second Show Clipboard shows the same window.
  SetFocus(frame);
  pump();
  ASSERT_TRUE(choose("Edit", "Show Clipboard"));
  EXPECT_EQ(clipboardViewerWindow(), viewer);
  // Once the viewer is destroyed, no viewer window is reported.
  DestroyWindow(viewer);
  EXPECT_EQ(clipboardViewerWindow(), nullptr);
}

} // namespace
