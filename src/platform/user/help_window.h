// The help window behind WinHelp, for the test driver and benchmarks. Platform code
// only.
#pragma once

class QAbstractButton;
class QTextBrowser;
class QWidget;

namespace user {

// The help window's top-level widget and its page view, null while there is none.
QWidget* helpWindow();
QTextBrowser* helpBrowser();
// Its button with this text ("Back", "Forward", "Index", "Close"), or null.
QAbstractButton* helpButton(const char* text);
// How often the page view has been painted since the window was made.
int helpPaintCount();

} // namespace user
