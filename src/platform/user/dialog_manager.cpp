// Creating and running dialogs from templates.
#include <QFontMetrics>
#include <QWidget>

#include "platform/dialog.h"
#include "platform/message_queue.h"
#include "platform/resources.h"
#include "platform/user/dialog_internal.h"
#include "platform/user/dialog_state.h"
#include "platform/user/focus_internal.h"
#include "platform/user/modal_loop.h"
#include "platform/user/queue_internal.h"
#include "platform/user/window_geometry.h"
#include "platform/user/window_registry.h"
#include "platform/user/window_system_internal.h"
#include "platform/user/window_widget.h"
#include "platform/window.h"

namespace user {
namespace {

// The state of the dialog being created: the dialog window takes it with WM_CREATE, so
// that its procedure sees every message from then on.
std::unique_ptr<DialogState>& pendingState() {
  // One state waits at a time, between createDialog and the dialog's first message.
  static std::unique_ptr<DialogState> state;
  return state;
}

// Rounds half away from zero in 64 bits: mulDiv(3, 7, 4) is 23 / 4 = 5 and mulDiv(-3, 7, 4) is -23
// / 4 = -5.
int mulDiv(int value, int numerator, int denominator) {
  long long product = static_cast<long long>(value) * numerator;
  long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator
                                       : (product - half) / denominator);
}

HMENU idAsMenu(int id) {
  // The child's id travels in the HMENU argument; the cast goes through unsigned so a negative id
  // keeps its 32 bits.
  return reinterpret_cast<HMENU>(static_cast<uintptr_t>(static_cast<unsigned>(id)));
}

bool createControls(HWND dialog, const DialogTemplate& t) {
  for (const DialogItemTemplate& item : t.items) {
    // Every item is forced to WS_CHILD, and its position and size are converted from dialog units.
    HWND control = CreateWindowEx(
        0, item.className.c_str(), item.text.c_str(), item.style | WS_CHILD,
        dialogUnitsToPixelsX(item.x), dialogUnitsToPixelsY(item.y), dialogUnitsToPixelsX(item.cx),
        dialogUnitsToPixelsY(item.cy), dialog, idAsMenu(item.id), nullptr, nullptr);
    // Creation stops at the first failing control; createDialog then destroys the dialog.
    if (!control)
      return false;
  }
  return true;
}

QPoint dialogPosition(const DialogTemplate& t, HWND owner) {
  QPoint offset(dialogUnitsToPixelsX(t.x), dialogUnitsToPixelsY(t.y));
  WindowRecord* ownerRec = live(owner);
  // With DS_ABSALIGN or no live owner, the template's x and y are screen coordinates; otherwise
  // they are offsets from the owner's client origin.
  if ((t.style & DS_ABSALIGN) || !ownerRec)
    return offset;
  return clientOriginOnScreen(ownerRec) + offset;
}

HWND createDialog(const DialogTemplate* t, HWND owner, DLGPROC proc, LPARAM initParam) {
  ensureWindowSystem();
  if (!t || !proc)
    return nullptr;
  auto state = std::make_unique<DialogState>();
  state->proc = proc;
  state->initParam = initParam;
  state->caption = t->caption;
  // The state must be pending before CreateWindowEx, because dialogWindowProc takes it on the
  // dialog's first message.
  pendingState() = std::move(state);
  QPoint position = dialogPosition(*t, owner);
  // WS_VISIBLE is removed so the dialog appears only after its controls and WM_INITDIALOG; a
  // template without WS_CHILD becomes a popup.
  DWORD style = (t->style & ~(WS_VISIBLE | WS_CHILD)) | (t->style & WS_CHILD ? 0 : WS_POPUP);
  HWND dialog = CreateWindowEx(0, kDialogClassName, t->caption.c_str(), style, position.x(),
                               position.y(), dialogUnitsToPixelsX(t->cx),
                               dialogUnitsToPixelsY(t->cy), owner, nullptr, nullptr, nullptr);
  // Cleared in case no window took the state, so it cannot attach to a later dialog.
  pendingState().reset();
  if (!dialog)
    return nullptr;
  // The template sizes the client area; the frame comes on top.
  setClientSize(dialog, QSize(dialogUnitsToPixelsX(t->cx), dialogUnitsToPixelsY(t->cy)));
  if (!createControls(dialog, *t)) {
    DestroyWindow(dialog);
    return nullptr;
  }
  HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
  // wParam names the first tab stop and lParam is the caller's value; a nonzero reply asks the
  // manager to place the focus.
  LRESULT setFocus = SendMessage(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), initParam);
  WindowRecord* rec = live(dialog);
  // The procedure may have destroyed the dialog during WM_INITDIALOG.
  if (!rec)
    return nullptr;
  // The focus goes to the first tab stop when the dialog is shown, unless the dialog
  // procedure chose one itself.
  HWND focus = GetFocus();
  if (setFocus) {
    // The focus is only remembered here; restoreDialogFocus gives it, with the whole text
    // selected, when the dialog is activated.
    rec->lastFocus = first;
    rec->dialog->selectFirstFocus = true;
  } else if (focus && IsChild(dialog, focus))
    rec->lastFocus = focus;
  if (t->style & WS_VISIBLE)
    ShowWindow(dialog, SW_SHOWNORMAL);
  return dialog;
}

