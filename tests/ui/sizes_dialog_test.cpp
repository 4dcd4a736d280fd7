// Layout > Drawing, Grid Size ...: the "DRAWING AND GRID SIZES" dialog keeps OK
// disabled while a value breaks the rules, its presets replace all six values,
// and an accepted change marks the drawing changed and lays the frame out anew
// without touching any object.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/dimension_dialog.h"
#include "model/object_fixtures.h"
#include "platform/ui_test_driver.h"
#include "platform/user.h"
#include "platform/virtual_keys.h"
#include "resources/dimension_template.h"
#include "ui/canvas_scenario.h"

namespace {

enum Field { WIDTH, HEIGHT, MAJOR_X, MAJOR_Y, MINOR_X, MINOR_Y };

class SizesDialogTest : public CanvasScenarioTest {
protected:
  // Runs the dialog from the menu; `actions` work in it and close it.
  void runDialog(std::function<void(HWND)> actions) {
    ui::expectDialog("DRAWING AND GRID SIZES", std::move(actions));
    ASSERT_TRUE(choose("Layout", "Drawing, Grid Size ..."));
  }

  static void pumpDialog(HWND dialog) {
    ui::pumpUntilIdle([dialog](MSG& m) { return IsDialogMessage(dialog, &m) != 0; });
  }
  // Clicks into the field, clears it by keys and types `text`.
  static void typeInto(HWND dialog, Field field, const char* text) {
    ui::clickControl(GetDlgItem(dialog, DIMENSION_FIRST_FIELD + field));
    ui::key(VK_END);
    for (int i = 0; i < 5; ++i)
      ui::key(VK_BACK);
    ui::typeText(text);
    pumpDialog(dialog);
  }
  static std::string fieldText(HWND dialog, Field field) {
    char text[16] = {};
    GetDlgItemText(dialog, DIMENSION_FIRST_FIELD + field, text, sizeof text);
    return text;
  }
  static bool okEnabled(HWND dialog) { return IsWindowEnabled(GetDlgItem(dialog, IDOK)); }

