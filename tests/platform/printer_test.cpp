// The platform's printer on a private CUPS scheduler: what the page setup dialog
// chooses for a destination applies to its next printer DCs and jobs, and a
// cancelled setup changes nothing.
#include <QApplication>
#include <QDialog>
#include <QRadioButton>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>

#include "platform/gdi.h"
#include "platform/printer.h"
#include "support/cups_scheduler.h"
#include "support/window_system_test.h"

namespace {

// Runs `answer` on the toolkit's modal dialog once it is open.
void whenModalDialogOpens(std::function<void(QDialog*)> answer) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, answer] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      answer(dialog);
    }
  });
  timer->start(10);
}

// The first page's size in points from pdfinfo, as "W x H".
std::pair<double, double> pdfPageSize(const std::string& pdf) {
  std::string info;
  CupsScheduler::run({"pdfinfo", pdf}, &info);
  std::istringstream lines(info);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("Page size:", 0) == 0) {
      std::istringstream size(line.substr(10));
      double w = 0, h = 0;
      std::string x;
      size >> w >> x >> h;
      return {w, h};
    }
  return {0, 0};
}

class PrinterTest : public WindowSystemTest {
protected:
  void SetUp() override {
    WindowSystemTest::SetUp();
    if (!scheduler.start())
      GTEST_SKIP() << "no private print scheduler on this machine: " << scheduler.why();
    if (const char* old = std::getenv("CUPS_SERVER"))
      oldServer = old;
    ::setenv("CUPS_SERVER", scheduler.server().c_str(), 1);
  }
  void TearDown() override {
    if (oldServer)
      ::setenv("CUPS_SERVER", oldServer->c_str(), 1);
    else
      ::unsetenv("CUPS_SERVER");
    WindowSystemTest::TearDown();
  }

  // The printable area of a new DC for `printer`.
  static std::pair<int, int> printableArea(const PrinterIdentity& printer) {
    HDC dc = openPrinterDC(printer);
    if (!dc)
      return {0, 0};
    std::pair<int, int> area{GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES)};
    DeleteDC(dc);
    return area;
  }

  CupsScheduler scheduler;
  std::optional<std::string> oldServer;
};

TEST_F(PrinterTest, PageSetupChoiceAppliesToTheNextDCsAndJobs) {
  PrinterIdentity printer;
  ASSERT_TRUE(defaultPrinterIdentity(&printer));
  EXPECT_EQ(printer.device, "testq");
  EXPECT_EQ(printer.port, "testbackend:/");
  const auto [portraitW, portraitH] = printableArea(printer);
  ASSERT_LT(portraitW, portraitH) << "pages start upright";

  whenModalDialogOpens([](QDialog* dialog) {
    auto* landscape = dialog->findChild<QRadioButton*>(QStringLiteral("landscape"));
    if (landscape)
      landscape->click();
    dialog->accept();
  });
  ASSERT_TRUE(printerSetupDialog(nullptr, printer));
  const auto [landscapeW, landscapeH] = printableArea(printer);
  EXPECT_GT(landscapeW, landscapeH);

  // A cancelled setup leaves the choice as it was.
  whenModalDialogOpens([](QDialog* dialog) {
    if (auto* portrait = dialog->findChild<QRadioButton*>(QStringLiteral("portrait")))
      portrait->click();
    dialog->reject();
  });
  EXPECT_FALSE(printerSetupDialog(nullptr, printer));
  EXPECT_EQ(printableArea(printer), std::make_pair(landscapeW, landscapeH));

  // The job's page is turned too.
  HDC dc = openPrinterDC(printer);
  ASSERT_TRUE(dc);
  ASSERT_GT(Escape(dc, STARTDOC, 4, "TEST", nullptr), 0);
  Rectangle(dc, 0, 0, 100, 100);
  ASSERT_GT(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 0);
  ASSERT_GT(Escape(dc, ENDDOC, 0, nullptr, nullptr), 0) << gdiLastError();
  DeleteDC(dc);
  const auto jobs = scheduler.waitForJobs(1);
  ASSERT_EQ(jobs.size(), 1u) << scheduler.errorLog();
  const auto [pageW, pageH] = pdfPageSize(jobs[0].string());
  EXPECT_GT(pageW, pageH);
}

} // namespace
