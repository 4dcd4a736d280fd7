// File > Print on a private CUPS scheduler whose queue writes each job's PDF into a
// folder: where the drawing lands on the page, the PRINT dialog, every way a job
// fails ("Print Failed"), Cancel, abort through the "Printing ..." box, and the main
// window shut to input while the page is produced. And File > Select Printer.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include <sys/stat.h>

#include "model/object_fixtures.h"
#include "platform/gdi.h"
#include "platform/printer.h"
#include "platform/ui_test_driver.h"
#include "platform/user.h"
#include "print/print_drawing.h"
#include "resources/print_templates.h"
#include "support/cups_scheduler.h"
#include "temp_dir.h"
#include "ui/program_fixture.h"

namespace {

namespace fs = std::filesystem;

// An environment variable set for the test's length, then put back.
class ScopedEnv {
public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name))
      old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_.c_str(), old_->c_str(), 1);
    else
      ::unsetenv(name_.c_str());
  }

private:
  std::string name_;
  std::optional<std::string> old_;
};

// A page rendered to grey pixels (pdftoppm).
struct PageImage {
  int width = 0, height = 0;
  std::vector<unsigned char> grey;
  bool dark(int x, int y) const { return grey[size_t(y) * size_t(width) + size_t(x)] < 128; }
};

constexpr int RENDER_DPI = 50;

std::optional<PageImage> renderPage(const fs::path& pdf) {
  TempDir out;
  const std::string prefix = out.file("page");
  if (CupsScheduler::run({"pdftoppm", "-gray", "-r", std::to_string(RENDER_DPI), "-singlefile",
                          pdf.string(), prefix}) != 0)
    return std::nullopt;
  std::ifstream in(prefix + ".pgm", std::ios::binary);
  std::string magic;
  int maxValue = 0;
  PageImage page;
  in >> magic >> page.width >> page.height >> maxValue;
  in.get();
  if (magic != "P5" || maxValue != 255)
    return std::nullopt;
  page.grey.resize(size_t(page.width) * size_t(page.height));
  in.read(reinterpret_cast<char*>(page.grey.data()), std::streamsize(page.grey.size()));
  return page;
}

int pdfPageCount(const fs::path& pdf) {
  std::string info;
  CupsScheduler::run({"pdfinfo", pdf.string()}, &info);
  std::istringstream lines(info);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("Pages:", 0) == 0)
      return std::stoi(line.substr(6));
  return -1;
}

// The smallest box around the dark pixels within [x0, x1) x [y0, y1).
RECT darkBox(const PageImage& page, int x0, int y0, int x1, int y1) {
  RECT box{x1, y1, -1, -1};
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (page.dark(x, y)) {
        box.left = std::min<LONG>(box.left, x);
        box.top = std::min<LONG>(box.top, y);
        box.right = std::max<LONG>(box.right, x + 1);
        box.bottom = std::max<LONG>(box.bottom, y + 1);
      }
  return box;
}

class PrintTest : public ProgramTest {
protected:
  static void SetUpTestSuite() {
    scheduler = std::make_unique<CupsScheduler>();
    if (!scheduler->start())
      schedulerProblem = scheduler->why();
  }
  static void TearDownTestSuite() { scheduler.reset(); }

  void SetUp() override {
    ProgramTest::SetUp();
    if (!schedulerProblem.empty())
      GTEST_SKIP() << "no private print scheduler on this machine: " << schedulerProblem;
    server.emplace("CUPS_SERVER", scheduler->server().c_str());
    scheduler->clearJobFiles();
    ASSERT_TRUE(start(""));
    jobsBefore = scheduler->jobCount();
  }
  void TearDown() override {
    setAbortCheckHook({});
    ProgramTest::TearDown();
    server.reset();
  }

  void setDrawing(int width, int height) {
    editorState.document.settings.drawingWidth = int16_t(width);
    editorState.document.settings.drawingHeight = int16_t(height);
  }
  void add(DrawObject* obj) { appendToDrawing(editorState.document, obj); }

  // Answers the PRINT dialog with Print or Cancel, noting what it shows.
  void answerPrintDialog(int button) {
    ui::expectDialog("PRINT", [this, button](HWND dialog) {
      char text[256] = {};
      GetDlgItemText(dialog, PRINT_DEVICE_NAME, text, sizeof text);
      shownDevice = text;
      GetDlgItemText(dialog, PRINT_PORT, text, sizeof text);
      shownPort = text;
      ui::clickControl(GetDlgItem(dialog, button));
      ui::pumpUntilIdle([dialog](MSG& m) { return IsDialogMessage(dialog, &m) != 0; });
    });
  }

  void print() { ASSERT_TRUE(choose("File", "Print ...")); }

