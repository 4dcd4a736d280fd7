// Dialogs from templates: dialog units, WM_INITDIALOG and the first focus, the dialog
// keys of IsDialogMessage, edits, buttons, and modal dialogs run by DialogBox.
#include "user_test_support.h"

namespace {

// Control ids of lineBox's items. The "&Width:" label has id -1, so only these controls can be
// reached with GetDlgItem or reported in WM_COMMAND.
constexpr int kEdit = 608, kRadioA = 600, kRadioB = 601, kAutoA = 700, kAutoB = 701,
              kHelpButton = 511;

// Coordinates are in dialog units. The item order matters. "&Width:" sits right before the edit,
// so its mnemonic moves the focus to the edit. The edit is the first control the tests expect to
// take the focus. Each WS_GROUP starts a new group: Solid/Dash, then A/B, then the three buttons.
// This lets arrow keys and automatic radio buttons stay inside their own pair.
DialogTemplate lineBox() {
  DialogTemplate t;
  t.caption = "LINE STYLE";
  t.x = 10;
  t.y = 10;
  t.cx = 140;
  t.cy = 130;
  t.items = {
      ltext("&Width:", -1, 10, 94, 25, 10),
      editText(kEdit, 38, 92, 22, 12),
      radioButton("Solid", kRadioA, 8, 22, 50, 10, WS_GROUP),
      radioButton("Dash", kRadioB, 8, 36, 50, 10),
      autoRadioButton("A", kAutoA, 70, 22, 30, 10, WS_GROUP),
      autoRadioButton("B", kAutoB, 70, 36, 30, 10),
      defPushButton("OK", IDOK, 25, 112, 34, 12, WS_GROUP),
      pushButton("&Help", kHelpButton, 60, 112, 34, 12),
      pushButton("CANCEL", IDCANCEL, 95, 112, 34, 12),
  };
  return t;
}

// recordingDialogProc is a plain callback with no pointer of its own, so it and the tests share
// this record through dialogLog().
struct DialogLog {
  std::vector<LoggedMessage> messages;
  WPARAM initFocus = 0;
  LPARAM initParam = 0;
  // recordingDialogProc returns this from WM_INITDIALOG. TRUE lets the dialog manager give the
  // focus to the control passed in wParam.
  BOOL initResult = TRUE;
  int endOn = 0; // EndDialog with this id's command, 0: never
};

// A single function-static record outlives each test, so DialogTest::SetUp replaces it with a
// fresh one before every test.
DialogLog& dialogLog() {
  static DialogLog log;
  return log;
}

// Logs every message. For WM_INITDIALOG it stores the proposed focus and the creation parameter.
// It claims every WM_COMMAND, so no default handling follows. It ends the dialog with the id plus
// 1000 when the id is endOn: with endOn IDOK (1), DialogBox returns 1001. Every other message
// returns FALSE and gets the default dialog handling.
BOOL CALLBACK recordingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogLog& log = dialogLog();
  log.messages.push_back(LoggedMessage{dialog, message, wParam, lParam});
  if (message == WM_INITDIALOG) {
    log.initFocus = wParam;
    log.initParam = lParam;
    return log.initResult;
  }
  if (message == WM_COMMAND) {
    // With endOn 0 the test short-circuits, so no command ends the dialog.
    if (log.endOn && GET_WM_COMMAND_ID(wParam, lParam) == log.endOn)
      EndDialog(dialog, log.endOn + 1000);
    return TRUE;
  }
  return FALSE;
}

class DialogTest : public UserTest {
protected:
  void SetUp() override {
    UserTest::SetUp();
    // Clears initFocus, initParam, endOn and the log left by an earlier test in the same process.
    dialogLog() = DialogLog{};
    owner = createWindow(kRecordDbl, 50, 50, 400, 300);
  }

