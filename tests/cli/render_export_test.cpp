// qlrtool render and export, called as the tool's main calls them.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "cli/commands.h"
#include "model/object_fixtures.h"
#include "persist/drawing_file.h"
#include "platform/gdi.h"
#include "support/sample_drawing.h"

namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes; a missing file yields an empty string, which the callers then
// treat as having no content.
std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Width and height from a PNG's header chunk, or (0, 0) when it is no PNG.
std::pair<int, int> pngSize(const fs::path& path) {
  // A PNG begins with an eight-byte signature, then a four-byte chunk length, then the first
  // chunk's type at offset 12, and width and height at offsets 16 and 20. Fewer than 24 bytes
  // therefore cannot hold both sizes.
  std::string b = fileText(path);
  if (b.size() < 24 || b.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || b.compare(12, 4, "IHDR") != 0)
    return {0, 0};
  // Reads four bytes big-endian. The cast through uint8_t stops a byte of 0x80 or above from
  // sign-extending into the higher bits.
  auto be32 = [&](size_t at) {
    return int(uint8_t(b[at])) << 24 | int(uint8_t(b[at + 1])) << 16 |
           int(uint8_t(b[at + 2])) << 8 | int(uint8_t(b[at + 3]));
  };
  return {be32(16), be32(20)};
}

