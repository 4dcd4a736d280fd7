// The Open and Save dialogs run on folders of their own: what they list, how
// a typed name or pattern is taken, the default extension, and what they hand
// back. Neither dialog writes anything.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/file_open_dialog.h"
#include "dialogs/file_save_dialog.h"
#include "platform/ui_test_driver.h"
#include "platform/user.h"
#include "platform/virtual_keys.h"
#include "resources/file_dialog_templates.h"
#include "shell/program_resources.h"
#include "support/window_system_test.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

class FileDialogTest : public WindowSystemTest {
protected:
  void SetUp() override {
    WindowSystemTest::SetUp();
    registerProgramResources();
    previousFolder = fs::current_path();
    fs::current_path(dir.path());
    for (const char* name : {"report.qlr", "plan.old.qlr", "notes", "notes.qlr", "PICTURE.QLR",
                             "readme.txt", ".hidden.qlr", "sub/inner.qlr", "sub/deeper/x.qlr"}) {
      fs::create_directories(fs::path(dir.file(name)).parent_path());
      std::ofstream(dir.file(name)) << "x";
    }
    fs::create_directory(dir.file("folder.d"));
  }
  void TearDown() override {
    fs::current_path(previousFolder);
    WindowSystemTest::TearDown();
  }

  static void pumpDialog(HWND dialog) {
    ui::pumpUntilIdle([dialog](MSG& m) { return IsDialogMessage(dialog, &m) != 0; });
  }
  // Puts `text` into the name field as typing would and presses the button.
  static void enter(HWND dialog, const std::string& text, int button = IDOK) {
    SetDlgItemText(dialog, FILE_NAME_FIELD, text.c_str());
    pumpDialog(dialog);
    ui::clickControl(GetDlgItem(dialog, button));
    pumpDialog(dialog);
  }
  static std::string text(HWND dialog, int id) {
    char buffer[4096] = {};
    GetDlgItemText(dialog, id, buffer, sizeof buffer);
    return buffer;
  }
  static std::vector<std::string> listed(HWND dialog) {
    std::vector<std::string> lines;
    HWND list = GetDlgItem(dialog, FILE_LIST);
    LRESULT count = SendMessage(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      char line[512] = {};
      SendMessage(list, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(line));
      lines.push_back(line);
    }
    return lines;
  }
  // A dialog that ended stays a window until its loop sees that; only one
  // that chose nothing is still waiting.
  bool cancelIfOpen(HWND dialog) {
    if (!chosen.path.empty())
      return false;
    ui::clickControl(GetDlgItem(dialog, IDCANCEL));
    return true;
  }

  bool runOpen(std::function<void(HWND)> actions) {
    ui::expectDialog("OPEN", std::move(actions));
    chosen = {};
    return chooseOpenFile(nullptr, "*.qlr", ".qlr", chosen);
  }
  bool runSave(const std::string& shown, const char* extension, std::function<void(HWND)> actions) {
    ui::expectDialog("SAVE", std::move(actions));
    chosen = {};
    return chooseSaveFile(nullptr, shown, extension, chosen);
  }

  std::string folder() const { return fs::current_path().string(); }

  TempDir dir;
  fs::path previousFolder;
  ChosenFile chosen;
};

TEST_F(FileDialogTest, OpenListsMatchingFilesThenParentAndSubfolders) {
  runOpen([&](HWND dialog) {
    EXPECT_EQ(text(dialog, FILE_NAME_FIELD), "*.qlr");
    EXPECT_EQ(text(dialog, FILE_FOLDER_TEXT), dir.path().string());
    // Any case of the extension; hidden files left out.
    EXPECT_EQ(listed(dialog),
              (std::vector<std::string>{"PICTURE.QLR", "notes.qlr", "plan.old.qlr", "report.qlr",
                                        "[..]", "[folder.d]", "[sub]"}));
    // A pattern relists and stays in effect; the dialog stays open.
    enter(dialog, "*.txt");
    EXPECT_EQ(text(dialog, FILE_NAME_FIELD), "*.txt");
    EXPECT_EQ(listed(dialog),
              (std::vector<std::string>{"readme.txt", "[..]", "[folder.d]", "[sub]"}));
    // A folder's name goes into it with the pattern in effect.
    enter(dialog, "sub");
    EXPECT_EQ(text(dialog, FILE_FOLDER_TEXT), dir.file("sub"));
    EXPECT_EQ(listed(dialog), (std::vector<std::string>{"[..]", "[deeper]"}));
    EXPECT_EQ(text(dialog, FILE_NAME_FIELD), "*.txt");
    // A folder with a pattern, typed.
    enter(dialog, "deeper/*.qlr");
    EXPECT_EQ(listed(dialog), (std::vector<std::string>{"x.qlr", "[..]"}));
    // A pattern in a folder that is not there beeps and changes nothing.
    enter(dialog, "nowhere/*.qlr");
    EXPECT_EQ(listed(dialog), (std::vector<std::string>{"x.qlr", "[..]"}));
    // An empty field disables Open.
    SetDlgItemText(dialog, FILE_NAME_FIELD, "");
    pumpDialog(dialog);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
    ui::clickControl(GetDlgItem(dialog, IDCANCEL));
  });
  EXPECT_EQ(folder(), dir.file("sub/deeper")) << "going into a folder makes it the current one";
}

