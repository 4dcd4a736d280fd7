// Help: F1 and the Help menu open the help window at the right page, links and
// Back/Forward move through the pages, F1 works in dialogs, web links go to the
// desktop's browser, and every link of every installed page leads somewhere.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <thread>

#include <sys/stat.h>

#include "platform/ui_test_driver.h"
#include "platform/user.h"
#include "platform/virtual_keys.h"
#include "shell/help_commands.h"
#include "temp_dir.h"
#include "ui/program_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string fileContents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string pageName(const std::string& page) {
  return fs::path(page.substr(0, page.find('#'))).filename().string() +
         (page.find('#') == std::string::npos ? "" : page.substr(page.find('#')));
}

class HelpTest : public ProgramTest {
protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(start(""));
  }
  void TearDown() override {
    ProgramTest::TearDown();
    EXPECT_FALSE(ui::isHelpWindowShown()) << "the help window outlived the program";
    setUpHelp(); // the help path as the program builds it
  }
  // The page the help window shows, by file name (and anchor).
  static std::string shown() { return pageName(ui::helpWindowPage()); }
};

TEST_F(HelpTest, HelpIsFoundBesideTheProgram) {
  // The build keeps its copy where an installed program looks: ../share/quillora/help,
  // with every page as it is in the sources.
  const fs::path index = helpPath();
  const fs::path folder = index.parent_path();
  EXPECT_EQ(index.filename().string(), "index.html");
  EXPECT_EQ(folder.filename().string(), "help");
  EXPECT_EQ(folder.parent_path().filename().string(), "quillora");
  EXPECT_EQ(folder.parent_path().parent_path().filename().string(), "share");
  for (const auto& entry : fs::directory_iterator(fs::path(QUILLORA_SOURCE_DIR) / "data" / "help"))
    EXPECT_EQ(fileContents(folder / entry.path().filename()), fileContents(entry.path()))
        << entry.path().filename() << " differs in " << folder;
}

TEST_F(HelpTest, F1AndTheHelpMenuOpenTheirPagesInOneWindow) {
  ui::key(VK_F1);
  pump();
  ASSERT_TRUE(ui::isHelpWindowShown());
  EXPECT_EQ(ui::helpWindowPage(), helpPath());
  EXPECT_EQ(ui::helpWindowTitle(), "Quillora Help");

  ASSERT_TRUE(choose("Help", "Help on Help ..."));
  EXPECT_EQ(shown(), "using_help.html");
  EXPECT_EQ(ui::helpWindowTitle(), "Using Help - Quillora Help");
  // The same window: the index is one step back.
  ASSERT_TRUE(ui::clickHelpButton("Back"));
  EXPECT_EQ(shown(), "index.html");
  // From the page on using help, Index leads to the contents, not to that page.
  ASSERT_TRUE(ui::clickHelpButton("Forward"));
  ASSERT_TRUE(ui::clickHelpButton("Index"));
  EXPECT_EQ(shown(), "index.html");

  ASSERT_TRUE(ui::clickHelpButton("Close"));
  EXPECT_FALSE(ui::isHelpWindowShown());
  ASSERT_TRUE(choose("Help", "Help Index ..."));
  EXPECT_TRUE(ui::isHelpWindowShown());
  EXPECT_EQ(shown(), "index.html");
}

TEST_F(HelpTest, LinksBackAndForward) {
  ASSERT_TRUE(choose("Help", "Help Index ..."));
  EXPECT_FALSE(ui::clickHelpButton("Back")) << "greyed on the first page";

  ASSERT_TRUE(ui::clickHelpLink("drawing.html"));
  EXPECT_EQ(shown(), "drawing.html");
  EXPECT_EQ(ui::helpWindowTitle(), "Drawing shapes - Quillora Help");
  ASSERT_TRUE(ui::clickHelpLink("menu_layout.html#constrain"));
  EXPECT_EQ(shown(), "menu_layout.html#constrain");

  ASSERT_TRUE(ui::clickHelpButton("Back"));
  EXPECT_EQ(shown(), "drawing.html");
  ASSERT_TRUE(ui::clickHelpButton("Back"));
  EXPECT_EQ(shown(), "index.html");
  ASSERT_TRUE(ui::clickHelpButton("Forward"));
  EXPECT_EQ(shown(), "drawing.html");
  ASSERT_TRUE(ui::clickHelpButton("Forward"));
  EXPECT_EQ(shown(), "menu_layout.html#constrain");
  EXPECT_FALSE(ui::clickHelpButton("Forward")) << "greyed at the newest page";

  // F1 in the help window, and the Index button, lead back to the index.
  ui::key(VK_F1);
  EXPECT_EQ(shown(), "index.html");
  ASSERT_TRUE(ui::clickHelpLink("keys.html"));
  ASSERT_TRUE(ui::clickHelpButton("Index"));
  EXPECT_EQ(shown(), "index.html");
  ui::key(VK_ESCAPE);
  EXPECT_FALSE(ui::isHelpWindowShown());
}

TEST_F(HelpTest, F1InADialogOpensTheIndexAndTheDialogStays) {
  // F1 reaches the help, not the dialog, which stays open until Esc cancels it.
  ui::expectDialog("FILL PATTERN", [](HWND) {
    ui::key(VK_F1);
    ui::key(VK_ESCAPE);
  });
  ASSERT_TRUE(choose("Pen", "Fill ..."));
  EXPECT_TRUE(ui::takeFailures().empty());
  ASSERT_TRUE(ui::isHelpWindowShown());
  EXPECT_EQ(ui::helpWindowPage(), helpPath());
}

