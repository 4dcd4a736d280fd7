// WinHelp: the program's own help window on HTML pages.
#include "platform/user/help_window.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/help.h"
#include "platform/programs.h"
#include "platform/user/window_record.h"
#include "platform/user/window_system_internal.h"
#include "platform/user/window_widget.h"

namespace user {
namespace {

// Counts the page view's paints (for the first-paint benchmark and tests).
class PaintCounter : public QObject {
public:
  using QObject::QObject;
  // The filter only counts: it passes every event on unchanged.
  int paints = 0;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      ++paints;
    return QObject::eventFilter(watched, event);
  }
};

class HelpWindow : public QWidget {
public:
  HelpWindow() {
    setWindowTitle(QStringLiteral("Help"));
    browser_ = new QTextBrowser(this);
    // Links are followed here, so that only local pages open inside.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    counter_ = new PaintCounter(this);
    browser_->viewport()->installEventFilter(counter_);

    back_ = new QPushButton(QStringLiteral("Back"), this);
    forward_ = new QPushButton(QStringLiteral("Forward"), this);
    index_ = new QPushButton(QStringLiteral("Index"), this);
    close_ = new QPushButton(QStringLiteral("Close"), this);
    for (QPushButton* b : {back_, forward_, index_, close_})
      b->setAutoDefault(false);
    // Back and Forward start disabled; the browser's history signals enable them.
    back_->setEnabled(false);
    forward_->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(index_);
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addStretch(1);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);

    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(index_, &QPushButton::clicked, this, [this] { showIndex(); });
    // Close and Escape only hide the window; the window and its history last until HELP_QUIT
    // deletes it.
    connect(close_, &QPushButton::clicked, this, &QWidget::hide);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { follow(url); });
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] { updateTitle(); });
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { showIndex(); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::hide);
    resize(WIDTH, HEIGHT);
  }

  static constexpr int WIDTH = 640, HEIGHT = 560, MIN_WIDTH = 360, MIN_HEIGHT = 240, GAP = 8;

  QTextBrowser* browser() const { return browser_; }
  int paints() const { return counter_->paints; }

  // The first time: beside the owner's window when the screen has room for it there,
  // else at the screen's right edge below the owner's menu bar, so that the owner's
  // menus stay in reach.
  void place(WindowRecord* owner) {
    QWidget* ownerWidget = owner ? owner->widget : nullptr;
    QScreen* screen = ownerWidget ? ownerWidget->screen() : QGuiApplication::primaryScreen();
    if (!screen)
      return;
    const QRect area = screen->availableGeometry();
    // Without an owner, the window is at most 640 wide, or half the screen, and sits at the
    // screen's right edge.
    int width = std::min(WIDTH, area.width() / 2), left = area.right() + 1 - width;
    int top = area.top();
    if (ownerWidget) {
      const QRect beside = ownerWidget->frameGeometry();
      // With an area right edge of 1919 and an owner right edge of 1200, room is 711, at least
      // 360, so the width is 640 and left is 1209.
      const int room = area.right() - beside.right() - GAP;
      if (room >= MIN_WIDTH) {
        width = std::min(WIDTH, room);
        left = beside.right() + 1 + GAP;
        top = beside.top();
      } else {
        // Without room, the window stays at the right edge, with its top at the owner's client
        // origin, below the menu bar.
        top = clientOriginOnScreen(owner).y();
      }
    }
    // The clamp keeps at least MIN_HEIGHT on screen; std::max keeps the bounds ordered on a screen
    // shorter than that.
    top = std::clamp(top, area.top(), std::max(area.top(), area.bottom() + 1 - MIN_HEIGHT));
    // The height is cut so the window ends at the bottom of the screen.
    const int height = std::min(HEIGHT, area.bottom() + 1 - top);
    setGeometry(left, top, width, height);
  }

  void showAt(const QUrl& page) {
    // The page last asked for becomes the fallback contents page.
    indexPage_ = page;
    // The same page is not reloaded, so sourceChanged does not fire and the title is refreshed
    // directly.
    if (browser_->source() != page)
      browser_->setSource(page);
    else
      updateTitle();
    show();
    raise();
    activateWindow();
  }

  QAbstractButton* button(const QString& text) const {
    for (QPushButton* b : {back_, forward_, index_, close_})
      if (b->text() == text)
        return b;
    return nullptr;
  }

