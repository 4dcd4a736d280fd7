/*
 * Loads the generated drawing into the global editorState and, when asked, onto a shown canvas
 * window, so benchmarks can drive the editor's own code. The destructor destroys the window, frees
 * the patterns and lists, and resets the state, so each BenchEditor starts from and leaves a reset
 * editor.
 */
#include "bench_editor.h"

#include "bench_drawing.h"
#include "canvas/canvas_window.h"
#include "model/object_list.h"
#include "platform/gdi.h"
#include "platform/user.h"
#include "resources/pattern_bitmaps.h"
#include "shell/editor_state.h"

namespace {

HWND makeCanvas() {
  // The class is registered once per process; a failed registration is tried again on the next
  // call.
  static bool registered = false;
  if (!registered) {
    WNDCLASS paper{};
    paper.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    paper.lpfnWndProc = PAPERWNDPROC;
    paper.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    paper.lpszClassName = "BenchPaper";
    registered = RegisterClass(&paper) != 0;
  }
  // The editor state is passed as the window's creation parameter.
  return CreateWindow("BenchPaper", "", WS_POPUP | WS_VISIBLE, 0, 0, BENCH_CANVAS_WIDTH,
                      BENCH_CANVAS_HEIGHT, nullptr, nullptr, nullptr,
                      static_cast<EditingState*>(&editorState));
}

} // namespace

BenchEditor::BenchEditor(int objects, BenchSelection selection, BenchCanvas canvas) {
  resetEditorState();
  Document& doc = editorState.document;
  doc.settings.drawingWidth = BENCH_DRAWING_WIDTH;
  doc.settings.drawingHeight = BENCH_DRAWING_HEIGHT;
  doc.drawingHead = makeBenchDrawing(objects);
  if (!doc.drawingHead)
    return;
  doc.drawingTail = doc.drawingHead;
  while (doc.drawingTail->next)
    doc.drawingTail = doc.drawingTail->next;
  editorState.view.canvasWidth = BENCH_CANVAS_WIDTH;
  editorState.view.canvasHeight = BENCH_CANVAS_HEIGHT;
  if (selection == BenchSelection::ALL)
    selectFirstObjects();
  if (canvas == BenchCanvas::SHOWN) {
    patterns_ = loadPatternBitmaps();
    // No window is made without the patterns; ready_ stays false either way.
    canvas_ = patterns_ ? makeCanvas() : nullptr;
    editorState.canvasWindow = canvas_;
    if (!canvas_)
      return;
    // The first paint happens here, outside any timing.
    UpdateWindow(canvas_);
  }
  // Reached only when every requested step succeeded; BenchCanvas::NONE needs no patterns or
  // window.
  ready_ = true;
}

BenchEditor::~BenchEditor() {
  if (canvas_)
    DestroyWindow(canvas_);
  if (patterns_)
    deletePatternBitmaps();
  freeDocumentLists(editorState.document);
  resetEditorState();
}

void selectFirstObjects(int count) {
  Document& doc = editorState.document;
  doc.selectionHead = doc.selectionTail = nullptr;
  DrawObject* obj = doc.drawingHead ? doc.drawingHead->next : nullptr;
  for (int i = 0; obj && (count < 0 || i < count); ++i, obj = obj->next) {
    // Cleared so the last chosen object ends the selection chain.
    obj->selNext = nullptr;
    (doc.selectionTail ? doc.selectionTail->selNext : doc.selectionHead) = obj;
    doc.selectionTail = obj;
  }
  // No objects gives IDLE, one gives ONE_SELECTED, two or more give MANY_SELECTED.
  editorState.mouseState = !doc.selectionHead                       ? IDLE
                           : doc.selectionHead == doc.selectionTail ? ONE_SELECTED
                                                                    : MANY_SELECTED;
}
