// The "LISTBOX" class: a single-selection list of strings.
#include <QListWidget>
#include <QSignalBlocker>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/user/control_widgets.h"
#include "platform/user/controls_internal.h"
#include "platform/user/keyboard_input.h"
#include "platform/user/text_codec.h"
#include "platform/user/window_registry.h"
#include "platform/user/window_widget.h"
#include "platform/window.h"

namespace user {
namespace {

QListWidget* listOf(WindowRecord* rec) { return qobject_cast<QListWidget*>(rec->control); }

// Where a sorted list box puts a new string: before the first that sorts after it,
// letter case ignored.
int sortedPosition(QListWidget* list, const QString& text) {
  // A linear scan that stops at the first entry sorting strictly after the text, so equal strings
  // go after the ones already there: with "apple" and "Banana" in the list, "banana" gets position
  // 2.
  int i = 0;
  while (i < list->count() &&
         QString::compare(list->item(i)->text(), text, Qt::CaseInsensitive) <= 0)
    ++i;
  return i;
}

LRESULT insert(WindowRecord* rec, int index, const char* text) {
  QListWidget* list = listOf(rec);
  QString s = toQString(text);
  // An out-of-range index, including the -1 from LB_ADDSTRING, means append, or the sorted
  // position when LBS_SORT is set. An in-range index is used as given, even in a sorted box.
  if (index < 0 || index > list->count())
    index = (rec->style & LBS_SORT) ? sortedPosition(list, s) : list->count();
  // Blocking signals keeps the insertion from firing currentRowChanged, so the parent gets no
  // LBN_SELCHANGE for it.
  QSignalBlocker block(list);
  list->insertItem(index, s);
  return index;
}

LRESULT setSelection(QListWidget* list, int index) {
  QSignalBlocker block(list); // Windows tells no one about the program's own choice
  // An out-of-range index clears both the current row and the selection, so a later LB_GETCURSEL
  // answers LB_ERR.
  if (index < 0 || index >= list->count()) {
    list->setCurrentRow(-1);
    list->clearSelection();
    return LB_ERR;
  }
  list->setCurrentRow(index);
  return index;
}

LRESULT findPrefix(QListWidget* list, int after, const char* text) {
  QString prefix = toQString(text);
  int n = list->count();
  for (int step = 1; step <= n; ++step) {
    // The search wraps around, starting just after `after`, or at 0 when it is negative: with 4
    // items and after = 2 it checks 3, 0, 1, 2. For an empty list the loop never runs, so n is
    // never a divisor.
    int i = ((after < 0 ? -1 : after) + step) % n;
    if (list->item(i)->text().startsWith(prefix, Qt::CaseInsensitive))
      return i;
  }
  return LB_ERR;
}

} // namespace

QWidget* makeListBoxWidget(WindowRecord* rec) {
  auto* list = new QListWidget(rec->widget);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  // Every line is one line of text in the list's font: the view need not
  // measure each of thousands of lines to lay them out.
  list->setUniformItemSizes(true);
  list->setFrameShape(rec->style & WS_BORDER ? QFrame::StyledPanel : QFrame::NoFrame);
  list->setVerticalScrollBarPolicy(rec->style & WS_VSCROLL ? Qt::ScrollBarAsNeeded
                                                           : Qt::ScrollBarAlwaysOff);
  list->setFocusPolicy(Qt::StrongFocus);
  // The lambdas capture the handle, not rec, so notifyParent looks it up again with live() each
  // time and does nothing once the window is gone.
  HWND window = rec;
  // Without LBS_NOTIFY no signals are connected, so the user's clicks never send LBN_SELCHANGE or
  // LBN_DBLCLK.
  if (rec->style & LBS_NOTIFY) {
    QObject::connect(list, &QListWidget::currentRowChanged, list,
                     [window](int) { notifyParent(window, LBN_SELCHANGE); });
    QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                     [window](QListWidgetItem*) { notifyParent(window, LBN_DBLCLK); });
  }
  return list;
}

LRESULT listBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* rec = live(window);
  QListWidget* list = rec ? listOf(rec) : nullptr;
  if (!list)
    return rec ? DefWindowProc(window, message, wParam, lParam) : 0;
  // wParam is narrowed through intptr_t so that a -1 passed by the program arrives as a negative
  // index.
  int index = static_cast<int>(static_cast<intptr_t>(wParam));
  switch (message) {
  case LB_ADDSTRING:
    return insert(rec, -1, reinterpret_cast<const char*>(lParam));
  case LB_INSERTSTRING:
    // A negative index appends at the end even in a sorted box, unlike LB_ADDSTRING, which sorts.
    return insert(rec, index < 0 ? list->count() : index, reinterpret_cast<const char*>(lParam));
  case LB_DELETESTRING:
    if (index < 0 || index >= list->count())
      return LB_ERR;
    {
      QSignalBlocker block(list);
      delete list->takeItem(index);
    }
    // Answers the number of strings left after the removal.
    return list->count();
  case LB_RESETCONTENT: {
    QSignalBlocker block(list);
    list->clear();
    return 0;
  }
  case LB_SETCURSEL:
    return setSelection(list, index);
  case LB_GETCURSEL:
    // The current row can stay set while its item is unselected, so both are checked before a
    // selection is reported.
    return list->currentRow() >= 0 && list->currentItem()->isSelected() ? list->currentRow()
                                                                        : LB_ERR;
  case LB_GETCOUNT:
    return list->count();
  case LB_GETTEXTLEN:
    // The length counts UTF-8 bytes, not characters, which matches what LB_GETTEXT copies.
    return index >= 0 && index < list->count()
               ? static_cast<LRESULT>(toUtf8(list->item(index)->text()).size())
               : LB_ERR;
  case LB_GETTEXT: {
    if (index < 0 || index >= list->count() || !lParam)
      return LB_ERR;
    std::string text = toUtf8(list->item(index)->text());
    // The buffer size given is the text length plus one for the terminator, so the caller's buffer
    // must hold that many bytes, as sized from LB_GETTEXTLEN.
    return copyText(text, reinterpret_cast<char*>(lParam), static_cast<int>(text.size()) + 1);
  }
  case LB_FINDSTRING:
    return findPrefix(list, index, reinterpret_cast<const char*>(lParam));
  case LB_SELECTSTRING: {
    LRESULT found = findPrefix(list, index, reinterpret_cast<const char*>(lParam));
    return found == LB_ERR ? LB_ERR : setSelection(list, static_cast<int>(found));
  }
  case WM_GETDLGCODE:
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
  case WM_KEYDOWN:
  case WM_KEYUP:
    // Keys go to the toolkit widget rather than to DefWindowProc, so the list's own arrow handling
    // moves the selection.
    forwardKeyToControl(window, message, wParam, lParam);
    return 0;
  default:
    return DefWindowProc(window, message, wParam, lParam);
  }
}

} // namespace user
