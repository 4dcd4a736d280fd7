// Menus and accelerators: WM_INITMENUPOPUP before a popup shows and the popup built
// from the data it left, WM_COMMAND from items, and accelerators that go through the
// menu state first and win over menu mnemonics.
#include "user_test_support.h"

namespace {

// Command ids shared by the menu items and the accelerator table, so a key and a menu choice send
// the same id.
constexpr UINT kNew = 10, kOpen = 11, kUndo = 210, kUngroup = 48, kDelete = 221, kHelp = 80;

// Builds four popups at bar positions 0 to 3. Edit is position 1, which WM_INITMENUPOPUP reports
// in the low word of lParam. Text after a tab in a label only shows the shortcut.
HMENU buildMenu() {
  HMENU bar = CreateMenu();
  HMENU file = CreateMenu();
  AppendMenu(file, MF_ENABLED, kNew, "&New\tAlt+N");
  AppendMenu(file, MF_ENABLED, kOpen, "&Open ...\tAlt+O");
  HMENU edit = CreateMenu();
  AppendMenu(edit, MF_ENABLED, kUndo, "&Undo\tCtrl+Z");
  AppendMenu(edit, MF_SEPARATOR, 0, nullptr);
  AppendMenu(edit, MF_ENABLED, kUngroup, "&UnGroup\tCtrl+H");
  AppendMenu(edit, MF_ENABLED, kDelete, "D&elete\tDel");
  HMENU font = CreateMenu(); // its mnemonic "o" is also the Open accelerator
  AppendMenu(font, MF_ENABLED, 61, "&Arial");
  HMENU help = CreateMenu();
  AppendMenu(help, MF_ENABLED, kHelp, "Help &Index ...\tF1");
  AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
  AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), "&Edit");
  AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(font), "F&ont");
  AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), "&Help");
  return bar;
}

// The accelerator table's order decides: Backspace as a virtual key before Ctrl+H as a
// character.
const std::vector<ACCEL> kTable = {
    {FVIRTKEY, VK_DELETE, kDelete},
    {FVIRTKEY, VK_BACK, kDelete},
    {FVIRTKEY, VK_F1, kHelp},
    {FALT, 'n', kNew},
    {FALT, 'o', kOpen},
    {0, 26, kUndo},
    {0, 8, kUngroup},
};

class MenuTest : public UserTest {
protected:
  void SetUp() override {
    UserTest::SetUp();
    // The frame owns the menu from buildMenu and logs its messages.
    frame = CreateWindow(kRecordDbl, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 400, 300,
                         nullptr, buildMenu(), nullptr, nullptr);
    table = CreateAcceleratorTable(kTable);
    // Creation messages are pumped and cleared, so the tests see only their own.
    pump();
    clearLog();
  }
  void TearDown() override {
    DestroyAcceleratorTable(table);
    UserTest::TearDown();
  }

  // The program's loop: accelerators first, always for the frame.
  void run() {
    // Every message goes to TranslateAccelerator for the frame first, even when a child such as
    // the canvas has the focus.
    ui::pumpUntilIdle([this](MSG& msg) { return TranslateAccelerator(frame, table, &msg) != 0; });
  }

  // The whole wParam is compared with the item id, so any extra high-word bits make the test fail.
  std::vector<WPARAM> commands() const {
    std::vector<WPARAM> ids;
    for (const LoggedMessage& m : logged(frame, {WM_COMMAND}))
      ids.push_back(m.wParam);
    return ids;
  }

  HWND frame = nullptr;
  HACCEL table = nullptr;
};

TEST_F(MenuTest, PopupIsPreparedBeforeItShowsAndBuiltFromWhatThePreparationLeft) {
  bool openWhilePreparing = true;
  react([&](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
    // Acts only for the Edit popup (position 1). It greys Undo and checks UnGroup before the popup
    // is shown.
    if (message == WM_INITMENUPOPUP && LOWORD(static_cast<DWORD>(lParam)) == 1) {
      openWhilePreparing = ui::isMenuOpen();
      EnableMenuItem(reinterpret_cast<HMENU>(wParam), kUndo, MF_GRAYED);
      CheckMenuItem(reinterpret_cast<HMENU>(wParam), kUngroup, MF_CHECKED);
    }
    return std::nullopt;
  });
  // The popup is built after the handler ran, so Undo is already greyed when chooseMenu looks for
  // it.
  EXPECT_FALSE(ui::chooseMenu(frame, "Edit", "Undo")) << "a greyed item cannot be chosen";
  EXPECT_FALSE(openWhilePreparing);
  EXPECT_EQ(loggedMessages(frame, {WM_INITMENU, WM_INITMENUPOPUP}),
            (std::vector<UINT>{WM_INITMENU, WM_INITMENUPOPUP}));
  // wParam carries the handle of the popup being prepared, here the Edit submenu.
  EXPECT_EQ(logged(frame, {WM_INITMENUPOPUP}).front().wParam,
            reinterpret_cast<WPARAM>(GetSubMenu(GetMenu(frame), 1)));
  ASSERT_TRUE(ui::chooseMenu(frame, "Edit", "UnGroup"));
  run();
  EXPECT_EQ(commands(), std::vector<WPARAM>{kUngroup});
  EXPECT_EQ(logged(frame, {WM_COMMAND}).front().lParam, 0) << "menu commands carry lParam 0";
}

