// The scheduler's page of printers that Select Printer opens when the desktop has no
// printer settings program: built from CUPS_SERVER, which comes from outside, so
// anything but a plain host and port falls back to the local scheduler.
#include <gtest/gtest.h>

#include <string>

#include "platform/printer.h"

namespace {

struct PageCase {
  const char* server;
  const char* page;
};

TEST(PrinterSettingsPage, FollowsCupsServerAndRefusesAnythingElse) {
  const PageCase cases[] = {
      {nullptr, "http://localhost:631/printers/"},
      {"", "http://localhost:631/printers/"},
      {"/run/cups/cups.sock", "http://localhost:631/printers/"},
      {"print.example.com", "http://print.example.com:631/printers/"},
      {"127.0.0.1:8631", "http://127.0.0.1:8631/printers/"},
      {"print:631/version=1.1", "http://print:631/printers/"},
      {"[::1]:8631", "http://[::1]:8631/printers/"},
      {"[::1]", "http://[::1]:631/printers/"},
      {"fe80::1", "http://[fe80::1]:631/printers/"},
      {"-help", "http://localhost:631/printers/"},
      {"user@evil.example", "http://localhost:631/printers/"},
      {"host;reboot", "http://localhost:631/printers/"},
      {"host?x=1", "http://localhost:631/printers/"},
      {"host name", "http://localhost:631/printers/"},
  };
  for (const PageCase& c : cases)
    EXPECT_EQ(printerSettingsPage(c.server), c.page) << (c.server ? c.server : "(unset)");
}

} // namespace
