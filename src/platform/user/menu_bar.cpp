/*
 * Builds toolkit menu bars and popups from a window's menu data and turns their actions into
 * posted WM_COMMAND messages. showMenuBar lays out the top level. Each popup is hooked so that,
 * just before it shows, the window gets WM_INITMENU (once per session) and WM_INITMENUPOPUP, and
 * the popup is then refilled from the data as those handlers left it. sessionWindow holds the
 * window of the open menu session and is cleared once no popup remains open. openMenuByMnemonic
 * gives keyboard access by the & letters in item text.
 */
#include "platform/user/menu_bar.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "platform/menu.h"
#include "platform/message_queue.h"
#include "platform/user/text_codec.h"
#include "platform/user/window_registry.h"
#include "platform/user/window_widget.h"

namespace user {
namespace {

// The window whose menu is open: WM_INITMENU goes out once per menu session.
HWND& sessionWindow() {
  // Null while no menu session is open.
  static HWND window = nullptr;
  return window;
}

void endSessionWhenClosed() {
  // Checked on the next event-loop turn rather than in aboutToHide itself, so the session ends
  // only if no popup is open by then.
  QTimer::singleShot(0, [] {
    if (!QApplication::activePopupWidget())
      sessionWindow() = nullptr;
  });
}

void postCommand(HWND window, UINT id) {
  // A command chosen after its window was destroyed is dropped.
  if (live(window))
    PostMessage(window, WM_COMMAND, id, 0);
}

void fillPopup(QMenu* qmenu, HMENU menu, HWND window);

// Called as the popup opens, before the toolkit shows it.
void preparePopup(QMenu* qmenu, HMENU menu, HWND window, int position) {
  if (!live(window))
    return;
  // Only the first popup of a session sends WM_INITMENU; later popups and submenus of the same
  // window do not.
  if (sessionWindow() != window) {
    sessionWindow() = window;
    SendMessage(window, WM_INITMENU, reinterpret_cast<WPARAM>(GetMenu(window)), 0);
  }
  // The low word is the item's position in its parent's item list, separators included; the high
  // word FALSE marks a popup that is not the system menu.
  SendMessage(window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu),
              MAKELPARAM(position, FALSE));
  // Filled after both messages, so changes made in WM_INITMENUPOPUP show.
  fillPopup(qmenu, menu, window);
}

void hookPopup(QMenu* qmenu, HMENU menu, HWND window, int position) {
  // qmenu is the context object, so both connections end with the menu.
  QObject::connect(qmenu, &QMenu::aboutToShow, qmenu, [qmenu, menu, window, position] {
    preparePopup(qmenu, menu, window, position);
  });
  QObject::connect(qmenu, &QMenu::aboutToHide, qmenu, [] { endSessionWhenClosed(); });
}

void fillPopup(QMenu* qmenu, HMENU menu, HWND window) {
  // Submenus from the previous fill are children of qmenu; deleting them first stops repeated
  // opens from piling them up.
  for (QObject* child : qmenu->children())
    if (auto* sub = qobject_cast<QMenu*>(child))
      sub->deleteLater();
  qmenu->clear();
  // A null popup handle leaves an empty popup.
  if (!menu)
    return;
  for (size_t i = 0; i < menu->items.size(); ++i) {
    const MenuItem& item = menu->items[i];
    bool enabled = !(item.flags & (MF_GRAYED | MF_DISABLED));
    if (item.flags & MF_SEPARATOR) {
      qmenu->addSeparator();
    } else if (item.flags & MF_POPUP) {
      QMenu* sub = qmenu->addMenu(menuText(item.text));
      sub->setEnabled(enabled);
      hookPopup(sub, item.popup, window, static_cast<int>(i));
    } else {
      QAction* action = qmenu->addAction(menuText(item.text));
      action->setEnabled(enabled);
      // Only ticked items are checkable: the toolkit draws an empty box for the others.
      action->setCheckable(item.flags & MF_CHECKED);
      action->setChecked(item.flags & MF_CHECKED);
      // The id is captured by value, and triggering posts WM_COMMAND rather than sending it, so
      // the window handles it from its message loop.
      UINT id = item.id;
      QObject::connect(action, &QAction::triggered, qmenu,
                       [window, id] { postCommand(window, id); });
    }
  }
}

// Returns the lower-cased character after the first single &, reading && as a literal ampersand;
// e.g. "&&Save &As" gives 'a'. A trailing & or no & gives a null QChar.
QChar mnemonicOf(const QString& text) {
  for (int i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&')
      continue;
    if (text[i + 1] != '&')
      return text[i + 1].toLower();
    ++i;
  }
  return QChar();
}

} // namespace

QString menuText(const std::string& text) { return toQString(text.c_str()); }

// Rebuilds the bar from scratch on each call; without a widget nothing happens, and without a menu
// the bar is removed.
void showMenuBar(WindowRecord* rec) {
  if (!rec->widget)
    return;
  if (!rec->menu) {
    rec->widget->setMenuBar(nullptr);
    return;
  }
  QMenuBar* bar = rec->widget->menuBar();
  if (!bar) {
    bar = new QMenuBar;
    rec->widget->setMenuBar(bar);
  }
  bar->clear();
  HWND window = rec;
  for (size_t i = 0; i < rec->menu->items.size(); ++i) {
    const MenuItem& item = rec->menu->items[i];
    bool enabled = !(item.flags & (MF_GRAYED | MF_DISABLED));
    // Separators are left out of the bar, but i still counts them, so positions match the menu
    // data.
    if (item.flags & MF_SEPARATOR)
      continue;
    if (item.flags & MF_POPUP) {
      QMenu* popup = bar->addMenu(menuText(item.text));
      popup->menuAction()->setEnabled(enabled);
      hookPopup(popup, item.popup, window, static_cast<int>(i));
    } else {
      QAction* action = bar->addAction(menuText(item.text));
      action->setEnabled(enabled);
      UINT id = item.id;
      QObject::connect(action, &QAction::triggered, bar, [window, id] { postCommand(window, id); });
    }
  }
}

// The first enabled bar entry whose mnemonic matches case-insensitively wins: a popup is opened by
// making it the active action, and a command is triggered and posts WM_COMMAND.
bool openMenuByMnemonic(HWND window, unsigned character) {
  WindowRecord* rec = live(window);
  QMenuBar* bar = rec && rec->widget ? rec->widget->menuBar() : nullptr;
  if (!bar || !bar->isEnabled())
    return false;
  QChar wanted = QChar(character).toLower();
  for (QAction* action : bar->actions()) {
    if (!action->isEnabled() || mnemonicOf(action->text()) != wanted)
      continue;
    if (action->menu())
      bar->setActiveAction(action);
    else
      action->trigger();
    return true;
  }
  return false;
}

} // namespace user