int runDialog(const DialogTemplate* t, HWND owner, DLGPROC proc, LPARAM initParam) {
  HWND ownerTop = topLevelOf(owner);
  // The owner is re-enabled at the end only if this call disabled it.
  bool ownerWasEnabled = ownerTop && IsWindowEnabled(ownerTop);
  HWND dialog = createDialog(t, ownerTop, proc, initParam);
  if (!dialog)
    return -1;
  WindowRecord* rec = live(dialog);
  if (ownerWasEnabled)
    EnableWindow(ownerTop, FALSE);
  // A dialog ended during WM_INITDIALOG is never shown.
  if (!rec->dialog->ended)
    ShowWindow(dialog, SW_SHOWNORMAL);
  {
    ModalScope modal(ModalEntry{ModalEntry::Kind::Dialog, dialog, nullptr, {}, t->caption, 0, 0});
    // The loop runs until EndDialog sets ended or the dialog is destroyed.
    runModalLoop(
        [dialog] {
          WindowRecord* r = live(dialog);
          return !r || r->dialog->ended;
        },
        dialog);
  }
  // A dialog destroyed during the loop returns 0; a failed creation returned -1 earlier.
  int result = live(dialog) ? live(dialog)->dialog->result : 0;
  if (ownerWasEnabled && IsWindow(ownerTop)) {
    EnableWindow(ownerTop, TRUE);
    // The owner is enabled and activated before the dialog is destroyed, so the activation goes
    // back to the owner.
    activateWindow(ownerTop);
  }
  DestroyWindow(dialog);
  return result;
}

const DialogTemplate* templateNamed(const char* name) { return findDialogResource(name); }

} // namespace

QSize dialogBaseUnits() {
  static QSize units = [] {
    QFontMetrics metrics(systemFont());
    int width = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The 52 letters' width halved per 26 is their average, rounded: a width of 364 gives (14 + 1)
    // / 2 = 7. It is computed once, so later font changes are not seen.
    return QSize((width / 26 + 1) / 2, metrics.height());
  }();
  return units;
}

// A base width of 7 turns 10 units into 70 / 4 = 17.5, rounded to 18 pixels.
int dialogUnitsToPixelsX(int units) { return mulDiv(units, dialogBaseUnits().width(), 4); }
int dialogUnitsToPixelsY(int units) { return mulDiv(units, dialogBaseUnits().height(), 8); }

bool isDialog(const WindowRecord* rec) {
  return rec && rec->windowClass && rec->windowClass->builtin == BuiltinClass::Dialog &&
         rec->dialog;
}

LRESULT dialogWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* rec = live(window);
  // The first message a dialog-class window sees adopts the pending state; a dialog-class window
  // made without createDialog keeps none, and isDialog rejects it.
  if (rec && !rec->dialog && pendingState()) {
    rec->dialog = std::move(pendingState());
    if (rec->widget)
      rec->widget->setFont(systemFont());
  }
  return DefDlgProc(window, message, wParam, lParam);
}

} // namespace user

using namespace user;

HWND CreateDialog(HINSTANCE instance, const char* templateName, HWND owner, DLGPROC proc) {
  return CreateDialogParam(instance, templateName, owner, proc, 0);
}

HWND CreateDialogParam(HINSTANCE, const char* templateName, HWND owner, DLGPROC proc,
                       LPARAM initParam) {
  return createDialog(templateNamed(templateName), owner, proc, initParam);
}

HWND CreateDialogIndirect(HINSTANCE instance, const DialogTemplate* dialog, HWND owner,
                          DLGPROC proc) {
  return CreateDialogIndirectParam(instance, dialog, owner, proc, 0);
}

HWND CreateDialogIndirectParam(HINSTANCE, const DialogTemplate* dialog, HWND owner, DLGPROC proc,
                               LPARAM initParam) {
  return createDialog(dialog, owner, proc, initParam);
}

int DialogBox(HINSTANCE instance, const char* templateName, HWND owner, DLGPROC proc) {
  return DialogBoxParam(instance, templateName, owner, proc, 0);
}

int DialogBoxParam(HINSTANCE, const char* templateName, HWND owner, DLGPROC proc,
                   LPARAM initParam) {
  return runDialog(templateNamed(templateName), owner, proc, initParam);
}

int DialogBoxIndirect(HINSTANCE instance, const DialogTemplate* dialog, HWND owner, DLGPROC proc) {
  return DialogBoxIndirectParam(instance, dialog, owner, proc, 0);
}

int DialogBoxIndirectParam(HINSTANCE, const DialogTemplate* dialog, HWND owner, DLGPROC proc,
                           LPARAM initParam) {
  return runDialog(dialog, owner, proc, initParam);
}

BOOL EndDialog(HWND dialog, int result) {
  WindowRecord* rec = live(dialog);
  // EndDialog destroys nothing: it marks the dialog and wakes the queue, so the modal loop checks
  // its condition again.
  if (!isDialog(rec))
    return FALSE;
  rec->dialog->ended = true;
  rec->dialog->result = result;
  wakeQueue();
  return TRUE;
}

void MapDialogRect(HWND, RECT* rect) {
  if (!rect)
    return;
  // Every dialog shares the same base units, so the rectangle converts alike for any window.
  rect->left = dialogUnitsToPixelsX(rect->left);
  rect->right = dialogUnitsToPixelsX(rect->right);
  rect->top = dialogUnitsToPixelsY(rect->top);
  rect->bottom = dialogUnitsToPixelsY(rect->bottom);
}

LONG GetDialogBaseUnits() {
  ensureWindowSystem();
  QSize units = dialogBaseUnits();
  // The width goes in the low word and the height in the high word.
  return static_cast<LONG>(MAKELONG(units.width(), units.height()));
}
