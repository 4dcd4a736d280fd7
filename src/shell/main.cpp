// quillora [drawing.qlr]: the drawing editor.
#include "platform/window_system.h"
#include "shell/program_entry.h"

int main(int argc, char** argv) { return runWindowsProgram(argc, argv, WinMain); }