  // Always forces WS_VISIBLE and passes 1234 as the WM_INITDIALOG parameter. It pumps until idle
  // so creation and first-focus messages are handled, then clears the log so each test sees only
  // its own messages.
  HWND open(DialogTemplate t = lineBox()) {
    t.style |= WS_VISIBLE;
    HWND dialog = CreateDialogIndirectParam(nullptr, &t, owner, recordingDialogProc, 1234);
    run(dialog);
    dialogLog().messages.clear();
    return dialog;
  }

  // The loop of a program with a modeless dialog.
  void run(HWND dialog) {
    // Each pumped message is first offered to IsDialogMessage. Tab, Enter, Escape, arrows and
    // mnemonics reach the dialog manager only this way.
    ui::pumpUntilIdle([dialog](MSG& msg) { return IsDialogMessage(dialog, &msg) != 0; });
  }

  // WM_COMMAND ids in the order they arrived. Notification codes are dropped here; notifications()
  // keeps them.
  std::vector<int> commands() const {
    std::vector<int> ids;
    for (const LoggedMessage& m : dialogLog().messages)
      if (m.message == WM_COMMAND)
        ids.push_back(GET_WM_COMMAND_ID(m.wParam, m.lParam));
    return ids;
  }

  // Pairs of control id and notification code, e.g. {kEdit, EN_CHANGE} for each edit change.
  std::vector<std::pair<int, int>> notifications() const {
    std::vector<std::pair<int, int>> out;
    for (const LoggedMessage& m : dialogLog().messages)
      if (m.message == WM_COMMAND)
        out.emplace_back(GET_WM_COMMAND_ID(m.wParam, m.lParam),
                         GET_WM_COMMAND_CMD(m.wParam, m.lParam));
    return out;
  }

  HWND owner = nullptr;
};

TEST_F(DialogTest, ControlsArePlacedInDialogUnitsOfTheSystemFont) {
  HWND dialog = open();
  LONG base = GetDialogBaseUnits();
  int bx = LOWORD(static_cast<DWORD>(base)), by = HIWORD(static_cast<DWORD>(base));
  ASSERT_GT(bx, 4);
  ASSERT_GT(by, 8);
  // Dialog units are quarter widths and eighth heights of the base units, rounded to nearest. With
  // bx 8 and by 16, px(38) = (304 + 2) / 4 = 76 and py(92) = (1472 + 4) / 8 = 184.
  auto px = [bx](int units) { return (units * bx + 2) / 4; };
  auto py = [by](int units) { return (units * by + 4) / 8; };
  RECT client;
  GetClientRect(dialog, &client);
  EXPECT_EQ(client.right, px(140));
  EXPECT_EQ(client.bottom, py(130));
  RECT edit;
  GetWindowRect(GetDlgItem(dialog, kEdit), &edit);
  POINT origin{0, 0};
  ClientToScreen(dialog, &origin);
  EXPECT_EQ(edit.left - origin.x, px(38));
  EXPECT_EQ(edit.top - origin.y, py(92));
  EXPECT_EQ(edit.right - edit.left, px(22));
  EXPECT_EQ(edit.bottom - edit.top, py(12));
  // The edit's template rectangle (x, y, x + cx, y + cy). MapDialogRect must agree with where
  // creation placed the edit.
  RECT mapped{38, 92, 60, 104};
  MapDialogRect(dialog, &mapped);
  EXPECT_EQ(mapped.left, px(38));
  EXPECT_EQ(mapped.bottom, py(104));
}

TEST_F(DialogTest, InitDialogGetsTheFirstTabStopWhichThenHasTheFocus) {
  DialogTemplate t = lineBox();
  t.style |= WS_VISIBLE;
  HWND dialog = CreateDialogIndirectParam(nullptr, &t, owner, recordingDialogProc, 1234);
  run(dialog);
  // The static label cannot take the focus, so the edit is the control proposed in wParam.
  EXPECT_EQ(dialogLog().initFocus, reinterpret_cast<WPARAM>(GetDlgItem(dialog, kEdit)));
  EXPECT_EQ(dialogLog().initParam, 1234);
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kEdit));
}

