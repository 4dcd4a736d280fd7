// The desktop's printer settings (Select Printer). No Qt: declared in printer.h,
// built with the window-system-free helpers.
#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/printer.h"
#include "platform/programs.h"

namespace {

constexpr char LOCAL_PAGE[] = "http://localhost:631/printers/";

// A host name, an IPv4 address or a bracketed IPv6 address, with an optional port:
// nothing that could turn the page's address into another kind of address.
bool plainHostAndPort(std::string_view text) {
  if (text.empty())
    return false;
  for (char c : text)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != ':' &&
        c != '[' && c != ']')
      return false;
  return std::isalnum(static_cast<unsigned char>(text.front())) || text.front() == '[';
}

} // namespace

std::string printerSettingsPage(const char* cupsServer) {
  if (!cupsServer || !*cupsServer || cupsServer[0] == '/' || cupsServer[0] == '~')
    return LOCAL_PAGE; // unset, or the local scheduler's socket
  std::string_view server = cupsServer;
  server = server.substr(0, server.find('/')); // "host:port/version=1.1"
  if (!plainHostAndPort(server))
    return LOCAL_PAGE;
  std::string hostPort(server);
  const size_t close = hostPort.rfind(']');
  const size_t colon = hostPort.rfind(':');
  const bool hasPort = colon != std::string::npos &&
                       (close == std::string::npos || colon > close) &&
                       (hostPort.front() == '[' || hostPort.find(':') == colon);
  if (!hasPort) {
    if (hostPort.front() != '[' && hostPort.find(':') != std::string::npos)
      hostPort = "[" + hostPort + "]"; // a bare IPv6 address
    hostPort += ":631";
  }
  return "http://" + hostPort + "/printers/";
}

bool openPrinterSettings() {
  if (launchProgram({"system-config-printer"}))
    return true;
  // The address starts with "http://", so xdg-open can never take it for an option.
  return launchProgram({"xdg-open", printerSettingsPage(std::getenv("CUPS_SERVER"))});
}
