// Printer DCs in the page sizes and margins the toolkit knows for the destination,
// writing the page through the program's own PDF device into a file, which ENDDOC
// hands to the print scheduler through libcups. The toolkit's own CUPS submission
// cannot say whether the scheduler took the job, so the program submits the
// document itself and reports a refusal.
#include "platform/printer.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <chrono>
#include <map>
#include <memory>

#include <cups/cups.h>
#include <unistd.h>

#include "platform/gdi/device_context.h"
#include "platform/gdi/pdf_backend.h"
#include "platform/user/window_record.h"
#include "platform/user/window_system_internal.h"
#include "platform/user/window_widget.h"

namespace {

// Printer dots per inch: a laser printer's, fine enough for any drawing and small
// enough that one-dot lines can still be seen.
constexpr int PRINTER_DPI = 300;
// The abort procedure runs at least this often while a page is drawn.
constexpr auto ABORT_CHECK_INTERVAL = std::chrono::milliseconds(20);

std::function<void()>& abortCheckHook() {
  static std::function<void()> hook;
  return hook;
}

// The page settings chosen at Setup, by destination, for as long as the program runs.
std::map<std::string, QPageLayout>& chosenLayouts() {
  static std::map<std::string, QPageLayout> layouts;
  return layouts;
}

// The scheduler and its default are read afresh, as WIN.INI was each time: a
// changed CUPS_SERVER or default printer counts from the next job on.
void forgetScheduler() { cupsSetServer(nullptr); }

std::string optionOf(const cups_dest_t* dest, const char* name) {
  const char* value = cupsGetOption(name, dest->num_options, dest->options);
  return value ? value : "";
}

// The destination's queue name without its instance ("office/duplex" -> "office").
std::string queueOf(const std::string& device) { return device.substr(0, device.find('/')); }

QPrinterInfo printerInfoOf(const PrinterIdentity& printer) {
  if (printer.device.empty())
    return {};
  return QPrinterInfo::printerInfo(QString::fromStdString(printer.device));
}

// Draws the page through the program's PDF device into the job's document, in the
// destination's page size with the drawing confined to its printable area, and calls
// the abort procedure while it does. A job is one page, as the program prints it.
class PrinterBackend : public gdi::DeviceBackend {
public:
  PrinterBackend(const QPageLayout& layout, std::string queue, std::string spoolFile)
      : queue_(std::move(queue)), spoolFile_(std::move(spoolFile)),
        media_(layout.pageSize().key().toStdString()) {
    const QRect page = layout.fullRectPoints();
    const QRect area = layout.paintRectPixels(PRINTER_DPI);
    width_ = area.width();
    height_ = area.height();
    // The document is written only when ENDDOC hands it on; a dropped job writes
    // nothing.
    auto writer = [keep = keep_, path = spoolFile_](const std::string& document) {
      if (!*keep)
        return false;
      QFile file(QString::fromLocal8Bit(path.c_str()));
      return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
             file.write(document.data(), static_cast<qint64>(document.size())) ==
                 static_cast<qint64>(document.size()) &&
             file.flush();
    };
    inner_ = std::make_unique<gdi::PdfBackend>(page.width(), page.height(), PRINTER_DPI,
                                               std::move(writer), POINT{area.x(), area.y()});
  }
  ~PrinterBackend() override { drop(); }

  void setDC(HDC dc) { dc_ = dc; }

  int width() const override { return width_; }
  int height() const override { return height_; }
  int dpiX() const override { return PRINTER_DPI; }
  int dpiY() const override { return PRINTER_DPI; }