// expected lists the WM_COMMAND ids Enter should produce. An empty list means Enter does nothing.
struct EnterCase {
  const char* name;
  int focusId;    // the control that has the focus
  bool disableOk; // the default button is greyed
  std::vector<int> expected;
};

class EnterTest : public DialogTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterTest, EnterPressesTheRightButtonOrNone) {
  const EnterCase& c = GetParam();
  HWND dialog = open();
  if (c.disableOk)
    EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
  // The focus change is pumped and the log cleared before Enter, so only Enter's commands are
  // compared.
  SetFocus(GetDlgItem(dialog, c.focusId));
  run(dialog);
  dialogLog().messages.clear();
  ui::key(VK_RETURN);
  run(dialog);
  EXPECT_EQ(commands(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Focus, EnterTest,
    ::testing::Values(EnterCase{"InEditTheDefaultButton", kEdit, false, {IDOK}},
                      EnterCase{"OnAPushButtonThatButton", kHelpButton, false, {kHelpButton}},
                      EnterCase{"GreyedDefaultButtonNothing", kEdit, true, {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(DialogTest, EscapeCancelsTabMovesAndAltMnemonicFocusesAfterTheLabel) {
  HWND dialog = open();
  // endOn stays 0, so IDCANCEL is only logged and the same dialog stays open for the keys below.
  ui::key(VK_ESCAPE);
  run(dialog);
  EXPECT_EQ(commands(), std::vector<int>{IDCANCEL});
  // The next tab stop after the edit is the first radio button of the Solid/Dash group.
  ui::key(VK_TAB);
  run(dialog);
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kRadioA));
  ui::key(VK_TAB, ui::SHIFT);
  run(dialog);
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kEdit));
  SetFocus(GetDlgItem(dialog, IDCANCEL));
  ui::key('W', ui::ALT); // "&Width:" labels the edit field
  run(dialog);
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kEdit));
  dialogLog().messages.clear();
  ui::key('H', ui::ALT); // "&Help" is a button: it is pressed
  run(dialog);
  EXPECT_EQ(commands(), std::vector<int>{kHelpButton});
}

// An edit that the dialog manager gives the focus (the first focus, Tab, a
// mnemonic) selects its whole text, so typing replaces it; the program's own
// SetFocus and a click leave the selection and caret alone. Multi-line edits
// select the same way.
TEST_F(DialogTest, EditFocusedByTheDialogManagerSelectsItsWholeText) {
  // Runs the same steps for a one-line and a multi-line edit. Each pass destroys its dialog at the
  // end.
  for (bool multiLine : {false, true}) {
    SCOPED_TRACE(multiLine ? "multi-line" : "one line");
    DialogTemplate t = lineBox();
    // Item 1 of lineBox is the edit.
    t.items[1].text = multiLine ? "ab\r\ncd" : "42";
    if (multiLine)
      t.items[1].style |= ES_MULTILINE;
    HWND dialog = open(t);
    HWND edit = GetDlgItem(dialog, kEdit);
    // EM_GETSEL packs the start in the low word and the end in the high word. "ab\r\ncd" is 6
    // characters and "42" is 2, so the whole text is (0, 6) or (0, 2).
    const LRESULT all = MAKELONG(0, multiLine ? 6 : 2);
    ASSERT_EQ(GetFocus(), edit);
    EXPECT_EQ(SendMessage(edit, EM_GETSEL, 0, 0), all) << "the first focus";

    // Puts the caret at 1 first, so an unchanged (1, 1) shows that SetFocus selected nothing.
    SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(1, 1));
    SetFocus(GetDlgItem(dialog, IDCANCEL));
    SetFocus(edit);
    EXPECT_EQ(SendMessage(edit, EM_GETSEL, 0, 0), MAKELONG(1, 1)) << "the program's SetFocus";

    // Shift+Tab leaves the edit and Tab comes back to it, so the dialog manager is what gives it
    // the focus.
    ui::key(VK_TAB, ui::SHIFT);
    run(dialog);
    ui::key(VK_TAB);
    run(dialog);
    ASSERT_EQ(GetFocus(), edit);
    EXPECT_EQ(SendMessage(edit, EM_GETSEL, 0, 0), all) << "Tab";

    // Collapses the selection first, so a full selection afterwards must come from the mnemonic.
    SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, 0));
    SetFocus(GetDlgItem(dialog, IDCANCEL));
    ui::key('W', ui::ALT);
    run(dialog);
    EXPECT_EQ(SendMessage(edit, EM_GETSEL, 0, 0), all) << "the mnemonic of its label";
    ui::typeText("7");
    run(dialog);
    char text[16];
    GetDlgItemText(dialog, kEdit, text, sizeof text);
    EXPECT_STREQ(text, "7") << "typing replaces the selected text";

    // New text and a click: an empty selection (start equal to end) shows the click only placed
    // the caret.
    SetDlgItemText(dialog, kEdit, "123");
    SetFocus(GetDlgItem(dialog, IDCANCEL));
    ui::clickControl(edit);
    run(dialog);
    ASSERT_EQ(GetFocus(), edit);
    LRESULT clicked = SendMessage(edit, EM_GETSEL, 0, 0);
    EXPECT_EQ(LOWORD(clicked), HIWORD(clicked)) << "a click places the caret";
    DestroyWindow(dialog);
  }
}