  static DrawingSettings& settings() { return editorState.document.settings; }
};

TEST_F(SizesDialogTest, OkIsEnabledExactlyWhileTheValuesAreValid) {
  struct Edit {
    Field field;
    const char* typed;
  };
  struct Case {
    std::vector<Edit> edits;
    bool valid;
  } cases[] = {
      {{{WIDTH, "2047"}}, true},
      {{{WIDTH, "2048"}}, false},
      {{{HEIGHT, "0"}}, false},
      {{{HEIGHT, "-5"}}, false},
      {{{HEIGHT, ""}}, false},
      {{{WIDTH, "12a"}}, false},
      {{{MAJOR_X, "85"}}, false},
      {{{MAJOR_X, "90"}, {MINOR_X, "15"}}, true},
      {{{MAJOR_X, "90"}, {MINOR_X, "20"}}, false},
      {{{MAJOR_Y, "30"}, {MINOR_Y, "15"}}, true},
      {{{MINOR_Y, "7"}}, false},
  };
  runDialog([&](HWND dialog) {
    EXPECT_TRUE(okEnabled(dialog)) << "the start-up values";
    for (const Case& c : cases) {
      std::string name;
      for (const Edit& e : c.edits) {
        typeInto(dialog, e.field, e.typed);
        EXPECT_EQ(fieldText(dialog, e.field), e.typed);
        name += "field " + std::to_string(e.field) + " = \"" + e.typed + "\" ";
      }
      EXPECT_EQ(okEnabled(dialog), c.valid) << name;
      ui::clickControl(GetDlgItem(dialog, 507)); // back to 800 x 600, 80 and 10
      pumpDialog(dialog);
      EXPECT_TRUE(okEnabled(dialog));
    }
    ui::key(VK_ESCAPE);
  });
  EXPECT_EQ(settings(), DrawingSettings{}) << "cancelled";
  EXPECT_EQ(editorState.document.isDirty, 0);
}

TEST_F(SizesDialogTest, FieldsTakeFourCharactersAndAnInvalidOneKeepsOkDisabled) {
  runDialog([&](HWND dialog) {
    typeInto(dialog, WIDTH, "30000");
    EXPECT_EQ(fieldText(dialog, WIDTH), "3000");
    EXPECT_FALSE(okEnabled(dialog));
    typeInto(dialog, HEIGHT, "700");
    EXPECT_FALSE(okEnabled(dialog)) << "the width is still too large";
    ui::key(VK_RETURN); // the default button is disabled: nothing happens
    pumpDialog(dialog);
    typeInto(dialog, WIDTH, "900");
    EXPECT_TRUE(okEnabled(dialog));
    ui::key(VK_RETURN);
  });
  EXPECT_EQ(settings().drawingWidth, 900);
  EXPECT_EQ(settings().drawingHeight, 700);
  EXPECT_EQ(editorState.document.isDirty, 1);
}

// OK cannot be clicked while disabled; a command that presses it anyway stores
// nothing and shows the rules.
TEST_F(SizesDialogTest, OkPressedWithInvalidValuesStoresNothing) {
  runDialog([&](HWND dialog) {
    typeInto(dialog, MINOR_Y, "0");
    ui::expectMessageBox(DIMENSION_HELP_TEXT, IDOK);
    SendMessage(dialog, WM_COMMAND, IDOK, 0);
    pumpDialog(dialog);
    EXPECT_TRUE(IsWindowVisible(dialog));
    ui::key(VK_ESCAPE);
  });
  EXPECT_EQ(settings(), DrawingSettings{});
}

// A drawing file may bring settings that break the rules: OK starts disabled.
TEST_F(SizesDialogTest, SettingsThatBreakTheRulesKeepOkDisabledFromTheStart) {
  settings().majorGridX = 85;
  runDialog([](HWND dialog) {
    EXPECT_EQ(fieldText(dialog, MAJOR_X), "85");
    EXPECT_FALSE(okEnabled(dialog));
    typeInto(dialog, MAJOR_X, "80");
    EXPECT_TRUE(okEnabled(dialog));
    ui::key(VK_RETURN);
  });
  EXPECT_EQ(settings().majorGridX, 80);
  EXPECT_EQ(editorState.document.isDirty, 1);
}

TEST_F(SizesDialogTest, PresetsReplaceAllSixValues) {
  struct Case {
    int button;
    int width, height;
  } cases[] = {{507, 800, 600}, {508, 600, 800}, {509, 1600, 1200}, {510, 1200, 1600}};
  for (const Case& c : cases) {
    runDialog([&](HWND dialog) {
      typeInto(dialog, WIDTH, "333");
      typeInto(dialog, MAJOR_X, "99");
      typeInto(dialog, MINOR_X, "33");
      typeInto(dialog, MINOR_Y, "5");
      ui::clickControl(GetDlgItem(dialog, c.button));
      pumpDialog(dialog);
      const std::string expected[] = {
          std::to_string(c.width), std::to_string(c.height), "80", "80", "10", "10"};
      for (int f = WIDTH; f <= MINOR_Y; ++f)
        EXPECT_EQ(fieldText(dialog, Field(f)), expected[f]) << c.button << ", field " << f;
      EXPECT_TRUE(okEnabled(dialog));
      ui::clickControl(GetDlgItem(dialog, IDOK)); // Enter would press the focused preset
    });
    EXPECT_EQ(settings().drawingWidth, c.width);
    EXPECT_EQ(settings().drawingHeight, c.height);
    EXPECT_EQ(settings().majorGridX, 80);
    EXPECT_EQ(settings().minorGridY, 10);
  }
}

TEST_F(SizesDialogTest, OkWithUnchangedValuesLeavesTheDrawingUnchanged) {
  runDialog([](HWND dialog) {
    typeInto(dialog, WIDTH, "801");
    typeInto(dialog, WIDTH, "800");
    ui::clickControl(GetDlgItem(dialog, IDOK));
  });
  EXPECT_EQ(editorState.document.isDirty, 0);
}

TEST_F(SizesDialogTest, HelpShowsTheRulesAndTheDialogStays) {
  runDialog([](HWND dialog) {
    ui::expectMessageBox(DIMENSION_HELP_TEXT, IDOK);
    ui::clickControl(GetDlgItem(dialog, DIMENSION_HELP));
    pumpDialog(dialog);
    EXPECT_TRUE(IsWindowVisible(dialog));
    ui::clickControl(GetDlgItem(dialog, IDCANCEL));
  });
  ASSERT_FALSE(ui::messageBoxesSeen().empty());
  EXPECT_EQ(ui::messageBoxesSeen().back().caption, "QUILLORA");
  EXPECT_EQ(ui::messageBoxesSeen().back().type & MB_ICONMASK, MB_ICONINFORMATION);
}

// A smaller drawing shrinks the canvas and leaves objects beyond it where they
// are; a larger one lets the canvas fill the frame with scroll bars for the rest.
TEST_F(SizesDialogTest, NewSizeLaysTheFrameOutAndKeepsObjects) {
  DrawObject* far = add(makeBox(600, 450, 700, 550));
  DrawObject* near = add(makeBox(10, 10, 50, 50));
  runDialog([](HWND dialog) {
    typeInto(dialog, WIDTH, "400");
    typeInto(dialog, HEIGHT, "300");
    ui::key(VK_RETURN);
  });
  EXPECT_EQ(editorState.document.isDirty, 1);
  EXPECT_EQ(editorState.view.canvasWidth, 400);
  EXPECT_EQ(editorState.view.canvasHeight, 300);
  EXPECT_FALSE(ui::isScrollBarShown(frame, SB_HORZ));
  EXPECT_EQ(editorState.document.drawingHead->next, far);
  EXPECT_EQ(far->next, near);
  EXPECT_EQ(far->bounds, (Bounds16{600, 450, 700, 550}));

  runDialog([](HWND dialog) {
    ui::clickControl(GetDlgItem(dialog, 509)); // 2:1 Landscape, 1600 x 1200
    pumpDialog(dialog);
    ui::clickControl(GetDlgItem(dialog, IDOK));
  });
  RECT client;
  GetClientRect(frame, &client);
  EXPECT_EQ(editorState.view.canvasWidth, std::min<int>(client.right - 24, 1600));
  EXPECT_EQ(editorState.view.canvasHeight, std::min<int>(client.bottom, 1200));
  EXPECT_TRUE(ui::isScrollBarShown(frame, SB_VERT));
  int low = 0, high = 0;
  GetScrollRange(frame, SB_VERT, &low, &high);
  EXPECT_EQ(high, 1200 - editorState.view.canvasHeight);
}

} // namespace