struct KeyCase {
  const char* name;
  UINT key;
  int modifiers;
  WPARAM command;
};

class AcceleratorTest : public MenuTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(AcceleratorTest, KeySendsItsCommandAfterPreparingThePopupThatHoldsIt) {
  const KeyCase& c = GetParam();
  // No menu is open. The key must go through the accelerator table alone.
  ui::key(c.key, c.modifiers);
  run();
  EXPECT_EQ(commands(), std::vector<WPARAM>{c.command});
  auto command = logged(frame, {WM_COMMAND});
  ASSERT_EQ(command.size(), 1u);
  // A high word of 1 in lParam marks this platform's accelerator commands. Menu choices carry
  // lParam 0.
  EXPECT_EQ(HIWORD(static_cast<DWORD>(command[0].lParam)), 1) << "from an accelerator";
  // Exactly one WM_INITMENU and one WM_INITMENUPOPUP, for the popup holding the item, come before
  // the command.
  auto init = logged(frame, {WM_INITMENU, WM_INITMENUPOPUP, WM_COMMAND});
  ASSERT_EQ(init.size(), 3u);
  EXPECT_EQ(init[0].message, static_cast<UINT>(WM_INITMENU));
  EXPECT_EQ(init[1].message, static_cast<UINT>(WM_INITMENUPOPUP));
  EXPECT_FALSE(ui::isMenuOpen()) << "the key must not open a menu";
}

// Backspace matches the VK_BACK entry before the character-8 entry. Ctrl+H gives virtual key 'H'
// with character 8, so only the {0, 8} entry matches it. Ctrl+Z is character 26. Alt+O finds the
// accelerator before the F&ont mnemonic is tried.
INSTANTIATE_TEST_SUITE_P(
    Keys, AcceleratorTest,
    ::testing::Values(KeyCase{"Delete", VK_DELETE, 0, kDelete},
                      KeyCase{"BackspaceIsDeleteNotCtrlH", VK_BACK, 0, kDelete},
                      KeyCase{"CtrlHIsUngroup", 'H', ui::CONTROL, kUngroup},
                      KeyCase{"CtrlZ", 'Z', ui::CONTROL, kUndo}, KeyCase{"F1", VK_F1, 0, kHelp},
                      KeyCase{"AltOBeatsTheFontMnemonic", 'O', ui::ALT, kOpen},
                      KeyCase{"AltN", 'N', ui::ALT, kNew}),
    [](const auto& info) { return info.param.name; });

TEST_F(MenuTest, GreyedItemSwallowsItsAcceleratorWithoutCommand) {
  // Greys Open in whichever popup is prepared. Only the File popup holds kOpen.
  react([](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_INITMENUPOPUP)
      EnableMenuItem(reinterpret_cast<HMENU>(wParam), kOpen, MF_GRAYED);
    return std::nullopt;
  });
  ui::key('O', ui::ALT);
  run();
  EXPECT_TRUE(commands().empty());
  // The popup holding the item is still prepared, and then the key is dropped.
  EXPECT_EQ(logged(frame, {WM_INITMENUPOPUP}).size(), 1u);
  EXPECT_FALSE(ui::isMenuOpen()) << "the greyed accelerator still is no mnemonic";
}

TEST_F(MenuTest, AltLetterWithoutAcceleratorOpensTheMenuByItsMnemonic) {
  // No table entry has Alt+E, so the menu mnemonic "&Edit" opens position 1.
  ui::key('E', ui::ALT);
  run();
  EXPECT_TRUE(ui::isMenuOpen());
  auto init = logged(frame, {WM_INITMENUPOPUP});
  ASSERT_EQ(init.size(), 1u);
  EXPECT_EQ(LOWORD(static_cast<DWORD>(init[0].lParam)), 1);
  // Closes the open menu, so none is left open at the end of the test.
  ui::closeMenus();
}

TEST_F(MenuTest, KeysBecomeKeyAndCharacterMessages) {
  // The canvas has the focus, and no table entry matches Shift+A or Alt+X. Both keys reach the
  // canvas as plain key messages.
  HWND canvas = createChild(frame, kRecordDbl, 0, 0, 100, 100);
  SetFocus(canvas);
  clearLog();
  ui::key('A', ui::SHIFT);
  ui::key('X', ui::ALT);
  run();
  auto m = logged(canvas, {WM_KEYDOWN, WM_CHAR, WM_SYSKEYDOWN, WM_SYSCHAR});
  std::vector<std::pair<UINT, WPARAM>> seen;
  for (const LoggedMessage& e : m)
    seen.emplace_back(e.message, e.wParam);
  // Shift+A gives WM_KEYDOWN for Shift and for 'A', then WM_CHAR 'A'. Alt turns the key messages
  // into WM_SYSKEYDOWN and the character into WM_SYSCHAR, here a lower-case 'x' because Shift
  // isn't held.
  EXPECT_EQ(seen, (std::vector<std::pair<UINT, WPARAM>>{{WM_KEYDOWN, VK_SHIFT},
                                                        {WM_KEYDOWN, 'A'},
                                                        {WM_CHAR, 'A'},
                                                        {WM_SYSKEYDOWN, VK_MENU},
                                                        {WM_SYSKEYDOWN, 'X'},
                                                        {WM_SYSCHAR, 'x'}}));
  // Closes any menu the Alt keys may have left open.
  ui::closeMenus();
}

} // namespace