  void polyline(const POINT* points, int count, const gdi::DrawStyle& style,
                long* stylePosition) override {
    if (drawing())
      inner_->polyline(points, count, style, stylePosition);
  }
  void polygon(const POINT* points, int count, const gdi::DrawStyle& style) override {
    if (drawing())
      inner_->polygon(points, count, style);
  }
  void roundRect(RECT box, int ellipseWidth, int ellipseHeight,
                 const gdi::DrawStyle& style) override {
    if (drawing())
      inner_->roundRect(box, ellipseWidth, ellipseHeight, style);
  }
  void ellipse(RECT box, const gdi::DrawStyle& style) override {
    if (drawing())
      inner_->ellipse(box, style);
  }
  void arc(gdi::ArcKind kind, RECT box, POINT start, POINT end,
           const gdi::DrawStyle& style) override {
    if (drawing())
      inner_->arc(kind, box, start, end, style);
  }
  COLORREF setPixel(int x, int y, COLORREF color, const gdi::DrawStyle& style) override {
    return drawing() ? inner_->setPixel(x, y, color, style) : CLR_INVALID;
  }
  COLORREF getPixel(int, int, const gdi::DrawStyle&) override { return CLR_INVALID; }
  void patBlt(RECT box, DWORD rop, const gdi::DrawStyle& style) override {
    if (drawing())
      inner_->patBlt(box, rop, style);
  }
  void bitBlt(RECT dest, const QImage& source, bool sourceMonochrome, POINT sourceOrigin,
              COLORREF sourceBkColor, DWORD rop, const gdi::DrawStyle& style) override {
    if (drawing())
      inner_->bitBlt(dest, source, sourceMonochrome, sourceOrigin, sourceBkColor, rop, style);
  }
  void text(const gdi::TextRun& run, const gdi::DrawStyle& style) override {
    if (drawing())
      inner_->text(run, style);
  }
  // A job that did not reach ENDDOC is dropped, never printed.
  bool finish() override {
    drop();
    return true;
  }

  void setAbortProcedure(AbortProcedure proc) { abortProc_ = proc; }

  int startDoc(const std::string& name) {
    if (started_ || ended_)
      return SP_ERROR;
    title_ = name;
    started_ = true;
    lastCheck_ = Clock::now();
    return 1;
  }

  int endPage() {
    if (!started_ || ended_)
      return SP_ERROR;
    // The page is finished here, as a driver's bands are: the program's last chance
    // to take its messages and say stop before the page goes out.
    if (!aborted_)
      checkAbort();
    if (aborted_)
      return SP_APPABORT;
    pageEnded_ = true;
    return 1;
  }