TEST_F(FileDialogTest, OpenTakesTypedNamesWithAndWithoutTheDefaultExtension) {
  std::string longFolder = dir.file(std::string(120, 'f') + "/" + std::string(120, 'g'));
  fs::create_directories(longFolder);
  std::ofstream(longFolder + "/far.qlr") << "x";
  struct Case {
    std::string typed;
    std::string path; // empty: the dialog beeps and stays open
  } cases[] = {
      {"report", dir.file("report.qlr")},
      {"notes", dir.file("notes")}, // the name as typed comes first
      {"plan.old", dir.file("plan.old.qlr")},
      {"sub/inner", dir.file("sub/inner.qlr")},
      {dir.file("report.qlr"), dir.file("report.qlr")},
      {longFolder + "/far", longFolder + "/far.qlr"},
      {"missing", ""},
      {"readme", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    bool stayedOpen = false;
    bool result = runOpen([&](HWND dialog) {
      enter(dialog, c.typed);
      stayedOpen = cancelIfOpen(dialog);
    });
    EXPECT_EQ(result, !c.path.empty());
    EXPECT_EQ(stayedOpen, c.path.empty());
    if (result) {
      EXPECT_EQ(chosen.path, c.path);
      EXPECT_EQ(chosen.name, fs::path(c.path).filename().string());
    }
    EXPECT_EQ(folder(), dir.path().string()) << "typing a file's folder does not go there";
  }
}

TEST_F(FileDialogTest, OpenByDoubleClickOnAFileOrIntoAFolder) {
  fs::current_path(dir.file("sub/deeper"));
  EXPECT_TRUE(runOpen([&](HWND dialog) {
    HWND list = GetDlgItem(dialog, FILE_LIST);
    ui::doubleClick(list, 20, 6); // "x.qlr"
    pumpDialog(dialog);
  }));
  EXPECT_EQ(chosen.path, dir.file("sub/deeper/x.qlr"));

  fs::create_directory(dir.file("empty"));
  fs::current_path(dir.file("empty"));
  EXPECT_FALSE(runOpen([&](HWND dialog) {
    ASSERT_EQ(listed(dialog), std::vector<std::string>{"[..]"});
    ui::doubleClick(GetDlgItem(dialog, FILE_LIST), 20, 6);
    pumpDialog(dialog);
    EXPECT_EQ(text(dialog, FILE_FOLDER_TEXT), dir.path().string());
    EXPECT_EQ(text(dialog, FILE_NAME_FIELD), "*.qlr");
    // Choosing a folder with the keys shows it with the pattern; Open goes in.
    HWND list = GetDlgItem(dialog, FILE_LIST);
    ui::click(list, 20, 6);
    for (int i = 0; i < 7; ++i) // from "PICTURE.QLR" past "[empty]" down to "[sub]"
      ui::key(VK_DOWN);
    pumpDialog(dialog);
    EXPECT_EQ(text(dialog, FILE_NAME_FIELD), "sub/*.qlr");
    ui::clickControl(GetDlgItem(dialog, IDOK));
    pumpDialog(dialog);
    EXPECT_EQ(listed(dialog), (std::vector<std::string>{"inner.qlr", "[..]", "[deeper]"}));
    ui::clickControl(GetDlgItem(dialog, IDCANCEL));
  }));
}

TEST_F(FileDialogTest, SaveResolvesTheNameAndSaysWhetherItExists) {
  struct Case {
    std::string typed;
    const char* extension;
    std::string path; // empty: the dialog beeps and stays open
    bool existed;
  } cases[] = {
      {"report", ".qlr", dir.file("report.qlr"), true},
      {"drawing", ".qlr", dir.file("drawing.qlr"), false},
      {"drawing.old", ".qlr", dir.file("drawing.old"), false},
      {"notes", ".txt", dir.file("notes.txt"), false},
      {"sub/inner", ".qlr", dir.file("sub/inner.qlr"), true},
      {"sub/../new", ".qlr", dir.file("new.qlr"), false},
      {"nofolder/plan", ".qlr", dir.file("nofolder/plan.qlr"), false}, // the writer reports it
      {"folder.d", ".qlr", "", false},
      {"sub/", ".qlr", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    bool stayedOpen = false;
    bool result = runSave("noname.qlr", c.extension, [&](HWND dialog) {
      EXPECT_EQ(text(dialog, FILE_NAME_FIELD), "noname.qlr");
      EXPECT_EQ(text(dialog, FILE_FOLDER_TEXT), dir.path().string());
      enter(dialog, c.typed);
      stayedOpen = cancelIfOpen(dialog);
    });
    EXPECT_EQ(result, !c.path.empty());
    EXPECT_EQ(stayedOpen, c.path.empty());
    if (result) {
      EXPECT_EQ(chosen.path, c.path);
      EXPECT_EQ(chosen.name, fs::path(c.path).filename().string());
      EXPECT_EQ(chosen.existed, c.existed);
      EXPECT_EQ(fs::exists(c.path), c.existed) << "the dialog creates nothing";
    }
  }
  EXPECT_FALSE(runSave("noname.qlr", ".qlr", [&](HWND dialog) {
    SetDlgItemText(dialog, FILE_NAME_FIELD, "");
    pumpDialog(dialog);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
    ui::clickControl(GetDlgItem(dialog, IDCANCEL));
  }));
}

} // namespace
