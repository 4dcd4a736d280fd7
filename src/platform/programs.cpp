#include "platform/programs.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <system_error>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr std::string_view PLATFORM_VARIABLE = "QT_QPA_PLATFORM";

// Whether QT_QPA_PLATFORM was set by useXWaylandOnWayland, not by the user.
bool platformChosenHere = false;

bool isSet(const char* value) { return value && *value; }

// The environment for a started program: ours, less a platform choice that
// was made for this program only.
std::vector<char*> childEnvironment() {
  std::vector<char*> env;
  for (char** entry = environ; entry && *entry; ++entry) {
    std::string_view text = *entry;
    if (platformChosenHere && text.size() > PLATFORM_VARIABLE.size() &&
        text.substr(0, PLATFORM_VARIABLE.size()) == PLATFORM_VARIABLE &&
        text[PLATFORM_VARIABLE.size()] == '=')
      continue;
    env.push_back(*entry);
  }
  env.push_back(nullptr);
  return env;
}

} // namespace

bool launchProgram(const std::vector<std::string>& argv) {
  if (argv.empty() || argv[0].empty())
    return false;
  std::vector<char*> args;
  for (const std::string& arg : argv)
    args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  posix_spawnattr_t attributes;
  if (posix_spawnattr_init(&attributes) != 0)
    return false;
  // Signals the editor ignores or blocks (a broken pipe, say) are the
  // started program's own business.
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGQUIT);
  short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
#ifdef POSIX_SPAWN_SETSID
  flags |= POSIX_SPAWN_SETSID; // Ctrl+C in the editor's terminal does not end it
#endif
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, flags);

  std::vector<char*> env = childEnvironment();
  pid_t pid = 0;
  // posix_spawnp reports a program that cannot be found or executed.
  int error = posix_spawnp(&pid, args[0], nullptr, &attributes, args.data(), env.data());
  posix_spawnattr_destroy(&attributes);
  if (error != 0)
    return false;
  // Reaped on a thread of its own, so the editor never waits and no zombie
  // stays; other children (the toolkit's) are not touched.
  try {
    std::thread([pid] {
      while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error&) {
    // No thread to spare: the program still started; it stays a zombie until
    // the editor ends.
  }
  return true;
}

const char* toolkitPlatformFor(const char* qtPlatform, const char* waylandDisplay,
                               const char* sessionType, const char* display) {
  if (isSet(qtPlatform))
    return nullptr; // the user's choice stands
  bool wayland = isSet(waylandDisplay) || (sessionType && std::strcmp(sessionType, "wayland") == 0);
  // Without an X server to talk to, running on Wayland beats not running.
  return wayland && isSet(display) ? "xcb" : nullptr;
}

void useXWaylandOnWayland() {
  const char* platform =
      toolkitPlatformFor(std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"),
                         std::getenv("XDG_SESSION_TYPE"), std::getenv("DISPLAY"));
  if (platform && ::setenv("QT_QPA_PLATFORM", platform, 1) == 0)
    platformChosenHere = true;
}