TEST_F(HelpTest, AMissingHelpPageIsReported) {
  TempDir dir;
  const std::string missing = dir.file("index.html");
  setHelpPath(missing);
  ui::expectMessageBox(("Cannot open the help page " + missing).c_str(), IDOK);
  ui::key(VK_F1);
  pump();
  ui::expectMessageBox(("Cannot open the help page " + dir.file("using_help.html")).c_str(), IDOK);
  ASSERT_TRUE(choose("Help", "Help on Help ..."));
  EXPECT_TRUE(ui::takeFailures().empty());
  EXPECT_FALSE(ui::isHelpWindowShown());
}

TEST_F(HelpTest, WebLinksOpenInTheDesktopsBrowser) {
  TempDir dir;
  const fs::path opened = dir.path() / "opened";
  fs::create_directory(dir.path() / "bin");
  const fs::path recorder = dir.path() / "bin" / "xdg-open";
  std::ofstream(recorder) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << opened.string()
                          << ".tmp'\nmv '" << opened.string() << ".tmp' '" << opened.string()
                          << "'\n";
  ::chmod(recorder.c_str(), 0755);
  const char* path = std::getenv("PATH");
  const std::string previousPath = path ? path : "";
  ::setenv("PATH", ((dir.path() / "bin").string() + ":" + previousPath).c_str(), 1);
  std::ofstream(dir.file("index.html"))
      << "<html><head><title>Links</title></head><body>"
         "<p><a href=\"https://example.org/quillora?a=1&amp;b=2\">the web</a></p></body></html>";
  setHelpPath(dir.file("index.html"));

  ASSERT_TRUE(choose("Help", "Help Index ..."));
  ASSERT_TRUE(ui::clickHelpLink("https://example.org/quillora?a=1&b=2"));
  for (int i = 0; i < 1000 && !fs::exists(opened); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ::setenv("PATH", previousPath.c_str(), 1);
  EXPECT_EQ(fileContents(opened), "https://example.org/quillora?a=1&b=2\n");
  EXPECT_EQ(shown(), "index.html") << "the help window stays on its page";
}

TEST_F(HelpTest, QuittingClosesTheHelpWindow) {
  ASSERT_TRUE(choose("Help", "Help Index ..."));
  ASSERT_TRUE(ui::isHelpWindowShown());
  ASSERT_TRUE(choose("File", "Exit"));
  EXPECT_TRUE(quit);
  EXPECT_FALSE(ui::isHelpWindowShown());
}

// Every href and src of every page: the file exists beside the pages and the
// anchor exists in it; every page has a title and can be reached from the index.
TEST(HelpPages, EveryLinkLeadsSomewhere) {
  const fs::path folder = fs::path(QUILLORA_SOURCE_DIR) / "data" / "help";
  const std::regex link(R"re((?:href|src)\s*=\s*"([^"]*)")re", std::regex::icase);
  const std::regex anchor(R"re((?:name|id)\s*=\s*"([^"]*)")re", std::regex::icase);
  std::map<std::string, std::set<std::string>> anchors;
  std::map<std::string, std::set<std::string>> linksTo;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".html")
      continue;
    const std::string name = entry.path().filename().string();
    const std::string text = fileContents(entry.path());
    anchors[name]; // every page, with anchors or without
    EXPECT_TRUE(std::regex_search(text, std::regex("<title>[^<]+</title>"))) << name;
    for (std::sregex_iterator it(text.begin(), text.end(), anchor), end; it != end; ++it)
      anchors[name].insert((*it)[1]);
    for (std::sregex_iterator it(text.begin(), text.end(), link), end; it != end; ++it)
      linksTo[name].insert((*it)[1]);
  }
  ASSERT_TRUE(anchors.count("index.html") && anchors.count("using_help.html"));

  for (const auto& [page, links] : linksTo)
    for (const std::string& target : links) {
      if (target.rfind("http://", 0) == 0 || target.rfind("https://", 0) == 0 ||
          target.rfind("mailto:", 0) == 0)
        continue;
      const size_t hash = target.find('#');
      const std::string file = hash == std::string::npos ? target : target.substr(0, hash);
      const std::string into = file.empty() ? page : file;
      ASSERT_TRUE(fs::is_regular_file(folder / into)) << page << " links to " << target;
      if (hash != std::string::npos) {
        EXPECT_TRUE(anchors[into].count(target.substr(hash + 1)))
            << page << " links to " << target << ", which has no such anchor";
      }
    }

  std::set<std::string> reached{"index.html"};
  std::vector<std::string> todo{"index.html"};
  while (!todo.empty()) {
    std::string page = todo.back();
    todo.pop_back();
    for (const std::string& target : linksTo[page]) {
      std::string file = target.substr(0, target.find('#'));
      if (fs::path(file).extension() == ".html" && reached.insert(file).second)
        todo.push_back(file);
    }
  }
  for (const auto& [page, unused] : anchors)
    EXPECT_TRUE(reached.count(page)) << page << " cannot be reached from the index";
}

} // namespace
