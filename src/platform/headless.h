// For a program that opens no window (the command-line tool). No Qt.
#pragma once

// Graphics without a display and without the toolkit's own diagnostics: when fonts
// or painting first need the toolkit, it starts on its offscreen platform whatever
// the environment names, so no display is needed or opened; and what the toolkit
// would print about the session (no runtime directory, font set-up and the like)
// is dropped, so stderr carries the program's own messages only. A fatal toolkit
// error is still printed before the process ends. Call before any graphics call.
void useHeadlessGraphics();
