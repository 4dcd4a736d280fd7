// The application object that fonts and painters need, for programs that have no
// window system of their own (the command-line tool, tests).
#include <QGuiApplication>
#include <cstdio>

#include "platform/gdi/font_mapper.h"
#include "platform/headless.h"

namespace {

bool headless = false;

void dropToolkitMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) // the toolkit ends the process after this
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

void useHeadlessGraphics() {
  headless = true;
  qInstallMessageHandler(dropToolkitMessages);
}

namespace gdi {

void ensureGuiApplication() {
  if (QCoreApplication::instance())
    return;
  waitForFontPreload();
  // A platform named on the command line wins over the environment's.
  static char name[] = "quillora", platformOption[] = "-platform", offscreen[] = "offscreen";
  static char* headlessArgv[] = {name, platformOption, offscreen, nullptr};
  static char* argv[] = {name, nullptr};
  static int argc = 0;
  if (headless) {
    argc = 3;
  } else {
    argc = 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // Lives until the process ends, like the program's own application object would.
  new QGuiApplication(argc, headless ? headlessArgv : argv);
}

} // namespace gdi
