/*
 * Builds the main menu bar and checks it against fixed expectations: the nine popup titles by
 * position, a sample of items found by command with their text and initial tick, and the item
 * counts of the Size and Edit popups. The bar is destroyed at the end.
 */
#include "resources/main_menu.h"

#include <gtest/gtest.h>

#include "platform/menu.h"

namespace {

TEST(MainMenuTest, PopupsItemsAndInitialTicks) {
  HMENU bar = createMainMenu();
  ASSERT_EQ(GetMenuItemCount(bar), 9);
  const char* titles[] = {"&File", "&Edit", "&Convert", "&Layout", "&Arrange",
                          "&Pen",  "F&ont", "&Size",    "&Help"};
  // Titles are read by position, so this loop also fixes the order of the popups on the bar.
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(findMenuItem(bar, i, MF_BYPOSITION)->text, titles[i]);

  struct Case {
    UINT command;
    const char* text;
    bool ticked;
  } cases[] = {
      {CMD_OPEN, "&Open ...\tAlt+O", false},
      {CMD_CUT, "&Cut\tCtrl+X ", false},
      {CMD_EDIT_POLY, "Edit &Poly (or Spline)", true},
      {CMD_SHOW_COORD, "Show C&oord", true},
      {zoomCommand(4), "Zoom &100%", true},
      {zoomCommand(16), "Zoom &400%", false},
      {CMD_MOVE_TO_BACK, "Move to Bac&k\tAlt+-", false},
      {61, "&Arial", true},
      {70, "&Normal", true},
      {CMD_SIZE_BASE + 11, "11", true},
      {CMD_SIZE_BASE + 54, "54", false},
      {CMD_HELP_INDEX, "Help &Index ...\tF1", false},
  };
  // Each case is looked up by command number rather than by position, so the check does not depend
  // on where the item sits inside its popup.
  for (const Case& c : cases) {
    const MenuItem* item = findMenuItem(bar, c.command, MF_BYCOMMAND);
    // ASSERT ends the test at the first missing command, because the next lines dereference the
    // item.
    ASSERT_NE(item, nullptr) << c.command;
    EXPECT_EQ(item->text, c.text);
    // Only the MF_CHECKED bit is compared, so other flags on the item do not affect the case.
    EXPECT_EQ((item->flags & MF_CHECKED) != 0, c.ticked) << c.text;
  }
  EXPECT_EQ(GetMenuItemCount(GetSubMenu(bar, POPUP_SIZE)), 13);
  EXPECT_EQ(GetMenuItemCount(GetSubMenu(bar, POPUP_EDIT)), 17);
  DestroyMenu(bar);
}

} // namespace
