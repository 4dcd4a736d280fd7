// Starting the window system, for the rest of it. Platform code only.
#pragma once

class QFont;

namespace user {

// Starts the window system if nothing did yet (tests that just create windows).
void ensureWindowSystem();

// Headless runs (tests) have no window manager: no raising, no pointer grabs.
bool offscreenPlatform();

// The dialogs' font (the "system font"): dialog units are measured with it.
const QFont& systemFont();

} // namespace user