  static std::unique_ptr<CupsScheduler> scheduler;
  static std::string schedulerProblem;
  std::optional<ScopedEnv> server;
  ScopedEnv printerVariable{"PRINTER", nullptr}, lpdestVariable{"LPDEST", nullptr};
  int jobsBefore = 0;
  std::string shownDevice, shownPort;
};

std::unique_ptr<CupsScheduler> PrintTest::scheduler;
std::string PrintTest::schedulerProblem;

struct Placement {
  int width, height;
};

class PrintPlacementTest : public PrintTest, public ::testing::WithParamInterface<Placement> {};

// The whole drawing is scaled by one factor to the largest size that fits the
// printable area, from its top-left corner; a box at a quarter of the drawing lands
// at a quarter of the printed drawing.
TEST_P(PrintPlacementTest, DrawingFillsThePrintableAreaWithItsProportions) {
  const auto [w, h] = GetParam();
  setDrawing(w, h);
  DrawObject* frameBox = makeBox(0, 0, w - 1, h - 1, 2);
  frameBox->brushStyle = BS_HOLLOW;
  add(frameBox);
  add(makeBox(w / 4, h / 4, w / 2 - 1, h / 2 - 1));

  // The printable area in printer dots, as the printer DC reports it.
  HDC probe = openDefaultPrinter(nullptr);
  ASSERT_TRUE(probe);
  const double dpi = GetDeviceCaps(probe, LOGPIXELSX);
  const double areaW = GetDeviceCaps(probe, HORZRES) / dpi,
               areaH = GetDeviceCaps(probe, VERTRES) / dpi;
  DeleteDC(probe);

  answerPrintDialog(IDOK);
  print();
  EXPECT_TRUE(ui::messageBoxesSeen().empty());
  const auto jobs = scheduler->waitForJobs(1);
  ASSERT_EQ(jobs.size(), 1u) << scheduler->errorLog();
  EXPECT_EQ(pdfPageCount(jobs[0]), 1);
  const auto page = renderPage(jobs[0]);
  ASSERT_TRUE(page);

  // Inches, then page pixels; the printable area sits in the middle of the page.
  const double marginX = (page->width / double(RENDER_DPI) - areaW) / 2;
  const double marginY = (page->height / double(RENDER_DPI) - areaH) / 2;
  const double scale = std::min(areaW / w, areaH / h); // inches per drawing unit
  auto px = [&](double units, double margin) { return (margin + units * scale) * RENDER_DPI; };
  const RECT frame = darkBox(*page, 0, 0, page->width, page->height);
  EXPECT_NEAR(frame.left, px(0, marginX), 1.5);
  EXPECT_NEAR(frame.top, px(0, marginY), 1.5);
  EXPECT_NEAR(frame.right, px(w, marginX), 1.5);
  EXPECT_NEAR(frame.bottom, px(h, marginY), 1.5);
  // One direction is filled.
  const bool fillsWidth = areaW / w <= areaH / h;
  EXPECT_NEAR(fillsWidth ? frame.right - frame.left : frame.bottom - frame.top,
              (fillsWidth ? areaW : areaH) * RENDER_DPI, 2);

  const RECT filled =
      darkBox(*page, frame.left + 4, frame.top + 4, frame.right - 4, frame.bottom - 4);
  EXPECT_NEAR(filled.left, px(w / 4, marginX), 1.5);
  EXPECT_NEAR(filled.top, px(h / 4, marginY), 1.5);
  EXPECT_NEAR(filled.right, px(w / 2, marginX), 1.5);
  EXPECT_NEAR(filled.bottom, px(h / 2, marginY), 1.5);
  EXPECT_EQ(scheduler->jobCount(), jobsBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrintPlacementTest,
                         ::testing::Values(Placement{800, 600}, Placement{600, 800},
                                           Placement{400, 800}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

TEST_F(PrintTest, DialogShowsTheDefaultPrinterAndItsDeviceAndCancelPrintsNothing) {
  add(makeBox(10, 10, 100, 100));
  answerPrintDialog(IDCANCEL);
  print();
  EXPECT_EQ(shownDevice, "testq");
  EXPECT_EQ(shownPort, "testbackend:/");
  EXPECT_TRUE(ui::messageBoxesSeen().empty()) << "Cancel says nothing";
  EXPECT_EQ(scheduler->jobCount(), jobsBefore);
  EXPECT_TRUE(IsWindowEnabled(frame));
}

// Cancel in the "Printing ..." box while the page is produced: the job never
// reaches the scheduler and the user is told. Meanwhile the main window takes no
// input: a click on a box on the canvas selects nothing.
TEST_F(PrintTest, AbortInTheCancelBoxPrintsNothingAndTheMainWindowTakesNoInput) {
  add(makeBox(300, 250, 500, 400)); // clear of the box, which sits near the top-left
  bool frameEnabled = true, sawBox = false;
  int checks = 0;
  setAbortCheckHook([&] {
    if (checks++ > 0)
      return;
    frameEnabled = IsWindowEnabled(frame);
    ui::click(editorState.canvasWindow, 350, 300);
    auto isCancelBox = [](HWND window) {
      char caption[64] = {};
      GetWindowText(window, caption, sizeof caption);
      return window && std::string(caption) == "QUILLORA" && GetDlgItem(window, IDCANCEL);
    };
    HWND box = GetActiveWindow();
    if (!isCancelBox(box))
      box = GetParent(GetFocus());
    sawBox = isCancelBox(box);
    if (sawBox)
      ui::clickControl(GetDlgItem(box, IDCANCEL));
  });
  answerPrintDialog(IDOK);
  ui::expectMessageBox("Print Failed", IDOK);
  print();
  EXPECT_TRUE(sawBox) << "the \"Printing ...\" box was not the active window";
  EXPECT_FALSE(frameEnabled);
  EXPECT_EQ(checks, 1) << "the abort procedure stops being asked once the user aborted";
  EXPECT_EQ(editorState.document.selectionHead, nullptr) << "the click reached the canvas";
  EXPECT_TRUE(IsWindowEnabled(frame));
  EXPECT_EQ(scheduler->jobCount(), jobsBefore);
  EXPECT_TRUE(scheduler->jobFiles().empty());
  ASSERT_EQ(ui::messageBoxesSeen().size(), 1u);
  EXPECT_EQ(ui::messageBoxesSeen()[0].caption, "QUILLORA");
  EXPECT_EQ(ui::messageBoxesSeen()[0].type, UINT(MB_OK | MB_ICONEXCLAMATION));
}

TEST_F(PrintTest, AQueueThatRefusesJobsGivesPrintFailed) {
  add(makeBox(10, 10, 100, 100));
  ASSERT_EQ(CupsScheduler::run({"cupsreject", "-h", scheduler->server(), "testq"}), 0);
  answerPrintDialog(IDOK);
  ui::expectMessageBox("Print Failed", IDOK);
  print();
  EXPECT_TRUE(IsWindowEnabled(frame));
  EXPECT_EQ(CupsScheduler::run({"cupsaccept", "-h", scheduler->server(), "testq"}), 0);
  EXPECT_EQ(scheduler->jobCount(), jobsBefore);
}

// Without a scheduler to ask, or one without a default printer, Print says so at
// once, without the dialog.
TEST_F(PrintTest, NoSchedulerOrNoDefaultPrinterGivesPrintFailed) {
  add(makeBox(10, 10, 100, 100));
  {
    ScopedEnv nowhere("CUPS_SERVER", ("127.0.0.1:" + std::to_string(freeLoopbackPort())).c_str());
    ui::expectMessageBox("Print Failed", IDOK);
    print();
  }
  CupsScheduler withoutDefault;
  ASSERT_TRUE(withoutDefault.start(false)) << withoutDefault.why();
  {
    ScopedEnv other("CUPS_SERVER", withoutDefault.server().c_str());
    ui::expectMessageBox("Print Failed", IDOK);
    print();
    EXPECT_EQ(withoutDefault.jobCount(), 0);
  }
  // PRINTER names the printer when it is set: here one the scheduler does not have.
  {
    ScopedEnv named("PRINTER", "nosuchprinter");
    ui::expectMessageBox("Print Failed", IDOK);
    print();
  }
  EXPECT_EQ(ui::messageBoxesSeen().size(), 3u);
}

// Select Printer starts the desktop's printer settings, or else opens the
// scheduler's page of printers; a recording stand-in writes down its arguments.
TEST_F(PrintTest, SelectPrinterOpensThePrinterSettings) {
  TempDir bin;
  const fs::path record = bin.path() / "record";
  auto recorder = [&](const char* name) {
    const fs::path script = bin.path() / name;
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' " << name << " \"$@\" > '"
                          << record.string() << ".tmp'\n/bin/mv '" << record.string() << ".tmp' '"
                          << record.string() << "'\n";
    ::chmod(script.c_str(), 0755);
  };
  auto recorded = [&] {
    for (int i = 0; i < 1000 && !fs::exists(record); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(record);
    std::string text(std::istreambuf_iterator<char>(in), {});
    fs::remove(record);
    return text;
  };
  ScopedEnv path("PATH", bin.path().c_str());
  recorder("xdg-open");
  ASSERT_TRUE(choose("File", "Select Printer ..."));
  EXPECT_EQ(recorded(), "xdg-open\nhttp://" + scheduler->server() + "/printers/\n");
  recorder("system-config-printer");
  ASSERT_TRUE(choose("File", "Select Printer ..."));
  EXPECT_EQ(recorded(), "system-config-printer\n");
  EXPECT_TRUE(ui::messageBoxesSeen().empty());
}

} // namespace
