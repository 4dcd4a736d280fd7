// qlrtool render and export, called as the tool's main calls them.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "cli/commands.h"
#include "persist/drawing_file.h"
#include "support/sample_drawing.h"

namespace {

namespace fs = std::filesystem;

std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Width and height from a PNG's header chunk, or (0, 0) when it is no PNG.
std::pair<int, int> pngSize(const fs::path& path) {
  std::string b = fileText(path);
  if (b.size() < 24 || b.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || b.compare(12, 4, "IHDR") != 0)
    return {0, 0};
  auto be32 = [&](size_t at) {
    return int(uint8_t(b[at])) << 24 | int(uint8_t(b[at + 1])) << 16 |
           int(uint8_t(b[at + 2])) << 8 | int(uint8_t(b[at + 3]));
  };
  return {be32(16), be32(20)};
}

class PictureCommands : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("quillora_cli_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    DrawObject* head = makeSampleDrawing();
    DrawingSettings settings;
    settings.drawingWidth = SAMPLE_WIDTH, settings.drawingHeight = SAMPLE_HEIGHT;
    ASSERT_TRUE(writeDrawingFile(path("sample.qlr").c_str(), settings, head->next).ok());
    freeObjects(head, Links::NEXT);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string path(const char* name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

TEST_F(PictureCommands, RenderIsAsLargeAsTheZoomedDrawing) {
  struct Row {
    CommandArgs extra;
    int width, height;
  } rows[] = {
      {{}, 320, 240},
      {{"--zoom", "25"}, 80, 60},
      {{"--zoom", "400", "--grid"}, 1280, 960},
      {{"--grid", "--zoom", "50"}, 160, 120},
  };
  for (const Row& r : rows) {
    CommandArgs args{path("sample.qlr"), path("out.png")};
    args.insert(args.end(), r.extra.begin(), r.extra.end());
    ASSERT_EQ(runRenderCommand(args), EXIT_SUCCEEDED);
    EXPECT_EQ(pngSize(path("out.png")), std::make_pair(r.width, r.height));
    fs::remove(path("out.png"));
  }
}

TEST_F(PictureCommands, ExportWritesEachFormatAtDrawingSize) {
  ASSERT_EQ(runExportCommand({path("sample.qlr"), path("out.png")}), EXIT_SUCCEEDED);
  EXPECT_EQ(pngSize(path("out.png")), std::make_pair(320, 240));

  ASSERT_EQ(runExportCommand({path("sample.qlr"), path("out.svg")}), EXIT_SUCCEEDED);
  std::string svg = fileText(path("out.svg"));
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
  EXPECT_NE(svg.find("320"), std::string::npos);

  ASSERT_EQ(runExportCommand({path("sample.qlr"), path("OUT.PDF")}), EXIT_SUCCEEDED);
  std::string pdf = fileText(path("OUT.PDF"));
  EXPECT_EQ(pdf.compare(0, 5, "%PDF-"), 0);
  EXPECT_NE(pdf.rfind("%%EOF"), std::string::npos);
  EXPECT_GT(pdf.size(), 1000u);
}

TEST_F(PictureCommands, FailuresAndMisuse) {
  struct Row {
    const char* name;
    int (*run)(const CommandArgs&);
    CommandArgs args;
    int status;
  } rows[] = {
      {"render: no such drawing", runRenderCommand, {path("none.qlr"), path("o.png")}, EXIT_FAILED},
      {"render: not a drawing", runRenderCommand, {path("out.txt"), path("o.png")}, EXIT_FAILED},
      {"render: unwritable output",
       runRenderCommand,
       {path("sample.qlr"), path("no/dir/o.png")},
       EXIT_FAILED},
      {"render: zoom not offered",
       runRenderCommand,
       {path("sample.qlr"), path("o.png"), "--zoom", "30"},
       EXIT_USAGE},
      {"render: zoom without value",
       runRenderCommand,
       {path("sample.qlr"), path("o.png"), "--zoom"},
       EXIT_USAGE},
      {"render: unknown option",
       runRenderCommand,
       {path("sample.qlr"), path("o.png"), "--fast"},
       EXIT_USAGE},
      {"export: unknown format", runExportCommand, {path("sample.qlr"), path("o.gif")}, EXIT_USAGE},
      {"export: no such drawing", runExportCommand, {path("none.qlr"), path("o.svg")}, EXIT_FAILED},
      {"export: unwritable output",
       runExportCommand,
       {path("sample.qlr"), path("no/dir/o.pdf")},
       EXIT_FAILED},
  };
  std::ofstream(path("out.txt")) << "not a drawing";
  for (const Row& r : rows)
    EXPECT_EQ(r.run(r.args), r.status) << r.name;
  EXPECT_FALSE(fs::exists(path("o.png")));
}

} // namespace
