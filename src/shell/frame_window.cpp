#include "shell/frame_window.h"

#include <string>

#include "canvas/canvas_window.h"
#include "clipboard/clipboard_viewer.h"
#include "model/object_list.h"
#include "model/undo_snapshot.h"
#include "platform/user.h"
#include "resources/main_menu.h"
#include "resources/pattern_bitmaps.h"
#include "resources/program_name.h"
#include "shell/about_box.h"
#include "shell/arrange_commands.h"
#include "shell/clear_selection.h"
#include "shell/clipboard_commands.h"
#include "shell/coord_box.h"
#include "shell/description_commands.h"
#include "shell/edit_commands.h"
#include "shell/edit_dialog_commands.h"
#include "shell/editor_state.h"
#include "shell/file_commands.h"
#include "shell/frame_layout.h"
#include "shell/help_commands.h"
#include "shell/layout_commands.h"
#include "shell/library_commands.h"
#include "shell/menu_state.h"
#include "shell/print_commands.h"
#include "shell/recovery.h"
#include "shell/style_commands.h"
#include "shell/style_dialog_commands.h"
#include "shell/tool_palette.h"
#include "shell/view_wheel.h"

HINSTANCE appInstance = nullptr;

namespace {

constexpr int CANVAS_ID = 11;

// The upper ends of the scroll ranges, in device pixels, as last laid out.
int scrollMaxX = 0, scrollMaxY = 0;

// The readout follows a move once the frame's rectangle has settled: a move and
// resize in one (from the left edge) reports the move before the new size.
constexpr UINT WM_FRAME_MOVED = WM_USER + 1;
bool movePending = false;

LRESULT createFrame(HWND frame, const CREATESTRUCT* create) {
  EditorState& s = editorState;
  appInstance = create->hInstance;
  editorState.mainWindow = frame;
  s.document.fileName = UNTITLED_FILE_NAME;
  s.document.filePath.clear();
  s.document.isDirty = 0;
  loadPatternBitmaps();
  resetWheel();
  s.mainMenu = GetMenu(frame);
  if (!createDrawingList(s.document)) { // the lists are the frame's until WM_DESTROY
    MessageBox(frame, MSG_NO_MEMORY_TO_INIT, PROGRAM_NAME, MB_ICONEXCLAMATION);
    return -1; // no drawing to work on: the frame is not made and the program ends
  }
  createToolPalette(frame, appInstance);
  s.canvasWindow = CreateWindow("QUILPAPER", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 0, 0, 0,
                                frame, CANVAS_ID, appInstance, static_cast<EditingState*>(&s));
  createCoordBox(frame);
  openStartupFile(frame, static_cast<const char*>(create->lpCreateParams));
  return 0;
}

// Lays the canvas out for a client area of width x height. Showing or hiding a
// scroll bar changes the client area and lays out again from within; every
// step therefore reads the shared state afresh.
void layoutCanvas(HWND frame, int width, int height) {
  EditorState& s = editorState;
  FrameLayout layout = layoutFrame(width, height);
  scrollMaxX = layout.scrollMaxX;
  scrollMaxY = layout.scrollMaxY;
  SetScrollRange(frame, SB_VERT, 0, scrollMaxY, FALSE);
  SetScrollPos(frame, SB_VERT, s.view.scrollY, TRUE);
  SetScrollRange(frame, SB_HORZ, 0, scrollMaxX, FALSE);
  SetScrollPos(frame, SB_HORZ, s.view.scrollX, TRUE);
  MoveWindow(s.canvasWindow, PALETTE_WIDTH, 0, s.view.canvasWidth, s.view.canvasHeight, FALSE);
  InvalidateRect(frame, nullptr, TRUE);
  InvalidateRect(s.canvasWindow, nullptr, TRUE);
}

void scrollView(HWND frame, int bar, int code, int thumb) {
  EditorState& s = editorState;
  int16_t& position = bar == SB_VERT ? s.view.scrollY : s.view.scrollX;
  const int change = scrollChange(code, thumb, position, bar == SB_VERT ? scrollMaxY : scrollMaxX);
  if (change == 0)
    return;
  position = static_cast<int16_t>(position + change);
  ScrollWindow(s.canvasWindow, bar == SB_HORZ ? -change : 0, bar == SB_VERT ? -change : 0, nullptr,
               nullptr);
  SetScrollPos(frame, bar, position, TRUE);
  UpdateWindow(s.canvasWindow); // the uncovered strip is painted before the next message
}

void closeFrame(HWND frame) {
  EditorState& s = editorState;
  if (s.document.isDirty) {
    std::string question = std::string("Save ") + s.document.fileName + " Before Quitting?";
    switch (MessageBox(frame, question.c_str(), PROGRAM_NAME, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
      SendMessage(frame, WM_COMMAND, CMD_SAVE, 0);
      if (s.document.isDirty) // not saved: stay, so that nothing is lost
        return;
      break;
    case IDNO:
      break;
    default:
      return;
    }
  }
  DestroyWindow(frame);
}

void destroyFrame() {
  EditorState& s = editorState;
  discardRecoveryCopy(); // saved, or thrown away by the user's answer
  freeDocumentLists(s.document);
  deletePatternBitmaps();
  movePending = false; // the frame's queued messages go with it
  if (HWND viewer = clipboardViewerWindow())
    DestroyWindow(viewer);
  quitHelp();
  // The readout and the children go with the frame.
  s.coordBox = nullptr;
  s.canvasWindow = nullptr;
  s.mainWindow = nullptr;
  s.mainMenu = nullptr;
  for (HWND& button : s.paletteButtons)
    button = nullptr;
  PostQuitMessage(0);
}

void runCommand(HWND frame, UINT command) {
  switch (command) {
  case CMD_EXIT:
    SendMessage(frame, WM_CLOSE, 0, 0);
    break;
  case CMD_ABOUT:
    aboutCommand(frame);
    break;
  case CMD_UNDO:
    undoCommand(editorState.canvasWindow);
    break;
  case CMD_DELETE:
    deleteCommand(editorState.canvasWindow);
    break;
  default:
    // Each group of commands says whether the command was its own.
    fileCommand(frame, command) || arrangeCommand(frame, command) || styleCommand(frame, command) ||
        styleDialogCommand(frame, command) || editDialogCommand(frame, command) ||
        layoutCommand(frame, command) || descriptionCommand(frame, command) ||
        clipboardCommand(frame, command) || libraryCommand(frame, command) ||
        helpCommand(frame, command) || printCommand(frame, command);
    break;
  }
  checkDocumentLinks(editorState.document);
}

} // namespace

LRESULT CALLBACK WNDPROC(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_CREATE:
    return createFrame(frame, reinterpret_cast<const CREATESTRUCT*>(lParam));
  case WM_DESTROY:
    destroyFrame();
    return 0;
  case WM_MOVE:
    if (!movePending)
      movePending = PostMessage(frame, WM_FRAME_MOVED, 0, 0);
    return 0;
  case WM_FRAME_MOVED:
    movePending = false;
    frameMoved(frame);
    return 0;
  case WM_SIZE:
    layoutCanvas(frame, LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam)));
    followFrame(frame);
    return 0;
  case WM_ACTIVATE: // the window manager's frame is known once the frame is shown
    if (LOWORD(static_cast<DWORD>(wParam)))
      followFrame(frame);
    return DefWindowProc(frame, message, wParam, lParam);
  case WM_SETFOCUS:
    SetFocus(editorState.canvasWindow);
    return 0;
  case WM_CLOSE:
    closeFrame(frame);
    return 0;
  case WM_TIMER:
    if (!autosaveTimer(frame, wParam))
      return DefWindowProc(frame, message, wParam, lParam);
    return 0;
  case WM_COMMAND:
    runCommand(frame, static_cast<UINT>(GET_WM_COMMAND_ID(wParam, lParam)));
    return 0;
  case WM_INITMENUPOPUP:
    if (!HIWORD(static_cast<DWORD>(lParam))) // not the window menu
      initMenuPopup(reinterpret_cast<HMENU>(wParam), LOWORD(static_cast<DWORD>(lParam)));
    return 0;
  case WM_HSCROLL:
  case WM_VSCROLL:
    scrollView(frame, message == WM_VSCROLL ? SB_VERT : SB_HORZ, GET_WM_SCROLL_CODE(wParam, lParam),
               GET_WM_SCROLL_POS(wParam, lParam));
    return 0;
  case WM_MOUSEWHEEL: // from the canvas, which has the focus
  case WM_MOUSEHWHEEL:
    wheelView(frame, message, wParam, lParam);
    return 0;
  case WM_LBUTTONDOWN:
    if (selectionExists())
      clearSelection();
    return 0;
  default:
    return DefWindowProc(frame, message, wParam, lParam);
  }
}
