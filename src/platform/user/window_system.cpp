/*
 * Starts the toolkit once per process and wraps a program's WinMain entry point. startWindowSystem
 * creates a QApplication, or reuses one that already exists, from arguments it copies into
 * function-local statics. It then sets the Fusion style, installs input and screen handling,
 * registers the predefined control classes and routes MessageBox to toolkit dialogs. started()
 * guards every later call. The runWindowsProgram overloads start it and call winMain, passing the
 * address of the argument store as the instance.
 */
#include "platform/window_system.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QStyleFactory>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/message_box.h"
#include "platform/programs.h"
#include "platform/user/controls_internal.h"
#include "platform/user/dialog_internal.h"
#include "platform/user/keyboard_input.h"
#include "platform/user/message_box_internal.h"
#include "platform/user/paint_internal.h"
#include "platform/user/window_geometry.h"
#include "platform/user/window_registry.h"
#include "platform/user/window_system_internal.h"
#include "platform/window.h"

namespace user {
namespace {

// QApplication keeps references to argc and argv for its whole life.
struct Arguments {
  int argc = 0;
  // Owns the strings; argv holds pointers into them, followed by a terminating null.
  std::vector<std::string> storage;
  std::vector<char*> argv;
};

Arguments& arguments() {
  static Arguments a;
  return a;
}

bool& started() {
  // Set only once a QApplication is known to exist, so a failed start can be tried again.
  static bool value = false;
  return value;
}

void addPredefinedClass(const char* name, WindowProc proc, BuiltinClass builtin, UINT style,
                        HCURSOR cursor, HBRUSH background) {
  WindowClassRecord record;
  record.name = name;
  record.proc = proc;
  record.builtin = builtin;
  record.style = style;
  record.cursor = cursor;
  record.background = background;
  addClass(record);
}

// EDIT gets the I-beam cursor and the rest the arrow; only STATIC and the dialog class erase with
// a white brush, the others leave the background as it is.
void registerPredefinedClasses() {
  HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
  HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  addPredefinedClass("BUTTON", buttonProc, BuiltinClass::Button, CS_DBLCLKS, arrow, nullptr);
  addPredefinedClass("EDIT", editProc, BuiltinClass::Edit, CS_DBLCLKS,
                     LoadCursor(nullptr, IDC_IBEAM), nullptr);
  addPredefinedClass("STATIC", staticProc, BuiltinClass::Static, 0, arrow, white);
  addPredefinedClass("LISTBOX", listBoxProc, BuiltinClass::ListBox, CS_DBLCLKS, arrow, nullptr);
  addPredefinedClass("SCROLLBAR", scrollBarProc, BuiltinClass::ScrollBar, CS_DBLCLKS, arrow,
                     nullptr);
  addPredefinedClass(kDialogClassName, dialogWindowProc, BuiltinClass::Dialog, CS_DBLCLKS, arrow,
                     white);
}

} // namespace

void ensureWindowSystem() {
  if (started())
    return;
  // Static, since startWindowSystem keeps only the strings and the toolkit must see a name.
  static char name[] = "quillora";
  static char* argv[] = {name, nullptr};
  startWindowSystem(1, argv);
}

bool offscreenPlatform() {
  // Read once on the first call and cached from then on.
  static bool offscreen = QGuiApplication::platformName() == QStringLiteral("offscreen");
  return offscreen;
}

const QFont& systemFont() {
  // The Windows 3.x system font is a bold sans serif about 16 pixels high; Liberation
  // Sans (Arial's metrics) stands in for it.
  static QFont font = [] {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(13);
    f.setBold(true);
    f.setStyleHint(QFont::SansSerif);
    return f;
  }();
  return font;
}

} // namespace user

using namespace user;

bool startWindowSystem(int argc, char** argv) {
  if (started())
    return true;
  installWindowSurfaces(); // before the first window can exist
  // Arguments are stored only when this creates the QApplication; an existing one keeps its own.
  if (!QApplication::instance()) {
    Arguments& a = arguments();
    // Stops at argc or at the first null entry; with nothing copied, the default name alone is
    // used.
    for (int i = 0; i < argc && argv && argv[i]; ++i)
      a.storage.emplace_back(argv[i]);
    if (a.storage.empty())
      a.storage.emplace_back("quillora");
    // Pointers are taken only after storage stops growing, because reallocation moves the strings
    // and would leave argv pointing at old buffers.
    for (std::string& s : a.storage)
      a.argv.push_back(s.data());
    a.argv.push_back(nullptr);
    a.argc = static_cast<int>(a.storage.size());
    new QApplication(a.argc, a.argv.data());
  }
  // An application object of a non-widget kind made elsewhere fails the start.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
    return false;
  started() = true;
  // Closing the last window does not end the event loop.
  QApplication::setQuitOnLastWindowClosed(false);
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
    QApplication::setStyle(style); // the same look and metrics everywhere
  installInputFilter();
  followScreenChanges();
  registerPredefinedClasses();
  setMessageBoxHandler(toolkitMessageBox);
  return true;
}

int runWindowsProgram(const char* programName, const char* commandLine, WinMainProc winMain) {
  useXWaylandOnWayland(); // before the toolkit picks its platform
  std::string name = programName ? programName : "quillora";
  // startWindowSystem copies the name, so this local array may go out of scope.
  char* argv[] = {name.data(), nullptr};
  if (!winMain || !startWindowSystem(1, argv))
    return 1;
  // The instance is simply a non-null address that stays the same for the whole run.
  return winMain(reinterpret_cast<HINSTANCE>(&arguments()), nullptr, commandLine ? commandLine : "",
                 SW_SHOWNORMAL);
}

int runWindowsProgram(int argc, char** argv, WinMainProc winMain) {
  useXWaylandOnWayland(); // before the toolkit picks its platform
  if (!winMain || !startWindowSystem(argc, argv))
    return 1;
  std::string commandLine;
  // Joins the arguments after the program name, e.g. {"prog", "a", "b c"} gives "a b c".
  for (int i = 1; i < argc; ++i) {
    if (i > 1)
      commandLine += ' ';
    commandLine += argv[i];
  }
  return winMain(reinterpret_cast<HINSTANCE>(&arguments()), nullptr, commandLine.c_str(),
                 SW_SHOWNORMAL);
}