TEST_F(DialogTest, EditLimitsTypingButNotTheProgramAndReportsChanges) {
  HWND dialog = open();
  // The limit is 2 characters. Typing "123" keeps "12", and only the two accepted characters send
  // EN_CHANGE.
  SendDlgItemMessage(dialog, kEdit, EM_LIMITTEXT, 2, 0);
  SetFocus(GetDlgItem(dialog, kEdit));
  run(dialog);
  dialogLog().messages.clear();
  ui::typeText("123");
  run(dialog);
  char text[16];
  GetDlgItemText(dialog, kEdit, text, sizeof text);
  EXPECT_STREQ(text, "12");
  EXPECT_EQ(notifications(),
            (std::vector<std::pair<int, int>>{{kEdit, EN_CHANGE}, {kEdit, EN_CHANGE}}));
  // Text the program sets ignores the limit: all 5 characters are stored, and GetDlgItemInt parses
  // them as 12345.
  SetDlgItemText(dialog, kEdit, "12345");
  EXPECT_EQ(GetDlgItemText(dialog, kEdit, text, sizeof text), 5);
  BOOL ok = FALSE;
  EXPECT_EQ(GetDlgItemInt(dialog, kEdit, &ok, TRUE), 12345u);
  EXPECT_TRUE(ok);
}

TEST_F(DialogTest, RadioButtonsCheckByProgramOrByThemselvesWithinTheirGroup) {
  HWND dialog = open();
  // Checks the last id of the range and unchecks the others from kRadioA to kRadioB.
  CheckRadioButton(dialog, kRadioA, kRadioB, kRadioB);
  EXPECT_EQ(IsDlgButtonChecked(dialog, kRadioA), 0u);
  EXPECT_EQ(IsDlgButtonChecked(dialog, kRadioB), 1u);
  // A plain radio button only sends BN_CLICKED. The proc doesn't check it, so Dash stays checked.
  ui::clickControl(GetDlgItem(dialog, kRadioA)); // a plain radio button only reports
  run(dialog);
  EXPECT_EQ(notifications(), (std::vector<std::pair<int, int>>{{kRadioA, BN_CLICKED}}));
  EXPECT_EQ(IsDlgButtonChecked(dialog, kRadioA), 0u);
  EXPECT_EQ(IsDlgButtonChecked(dialog, kRadioB), 1u);
  CheckDlgButton(dialog, kAutoA, BST_CHECKED);
  // An automatic radio button checks itself and unchecks the others of its WS_GROUP (A/B) only.
  ui::clickControl(GetDlgItem(dialog, kAutoB)); // an automatic one checks itself
  run(dialog);
  EXPECT_EQ(IsDlgButtonChecked(dialog, kAutoA), 0u);
  EXPECT_EQ(IsDlgButtonChecked(dialog, kAutoB), 1u);
  EXPECT_EQ(IsDlgButtonChecked(dialog, kRadioB), 1u) << "another group is left alone";
  // The click left the focus on B. Up moves to A within the group and checks it.
  ui::key(VK_UP); // arrows move within the group and click
  run(dialog);
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kAutoA));
  EXPECT_EQ(IsDlgButtonChecked(dialog, kAutoA), 1u);
}