class PictureCommands : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id in the folder name keeps test processes running at the same time from sharing
    // or deleting each other's files.
    dir_ = fs::temp_directory_path() / ("quillora_cli_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    DrawObject* head = makeSampleDrawing();
    DrawingSettings settings;
    settings.drawingWidth = SAMPLE_WIDTH, settings.drawingHeight = SAMPLE_HEIGHT;
    // The file is written from the objects after head, and head is freed only after writing. A
    // failed write stops the test here, before any test body runs.
    ASSERT_TRUE(writeDrawingFile(path("sample.qlr").c_str(), settings, head->next).ok());
    freeObjects(head, Links::NEXT);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string path(const char* name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

TEST_F(PictureCommands, RenderIsAsLargeAsTheZoomedDrawing) {
  // Each row adds options after the input and output paths. Its expected size is 320×240 scaled by
  // the zoom percent: 25 gives 80×60 and 400 gives 1280×960. The grid option leaves the size alone
  // and may come before or after --zoom.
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
    // Removed so the next row cannot pass by reading this row's picture.
    fs::remove(path("out.png"));
  }
}

// The tool draws its picture before the toolkit has started (the toolkit starts with
// the first font), and a text with tab characters must come out as it does in a
// program whose toolkit runs from the start: tabs where they were measured.
TEST_F(PictureCommands, TabsLandWhereTheyDoOnceTheToolkitRuns) {
  DrawObject* text = makeText("A\tBB\tCCC\tD");
  text->bounds = {10, 10, 300, 40};
  DrawingSettings settings;
  settings.drawingWidth = 320, settings.drawingHeight = 60;
  ASSERT_TRUE(writeDrawingFile(path("tabs.qlr").c_str(), settings, text).ok());
  freeObjects(text, Links::NEXT);

  // A separate process renders the drawing before any font has been measured, so its toolkit has
  // not started when the text is laid out.
  const std::string command =
      std::string(QLRTOOL_PATH) + " render '" + path("tabs.qlr") + "' '" + path("tool.png") + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  HDC started = createRasterDC(1, 1); // a font measured: the toolkit runs in this process
  SIZE extent{};
  GetTextExtentPoint(started, "A", 1, &extent);
  DeleteDC(started);
  // This render runs after the measurement above, in a process whose toolkit is already running.
  ASSERT_EQ(runRenderCommand({path("tabs.qlr"), path("here.png")}), EXIT_SUCCEEDED);

  std::vector<COLORREF> tool, here;
  int width = 0, height = 0, hereWidth = 0, hereHeight = 0;
  HDC toolDC = loadPngAsRasterDC(path("tool.png").c_str());
  HDC hereDC = loadPngAsRasterDC(path("here.png").c_str());
  ASSERT_TRUE(toolDC && hereDC);
  ASSERT_TRUE(getDCPixels(toolDC, &width, &height, &tool));
  ASSERT_TRUE(getDCPixels(hereDC, &hereWidth, &hereHeight, &here));
  DeleteDC(toolDC), DeleteDC(hereDC);
  // Guards against two blank pictures comparing equal.
  EXPECT_NE(std::count(here.begin(), here.end(), RGB(0, 0, 0)), 0) << "the text is drawn";
  ASSERT_EQ(std::make_pair(width, height), std::make_pair(hereWidth, hereHeight));
  // first starts past the end and is set only by the first mismatch, because differing is still 0
  // at that point.
  size_t differing = 0, first = tool.size();
  for (size_t i = 0; i < tool.size(); ++i)
    if (tool[i] != here[i] && differing++ == 0)
      first = i;
  // A flat index maps to (i % width, i / width). With width 320, index 650 is pixel (10, 2).
  EXPECT_EQ(differing, 0u) << "the tool's picture differs from this process's, first at ("
                           << first % size_t(width) << ", " << first / size_t(width) << ")";
}

TEST_F(PictureCommands, ExportWritesEachFormatAtDrawingSize) {
  // Each output format is chosen from the extension alone. The upper-case OUT.PDF shows that the
  // extension's case does not matter.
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

// A document drawn by another renderer at one pixel to the unit looks like the
// drawing rendered at 100 %: the same pixels apart from anti-aliased edges and
// glyph shapes, with every hatch and pattern in its colours and in device-pixel
// alignment. The fills' strip is checked on its own, where a shifted or
// mis-coloured pattern would hide in the page's share.
class DocumentPictures : public PictureCommands,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(DocumentPictures, LookLikeTheRender) {
  const std::string format = GetParam();
  // Each document format is turned back into pixels by an external converter, and the test is
  // skipped if that converter cannot be run.
  const std::string tool = format == "pdf" ? "pdftocairo" : "rsvg-convert";
  if (std::system((tool + " -v >/dev/null 2>&1").c_str()) != 0)
    GTEST_SKIP() << tool << " is not installed";
  const std::string document = path(("out." + format).c_str());
  ASSERT_EQ(runExportCommand({path("sample.qlr"), document}), EXIT_SUCCEEDED);
  const std::string command =
      format == "pdf"
          ? "pdftocairo -png -r 72 -singlefile '" + document + "' '" + path("page") + "'"
          : "rsvg-convert -o '" + path("page.png") + "' '" + document + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  ASSERT_EQ(runRenderCommand({path("sample.qlr"), path("render.png")}), EXIT_SUCCEEDED);

  HDC page = loadPngAsRasterDC(path("page.png").c_str());
  HDC render = loadPngAsRasterDC(path("render.png").c_str());
  ASSERT_TRUE(page && render);
  std::vector<COLORREF> pagePixels, renderPixels;
  int width = 0, height = 0, renderWidth = 0, renderHeight = 0;
  ASSERT_TRUE(getDCPixels(page, &width, &height, &pagePixels));
  ASSERT_TRUE(getDCPixels(render, &renderWidth, &renderHeight, &renderPixels));
  DeleteDC(page), DeleteDC(render);
  // A converted page of any other size would make the row-by-row comparison below meaningless, so
  // the sizes are checked first.
  ASSERT_EQ(std::make_pair(width, height), std::make_pair(SAMPLE_WIDTH, SAMPLE_HEIGHT));
  ASSERT_EQ(std::make_pair(renderWidth, renderHeight), std::make_pair(width, height));

  // The share of pixels in rows [top, bottom) with a channel off by more than a
  // third of its range.
  auto differing = [&](int top, int bottom) {
    int count = 0;
    // Both pixel vectors are row-major at the same width, so rows [top, bottom) are one contiguous
    // index range.
    for (size_t i = size_t(top) * width; i < size_t(bottom) * width; ++i) {
      const COLORREF a = pagePixels[i], b = renderPixels[i];
      // 85 is a third of 255. A channel of 200 against 100 differs by 100 and counts; 200 against
      // 130 does not.
      count += std::abs(GetRValue(a) - GetRValue(b)) > 85 ||
               std::abs(GetGValue(a) - GetGValue(b)) > 85 ||
               std::abs(GetBValue(a) - GetBValue(b)) > 85;
    }
    return double(count) / (double(bottom - top) * width);
  };
  // Rows 6 to 20 must differ in under 1% of their pixels. The page as a whole is allowed 4%, for
  // anti-aliasing and glyph differences.
  EXPECT_LT(differing(6, 21), 0.01) << "the fills' strip";
  EXPECT_LT(differing(0, height), 0.04) << "the page";
  // When this variable names a folder, the pictures and the document are copied there so a failure
  // can be inspected.
  if (const char* keep = std::getenv("QUILLORA_KEEP_PICTURES")) {
    fs::copy_file(path("page.png"), fs::path(keep) / (format + "_page.png"),
                  fs::copy_options::overwrite_existing);
    fs::copy_file(path("render.png"), fs::path(keep) / "render.png",
                  fs::copy_options::overwrite_existing);
    fs::copy_file(document, fs::path(keep) / ("out." + format),
                  fs::copy_options::overwrite_existing);
  }
}

// Runs LookLikeTheRender once with "pdf" and once with "svg".
INSTANTIATE_TEST_SUITE_P(PdfAndSvg, DocumentPictures, ::testing::Values("pdf", "svg"));

TEST_F(PictureCommands, FailuresAndMisuse) {
  // Each row pairs a command with arguments and the exit status it must return. Bad files or paths
  // give EXIT_FAILED, while bad options or an unknown format give EXIT_USAGE.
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
  // Created before the loop so the "not a drawing" row reads a file that exists but is not a
  // drawing.
  std::ofstream(path("out.txt")) << "not a drawing";
  for (const Row& r : rows)
    EXPECT_EQ(r.run(r.args), r.status) << r.name;
  // No failing row, whether it is a usage error or a failure, may leave a picture behind.
  EXPECT_FALSE(fs::exists(path("o.png")));
}

} // namespace
