// The "EDIT" class: a line edit, or with ES_MULTILINE a plain text edit. Texts read
// and write with CR LF line breaks; positions and lengths count UTF-8 bytes.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QValidator>
#include <memory>
#include <unordered_map>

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

// Refuses what the user types beyond the limit, but keeps a longer text the program
// set (Windows limits typing only).
class LimitValidator : public QValidator {
public:
  LimitValidator(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}
  void setLimit(int limit) { limit_ = limit; }
  void noteLength(int length) { lastLength_ = length; }
  State validate(QString& input, int&) const override {
    // Accepts any text within the limit, or any text no longer than the last known one. With a
    // limit of 5 and an 8-character text set by the program, deleting to 7 is accepted, but typing
    // a 9th character is refused.
    return input.size() <= limit_ || input.size() <= lastLength_ ? Acceptable : Invalid;
  }

private:
  int limit_;
  int lastLength_ = 0;
};

// For an edit that has a control, only one of the two is set; the other stays null.
struct EditParts {
  QLineEdit* line = nullptr;
  QPlainTextEdit* multi = nullptr;
};

EditParts partsOf(WindowRecord* rec) {
  return EditParts{qobject_cast<QLineEdit*>(rec->control),
                   qobject_cast<QPlainTextEdit*>(rec->control)};
}

// Only CR LF pairs become LF; a lone CR stays in the text.
QString toolkitText(const char* text) {
  return toQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The text with CR LF line breaks, as UTF-8.
std::string windowsText(const EditParts& e) {
  QString text = e.line ? e.line->text() : e.multi ? e.multi->toPlainText() : QString();
  return toUtf8(text.replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
}

// One string per text block; a single-line edit always gives exactly one line.
std::vector<std::string> linesOf(const EditParts& e) {
  std::vector<std::string> lines;
  if (e.line) {
    lines.push_back(toUtf8(e.line->text()));
  } else if (e.multi) {
    for (QTextBlock b = e.multi->document()->begin(); b.isValid(); b = b.next())
      lines.push_back(toUtf8(b.text()));
  }
  return lines;
}

int lineStart(const std::vector<std::string>& lines, int line) {
  int offset = 0;
  for (int i = 0; i < line; ++i)
    offset += static_cast<int>(lines[static_cast<size_t>(i)].size()) + 2;
  return offset;
}

int lineOfOffset(const std::vector<std::string>& lines, int offset) {
  int start = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    int end = start + static_cast<int>(lines[i].size());
    if (offset <= end + 1)
      return static_cast<int>(i);
    start = end + 2;
  }
  return static_cast<int>(lines.size()) - 1;
}

int caretLine(const EditParts& e) { return e.multi ? e.multi->textCursor().blockNumber() : 0; }

// Byte offset of a toolkit character position, and back.
int byteOffset(const EditParts& e, int position) {
  QString text = e.line ? e.line->text() : e.multi->toPlainText();
  QString before = text.left(position).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return static_cast<int>(before.toUtf8().size());
}

// The offset is clamped to the text first, so a negative offset gives position 0 and a large one
// the end.
int toolkitPosition(const EditParts& e, int offset) {
  std::string text = windowsText(e);
  offset = std::clamp(offset, 0, static_cast<int>(text.size()));
  QString before = QString::fromUtf8(text.data(), offset);
  return static_cast<int>(before.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).size());
}

// One per edit window, keyed by HWND, made on first use and removed on WM_DESTROY.
struct EditState {
  unsigned typedByKey = 0; // the character the last forwarded key typed
  int limit = 0;
  LimitValidator* validator = nullptr;
};

std::unordered_map<HWND, std::unique_ptr<EditState>>& states() {
  static std::unordered_map<HWND, std::unique_ptr<EditState>> map;
  return map;
}

EditState& stateOf(WindowRecord* rec) {
  auto& slot = states()[rec];
  if (!slot)
    slot = std::make_unique<EditState>();
  return *slot;
}

