// Starting other programs (the desktop's text editor, printer settings, help)
// and choosing how the toolkit meets the desktop session. No Qt.
#pragma once

#include <string>
#include <vector>

// Starts the program argv[0], looked up in PATH, with argv[1..] as its
// arguments exactly as they are: no shell reads them, so no file name can add
// a command or change what the command does. Returns whether the program
// started. Never waits for it; it is reaped when it ends, so none is left
// behind as a zombie. It gets the environment the program was started with
// (see useXWaylandOnWayland), its own session, and default signal handling.
bool launchProgram(const std::vector<std::string>& argv);

// The toolkit platform to ask for, given the environment's QT_QPA_PLATFORM,
// WAYLAND_DISPLAY, XDG_SESSION_TYPE and DISPLAY (null when unset): "xcb" on a
// Wayland session that offers X (XWayland), since the editor places its own
// windows (the readout on the caption bar, dialogs) and Wayland does not let a
// program do that; null to leave the choice as it is, in particular whenever
// the user has named a platform.
const char* toolkitPlatformFor(const char* qtPlatform, const char* waylandDisplay,
                               const char* sessionType, const char* display);

// Sets QT_QPA_PLATFORM as toolkitPlatformFor says, from the process's
// environment. Call at start-up before the toolkit starts. Programs started
// later by launchProgram do not inherit the setting.
void useXWaylandOnWayland();