TEST_F(DialogTest, MultiLineEditSpeaksCrLfLines) {
  DialogTemplate t;
  t.caption = "TEXT EDIT";
  t.cx = 190;
  t.cy = 130;
  t.items = {editText(701, 5, 4, 181, 103, ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL),
             defPushButton("", IDOK, 0, 0, 0, 0)};
  HWND dialog = open(t);
  HWND edit = GetDlgItem(dialog, 701);
  SetWindowText(edit, "ab\r\ncde");
  EXPECT_EQ(SendMessage(edit, EM_GETLINECOUNT, 0, 0), 2);
  EXPECT_EQ(SendMessage(edit, EM_LINEINDEX, 1, 0), 4);
  EXPECT_EQ(SendMessage(edit, EM_LINELENGTH, 4, 0), 3);
  EXPECT_EQ(SendMessage(edit, EM_LINELENGTH, 0, 0), 2);
  // Caret after "ab". The 0x0A character is stored as "\r\n", so the text grows from 7 to 9
  // characters.
  SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(2, 2));
  SendMessage(edit, WM_CHAR, 0x0A, MAKELPARAM(1, 0x1C)); // a line break from the program
  char text[32];
  GetWindowText(edit, text, sizeof text);
  EXPECT_STREQ(text, "ab\r\n\r\ncde");
  EXPECT_EQ(GetWindowTextLength(edit), 9);
}

TEST_F(DialogTest, DialogBoxRunsModallyAndReturnsTheEndDialogResult) {
  dialogLog().endOn = IDOK;
  bool ownerDisabled = false;
  // The callback runs while DialogBoxIndirect is still in its modal loop. That is the only time
  // the owner can be seen disabled.
  ui::expectDialog("LINE STYLE", [&](HWND dialog) {
    ownerDisabled = !IsWindowEnabled(owner);
    ui::clickControl(GetDlgItem(dialog, IDOK));
  });
  DialogTemplate t = lineBox();
  int result = DialogBoxIndirect(nullptr, &t, owner, recordingDialogProc);
  // The proc's EndDialog value for IDOK, not IDOK itself.
  EXPECT_EQ(result, IDOK + 1000);
  EXPECT_TRUE(ownerDisabled);
  // Enabled again once DialogBoxIndirect has returned.
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_TRUE(ui::takeFailures().empty());
}

TEST_F(DialogTest, NamedTemplatesAreFoundCaseInsensitively) {
  // Registered as "LineBox" and opened as "LINEBOX". Escape sends IDCANCEL, so the proc ends the
  // dialog with 1002.
  registerDialogResource("LineBox", lineBox());
  dialogLog().endOn = IDCANCEL;
  ui::expectDialog("LINE STYLE", [](HWND) { ui::key(VK_ESCAPE); });
  EXPECT_EQ(DialogBox(nullptr, "LINEBOX", owner, recordingDialogProc), IDCANCEL + 1000);
  // An unknown template name returns -1.
  EXPECT_EQ(DialogBox(nullptr, "NoSuchBox", owner, recordingDialogProc), -1);
}

} // namespace