void setText(WindowRecord* rec, const char* text) {
  EditParts e = partsOf(rec);
  if (e.line)
    e.line->setText(toolkitText(text));
  else if (e.multi)
    e.multi->setPlainText(toolkitText(text));
}

void insertText(const EditParts& e, const QString& text) {
  if (e.line)
    e.line->insert(text);
  else if (e.multi)
    e.multi->insertPlainText(text);
}

// Handles a WM_CHAR that no key has typed already: Enter adds a line only in a multi-line edit,
// and any other control character below space is dropped.
void typeCharacter(WindowRecord* rec, unsigned character) {
  EditParts e = partsOf(rec);
  if (rec->style & ES_READONLY)
    return;
  if (character == '\r' || character == '\n') {
    if (e.multi)
      e.multi->insertPlainText(QStringLiteral("\n"));
  } else if (character == '\b') {
    if (e.line)
      e.line->backspace();
    else if (e.multi)
      e.multi->textCursor().deletePreviousChar();
  } else if (character >= ' ') {
    insertText(e, QString(QChar(static_cast<char16_t>(character))));
  }
}

// A limit of 0 or below means no limit. A line edit enforces it through the validator, a
// multi-line edit in its textChanged handler.
void applyLimit(WindowRecord* rec, int limit) {
  EditState& state = stateOf(rec);
  state.limit = limit > 0 ? limit : 0x7FFFFFFF;
  if (state.validator)
    state.validator->setLimit(state.limit);
}

LRESULT copyLine(const EditParts& e, int line, char* buffer) {
  std::vector<std::string> lines = linesOf(e);
  if (!buffer || line < 0 || line >= static_cast<int>(lines.size()))
    return 0;
  // The buffer's first word holds its size; the line is copied without a terminator.
  int size = static_cast<unsigned char>(buffer[0]) | (static_cast<unsigned char>(buffer[1]) << 8);
  int n = std::min(size, static_cast<int>(lines[static_cast<size_t>(line)].size()));
  std::copy_n(lines[static_cast<size_t>(line)].data(), n, buffer);
  return n;
}

LRESULT selection(const EditParts& e) {
  int start = 0, end = 0;
  if (e.line) {
    // With no selection, a line edit reports the caret as both start and end.
    start = e.line->hasSelectedText() ? e.line->selectionStart() : e.line->cursorPosition();
    end = e.line->hasSelectedText() ? e.line->selectionEnd() : start;
  } else if (e.multi) {
    start = e.multi->textCursor().selectionStart();
    end = e.multi->textCursor().selectionEnd();
  }
  // Start in the low word and end in the high word, both as byte offsets.
  return static_cast<LRESULT>(MAKELONG(byteOffset(e, start), byteOffset(e, end)));
}

void select(const EditParts& e, int start, int end) {
  // A negative end selects up to the end of the text.
  if (end < 0)
    end = static_cast<int>(windowsText(e).size());
  int from = toolkitPosition(e, start), to = toolkitPosition(e, end);
  if (e.line) {
    e.line->setSelection(from, to - from);
  } else if (e.multi) {
    QTextCursor c = e.multi->textCursor();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    e.multi->setTextCursor(c);
  }
}