private:
  // The contents page of the pages shown: index.html beside them, else the page last
  // asked for.
  void showIndex() {
    QUrl index = indexPage_;
    const QFileInfo shown(browser_->source().toLocalFile());
    // An index.html in the shown page's directory is preferred over the remembered page.
    if (const QFileInfo beside(shown.dir(), QStringLiteral("index.html")); beside.isFile())
      index = QUrl::fromLocalFile(beside.absoluteFilePath());
    if (!index.isEmpty() && browser_->source() != index)
      browser_->setSource(index);
  }

  // Local pages (relative links, file: URLs, anchors) open here; anything else is the
  // desktop browser's.
  void follow(const QUrl& link) {
    // Relative links and anchors resolve against the page shown now.
    QUrl target = browser_->source().resolved(link);
    if (!target.isLocalFile()) {
      // The desktop opener receives the link as clicked, not the resolved target.
      launchProgram({"xdg-open", link.toString().toStdString()});
      return;
    }
    if (!QFileInfo(target.toLocalFile()).isFile()) {
      QApplication::beep(); // a missing page: stay where we are
      return;
    }
    browser_->setSource(target);
  }

  void updateTitle() {
    QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Help") : title);
  }

  QTextBrowser* browser_;
  PaintCounter* counter_;
  QPushButton *back_, *forward_, *index_, *close_;
  QUrl indexPage_;
};

QPointer<HelpWindow>& theWindow() {
  // The QPointer turns null once the window is deleted, so every helper below then sees no window.
  static QPointer<HelpWindow> window;
  return window;
}

// A help file name: a path with an optional "#anchor"; relative paths are taken from
// the current directory.
QUrl pageUrl(const char* file) {
  QString name = QString::fromUtf8(file);
  QString anchor;
  // The first '#' splits the name: "help.html#save" gives the file help.html and the anchor save.
  if (qsizetype hash = name.indexOf('#'); hash >= 0) {
    anchor = name.mid(hash + 1);
    name.truncate(hash);
  }
  QFileInfo info(name);
  // An empty name, a missing file or an unreadable one gives an empty URL, which WinHelp reports
  // as failure.
  if (name.isEmpty() || !info.isFile() || !info.isReadable())
    return {};
  QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
  if (!anchor.isEmpty())
    url.setFragment(anchor);
  return url;
}

} // namespace

QWidget* helpWindow() { return theWindow(); }
QTextBrowser* helpBrowser() { return theWindow() ? theWindow()->browser() : nullptr; }
QAbstractButton* helpButton(const char* text) {
  return theWindow() ? theWindow()->button(QString::fromUtf8(text)) : nullptr;
}
int helpPaintCount() { return theWindow() ? theWindow()->paints() : 0; }

} // namespace user

using namespace user;

BOOL WinHelp(HWND owner, const char* file, UINT command, DWORD) {
  switch (command) {
  case HELP_QUIT:
    // With no window, the pointer is null and the delete does nothing.
    delete theWindow().data();
    return TRUE;
  case HELP_INDEX: {
    QUrl page = file ? pageUrl(file) : QUrl();
    if (page.isEmpty())
      return FALSE;
    ensureWindowSystem();
    if (!theWindow()) {
      theWindow() = new HelpWindow;
      WindowRecord* top = live(topLevelOf(owner));
      // The window is placed only when it is created; later calls keep it where it is.
      theWindow()->place(top);
    }
    theWindow()->showAt(page);
    return TRUE;
  }
  default:
    // Any command other than HELP_QUIT and HELP_INDEX returns FALSE.
    return FALSE;
  }
}
