/*
 * Starts the program and runs its message loop. startProgram registers the resources and, in a
 * first instance, the four window classes. It then creates the frame with the command line as
 * creation data, shows it, starts autosave, offers recovery, sets up help and loads the
 * accelerators. WinMain calls runMessageLoop after it, where each message goes through
 * translateProgramMessage before the normal translation and dispatch.
 */
#include "shell/program_entry.h"

#include "canvas/canvas_window.h"
#include "clipboard/clipboard_exchange.h"
#include "clipboard/library_window.h"
#include "platform/gdi.h"
#include "platform/user.h"
#include "resources/program_name.h"
#include "shell/editor_state.h"
#include "shell/frame_window.h"
#include "shell/help_commands.h"
#include "shell/program_resources.h"
#include "shell/recovery.h"
#include "shell/tool_palette.h"

namespace {

// Set once at the end of startProgram, and read by every call to translateProgramMessage.
HACCEL accelerators = nullptr;

// All four classes share one record but for the name, the procedure, the icon
// and the cursor. Class styles deliver double clicks to the buttons and the canvas.
bool registerWindowClasses(HINSTANCE instance) {
  // One record serves all four classes, and later classes overwrite only the fields that differ.
  // The assignment order therefore matters: the child classes inherit the null menu set for the
  // library class.
  WNDCLASS wc;
  wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
  wc.hInstance = instance;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.hIcon = LoadIcon(instance, PROGRAM_NAME);
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszMenuName = PROGRAM_NAME;
  wc.lpfnWndProc = WNDPROC;
  wc.lpszClassName = PROGRAM_NAME;
  if (!RegisterClass(&wc))
    return false;
  wc.lpfnWndProc = LIBWNDPROC;
  wc.lpszMenuName = nullptr;
  wc.lpszClassName = LIBRARY_WINDOW_CLASS;
  if (!RegisterClass(&wc))
    return false;
  // From here on both child classes have no icon, and QUILPAPER differs from QUILCHILD only in its
  // procedure and name.
  wc.hIcon = nullptr;
  wc.hCursor = nullptr; // the buttons and the canvas set their cursors themselves
  wc.lpfnWndProc = CHILDWNDPROC;
  wc.lpszClassName = "QUILCHILD";
  if (!RegisterClass(&wc))
    return false;
  wc.lpfnWndProc = PAPERWNDPROC;
  wc.lpszClassName = "QUILPAPER";
  return RegisterClass(&wc) != 0;
}

} // namespace

HWND startProgram(HINSTANCE instance, HINSTANCE previous, const char* commandLine,
                  int showCommand) {
  registerProgramResources();
  // Only an instance without a predecessor registers the classes, and a failed registration
  // returns null.
  if (!previous && !registerWindowClasses(instance))
    return nullptr;
  drawingClipboardFormat(); // registered once, kept while the program runs
  HWND frame = CreateWindow(PROGRAM_NAME, PROGRAM_NAME,
                            WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                            nullptr, instance, const_cast<char*>(commandLine));
  if (!frame)
    return nullptr;
  ShowWindow(frame, showCommand);
  UpdateWindow(frame);
  // startAutosave resets the autosave record and sets its folder. It must come before
  // offerRecovery, or recover's forced write would find no folder, and a later reset would wipe
  // what that write recorded.
  startAutosave(frame);
  offerRecovery(frame);
  setUpHelp();
  accelerators = LoadAccelerators(instance, PROGRAM_NAME);
  return frame;
}

bool translateProgramMessage(MSG& msg) {
  // The coordinate box gets its dialog keys first, and accelerators apply only once the main
  // window exists.
  if (editorState.coordBox && IsDialogMessage(editorState.coordBox, &msg))
    return true;
  return editorState.mainWindow &&
         TranslateAccelerator(editorState.mainWindow, accelerators, &msg) != 0;
}

int runMessageLoop() {
  MSG msg;
  while (GetMessage(&msg, nullptr, 0, 0)) {
    if (translateProgramMessage(msg))
      continue;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  // This is the wParam of the WM_QUIT that ended the loop.
  return static_cast<int>(msg.wParam);
}

int WinMain(HINSTANCE instance, HINSTANCE previous, const char* commandLine, int showCommand) {
  if (!startProgram(instance, previous, commandLine, showCommand))
    return 1;
  return runMessageLoop();
}