LRESULT editMessage(WindowRecord* rec, UINT message, WPARAM wParam, LPARAM lParam) {
  EditParts e = partsOf(rec);
  std::vector<std::string> lines;
  switch (message) {
  case EM_LIMITTEXT:
    applyLimit(rec, static_cast<int>(wParam));
    return 0;
  case EM_GETLINECOUNT:
    return static_cast<LRESULT>(linesOf(e).size());
  case EM_LINEINDEX: {
    lines = linesOf(e);
    int line = static_cast<int>(static_cast<intptr_t>(wParam));
    // -1, or 0xFFFF from a 16-bit caller, asks about the caret's line.
    if (line == -1 || wParam == 0xFFFF)
      line = caretLine(e);
    return line < static_cast<int>(lines.size()) ? lineStart(lines, line) : -1;
  }
  case EM_LINELENGTH: {
    lines = linesOf(e);
    int offset = static_cast<int>(static_cast<intptr_t>(wParam));
    // Here wParam is a byte offset into the text, not a line number.
    int line = offset == -1 || wParam == 0xFFFF ? caretLine(e) : lineOfOffset(lines, offset);
    return static_cast<LRESULT>(lines[static_cast<size_t>(line)].size());
  }
  case EM_GETLINE:
    return copyLine(e, static_cast<int>(wParam), reinterpret_cast<char*>(lParam));
  case EM_GETSEL:
    return selection(e);
  case EM_SETSEL:
    // Read as signed 16-bit halves, so 0xFFFF becomes -1 and MAKELONG(0, 0xFFFF) selects the whole
    // text.
    select(e, static_cast<int16_t>(LOWORD(static_cast<DWORD>(lParam))),
           static_cast<int16_t>(HIWORD(static_cast<DWORD>(lParam))));
    return 0;
  case EM_REPLACESEL:
    // The text replaces the selection, or goes in at the caret, after CR LF is turned into LF.
    insertText(e, toolkitText(reinterpret_cast<const char*>(lParam)));
    return 0;
  case EM_GETMODIFY:
    return e.line ? e.line->isModified() : e.multi ? e.multi->document()->isModified() : 0;
  case EM_SETMODIFY:
    if (e.line)
      e.line->setModified(wParam != 0);
    else if (e.multi)
      e.multi->document()->setModified(wParam != 0);
    return 0;
  case EM_CANUNDO:
    return e.line    ? e.line->isUndoAvailable()
           : e.multi ? e.multi->document()->isUndoAvailable()
                     : 0;
  case EM_UNDO:
    if (e.line)
      e.line->undo();
    else if (e.multi)
      e.multi->undo();
    return TRUE;
  default:
    return 0;
  }
}

LRESULT textMessage(WindowRecord* rec, UINT message, WPARAM wParam, LPARAM lParam) {
  EditParts e = partsOf(rec);
  switch (message) {
  case WM_SETTEXT: {
    const char* text = lParam ? reinterpret_cast<const char*>(lParam) : "";
    rec->text = text;
    setText(rec, text);
    return TRUE;
  }
  case WM_GETTEXT:
    // Read from the widget, not from rec->text, so what the user typed is included.
    return copyText(windowsText(e), reinterpret_cast<char*>(lParam), static_cast<int>(wParam));
  // Only WM_GETTEXTLENGTH reaches this case, because editProc sends no other message here.
  default: // WM_GETTEXTLENGTH
    return static_cast<LRESULT>(windowsText(e).size());
  }
}

} // namespace