  int endDoc() {
    if (!started_ || ended_)
      return SP_ERROR;
    if (aborted_)
      return SP_APPABORT;
    ended_ = true;
    if (!inner_->finish()) {
      gdi::setLastError("ENDDOC: the job's document could not be written");
      removeSpoolFile();
      return SP_ERROR;
    }
    cups_option_t* options = nullptr;
    int optionCount = 0;
    if (!media_.empty())
      optionCount = cupsAddOption("media", media_.c_str(), optionCount, &options);
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, queue_.c_str(), spoolFile_.c_str(),
                                   title_.c_str(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    removeSpoolFile();
    if (job <= 0) {
      gdi::setLastError(
          ("ENDDOC: the scheduler refused the job: " + std::string(cupsLastErrorString())).c_str());
      return SP_ERROR;
    }
    return 1;
  }

  int abortDoc() {
    drop();
    return 1;
  }

private:
  using Clock = std::chrono::steady_clock;

  // Whether a drawing call goes on the page: between STARTDOC and the page's end,
  // and not after the abort procedure said stop. The procedure runs on the page's
  // first figure and then every few milliseconds of drawing.
  bool drawing() {
    if (!started_ || ended_ || aborted_ || pageEnded_)
      return false;
    if (!pageDrawn_ || Clock::now() - lastCheck_ >= ABORT_CHECK_INTERVAL) {
      pageDrawn_ = true;
      checkAbort();
    }
    return !aborted_;
  }

  void checkAbort() {
    if (abortProc_) {
      if (abortCheckHook())
        abortCheckHook()();
      if (!abortProc_(dc_, 0))
        aborted_ = true;
    }
    lastCheck_ = Clock::now();
  }

  void drop() {
    *keep_ = false;
    ended_ = true;
    removeSpoolFile();
  }

  void removeSpoolFile() {
    if (!spoolFile_.empty()) {
      ::unlink(spoolFile_.c_str());
      spoolFile_.clear();
    }
  }

  std::shared_ptr<bool> keep_ = std::make_shared<bool>(true);
  std::string queue_, spoolFile_, title_, media_;
  std::unique_ptr<gdi::PdfBackend> inner_;
  int width_ = 0, height_ = 0;
  HDC dc_ = nullptr;
  AbortProcedure abortProc_ = nullptr;
  bool started_ = false, ended_ = false, aborted_ = false;
  bool pageDrawn_ = false, pageEnded_ = false;
  Clock::time_point lastCheck_;
};

PrinterBackend* printerOf(HDC handle) {
  DeviceContext* dc = gdi::liveDC(handle);
  return dc ? dynamic_cast<PrinterBackend*>(dc->backend.get()) : nullptr;
}

} // namespace

bool defaultPrinterIdentity(PrinterIdentity* identity, std::string* why) {
  forgetScheduler();
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
  if (!dest) {
    if (why)
      *why = cupsLastError() == IPP_STATUS_OK || cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND
                 ? "no default printer"
                 : std::string("no print scheduler: ") + cupsLastErrorString();
    return false;
  }
  PrinterIdentity found;
  found.device = dest->name;
  if (dest->instance)
    found.device += std::string("/") + dest->instance;
  found.driver = optionOf(dest, "printer-make-and-model");
  if (found.driver.empty())
    found.driver = "CUPS";
  found.port = optionOf(dest, "device-uri");
  if (found.port.empty()) // a scheduler that keeps its device URIs to itself
    found.port = optionOf(dest, "printer-uri-supported");
  cupsFreeDests(1, dest);
  if (found.port.empty()) {
    if (why)
      *why = "the default printer has no address";
    return false;
  }
  if (identity)
    *identity = found;
  return true;
}

HDC openPrinterDC(const PrinterIdentity& identity) {
  user::ensureWindowSystem();
  if (identity.device.empty() || identity.driver.empty() || identity.port.empty()) {
    gdi::setLastError("CreateDC: the printer is not named");
    return nullptr;
  }
  const QPrinterInfo info = printerInfoOf(identity);
  if (info.isNull()) {
    gdi::setLastError("CreateDC: the scheduler does not know the printer");
    return nullptr;
  }
  QPrinter printer(info, QPrinter::HighResolution);
  if (auto chosen = chosenLayouts().find(identity.device); chosen != chosenLayouts().end())
    printer.setPageLayout(chosen->second);

  char spool[1024];
  const int fd = cupsTempFd(spool, sizeof spool);
  if (fd < 0) {
    gdi::setLastError("CreateDC: no room for the job's document");
    return nullptr;
  }
  ::close(fd);
  // The document is written as PDF into the spool file in the destination's page
  // layout and handed to the scheduler at ENDDOC (see endDoc).
  auto backend =
      std::make_unique<PrinterBackend>(printer.pageLayout(), queueOf(identity.device), spool);
  PrinterBackend* raw = backend.get();
  auto* dc = new DeviceContext(DeviceContext::Kind::Document);
  dc->backend = std::move(backend);
  dc->reportsScreen = false;
  raw->setDC(dc);
  return dc;
}

int Escape(HDC dc, int escape, int count, const void* inData, void*) {
  PrinterBackend* printer = printerOf(dc);
  if (!printer)
    return SP_ERROR;
  switch (escape) {
  case SETABORTPROC:
    printer->setAbortProcedure(inData ? *static_cast<const AbortProcedure*>(inData) : nullptr);
    return 1;
  case STARTDOC: {
    const char* name = static_cast<const char*>(inData);
    return printer->startDoc(name && count > 0 ? std::string(name, size_t(count)) : std::string());
  }
  case NEWFRAME:
    return printer->endPage();
  case ENDDOC:
    return printer->endDoc();
  case ABORTDOC:
    return printer->abortDoc();
  default:
    return 0;
  }
}

bool printerSetupDialog(HWND owner, const PrinterIdentity& identity) {
  user::ensureWindowSystem();
  forgetScheduler();
  const QPrinterInfo info = printerInfoOf(identity);
  if (info.isNull())
    return false;
  QPrinter printer(info, QPrinter::HighResolution);
  if (auto chosen = chosenLayouts().find(identity.device); chosen != chosenLayouts().end())
    printer.setPageLayout(chosen->second);
  WindowRecord* rec = user::live(owner);
  QPageSetupDialog dialog(&printer, rec ? static_cast<QWidget*>(rec->widget) : nullptr);
  if (dialog.exec() != QDialog::Accepted)
    return false;
  chosenLayouts()[identity.device] = printer.pageLayout();
  return true;
}

void setAbortCheckHook(std::function<void()> action) { abortCheckHook() = std::move(action); }