QWidget* makeEditWidget(WindowRecord* rec) {
  HWND window = rec;
  EditState* state = &stateOf(rec);
  // A new edit starts with no limit until EM_LIMITTEXT sets one.
  state->limit = 0x7FFFFFFF;
  QWidget* control = nullptr;
  if (rec->style & ES_MULTILINE) {
    auto* edit = new QPlainTextEdit(rec->widget);
    // ES_AUTOHSCROLL turns wrapping off; without it, lines wrap at the widget's width.
    edit->setLineWrapMode(rec->style & ES_AUTOHSCROLL ? QPlainTextEdit::NoWrap
                                                      : QPlainTextEdit::WidgetWidth);
    edit->setVerticalScrollBarPolicy(rec->style & WS_VSCROLL ? Qt::ScrollBarAsNeeded
                                                             : Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy(rec->style & WS_HSCROLL ? Qt::ScrollBarAsNeeded
                                                               : Qt::ScrollBarAlwaysOff);
    // Tab moves the focus instead of typing a tab character.
    edit->setTabChangesFocus(true);
    edit->setFrameShape(rec->style & WS_BORDER ? QFrame::StyledPanel : QFrame::NoFrame);
    edit->setPlainText(toolkitText(rec->text.c_str()));
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [window, edit] {
      WindowRecord* r = live(window);
      if (!r)
        return; // the window is gone; its widget waits to be deleted
      // The limit is compared with the toolkit's character count, not UTF-8 bytes. An edit that
      // takes the text past it is undone with signals held back, so no EN_CHANGE is sent.
      if (edit->toPlainText().size() > stateOf(r).limit && edit->document()->isUndoAvailable()) {
        QSignalBlocker block(edit);
        edit->undo(); // typing past the limit is undone at once
        return;
      }
      notifyParent(window, EN_CHANGE);
    });
    control = edit;
  } else {
    auto* edit = new QLineEdit(rec->widget);
    edit->setFrame(rec->style & WS_BORDER);
    if (rec->style & ES_CENTER)
      edit->setAlignment(Qt::AlignHCenter);
    else if (rec->style & ES_RIGHT)
      edit->setAlignment(Qt::AlignRight);
    if (rec->style & ES_PASSWORD)
      edit->setEchoMode(QLineEdit::Password);
    edit->setText(toolkitText(rec->text.c_str()));
    // The edit widget owns the validator; the state keeps a pointer to it so that EM_LIMITTEXT can
    // change it later.
    state->validator = new LimitValidator(state->limit, edit);
    // The starting length is recorded so a longer text set by the program is kept.
    state->validator->noteLength(static_cast<int>(edit->text().size()));
    edit->setValidator(state->validator);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [window](const QString& text) {
      WindowRecord* r = live(window);
      if (!r)
        return;
      // Each change updates the length the validator lets the user shorten from.
      stateOf(r).validator->noteLength(static_cast<int>(text.size()));
      notifyParent(window, EN_CHANGE);
    });
    control = edit;
  }
  if (rec->style & ES_READONLY) {
    if (auto* line = qobject_cast<QLineEdit*>(control))
      line->setReadOnly(true);
    else if (auto* multi = qobject_cast<QPlainTextEdit*>(control))
      multi->setReadOnly(true);
  }
  control->setFocusPolicy(Qt::StrongFocus);
  return control;
}

LRESULT editProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* rec = live(window);
  if (!rec || !rec->control)
    return rec ? DefWindowProc(window, message, wParam, lParam) : 0;
  switch (message) {
  case WM_SETTEXT:
  case WM_GETTEXT:
  case WM_GETTEXTLENGTH:
    return textMessage(rec, message, wParam, lParam);
  case WM_KEYDOWN:
  case WM_KEYUP:
  case WM_SYSKEYDOWN:
  case WM_SYSKEYUP:
    // Only a key down gets the slot, where the character it typed is recorded for the WM_CHAR that
    // follows.
    forwardKeyToControl(window, message, wParam, lParam,
                        message == WM_KEYDOWN ? &stateOf(rec).typedByKey : nullptr);
    return 0;
  case WM_CHAR: {
    // The key that made this character has typed it already.
    EditState& state = stateOf(rec);
    if (state.typedByKey && state.typedByKey == wParam) {
      // The matching WM_CHAR is swallowed once, then the slot is cleared so a later, separate
      // character is still typed.
      state.typedByKey = 0;
      return 0;
    }
    typeCharacter(rec, static_cast<unsigned>(wParam));
    return 0;
  }
  case WM_GETDLGCODE: {
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    const MSG* msg = reinterpret_cast<const MSG*>(lParam);
    // The Return key is taken from the dialog only by a multi-line edit with ES_WANTRETURN.
    if ((rec->style & ES_MULTILINE) && (rec->style & ES_WANTRETURN) && msg &&
        msg->message == WM_KEYDOWN && msg->wParam == 0x0D)
      code |= DLGC_WANTALLKEYS;
    return code;
  }
  case WM_DESTROY:
    // Once the state is erased, the widget's signal handlers still check live before they touch
    // it.
    states().erase(window);
    return 0;
  default:
    // Treats every message from EM_GETSEL to EM_UNDO as an edit message; any number in that range
    // that editMessage does not handle returns 0.
    if (message >= EM_GETSEL && message <= EM_UNDO)
      return editMessage(rec, message, wParam, lParam);
    return DefWindowProc(window, message, wParam, lParam);
  }
}

} // namespace user
