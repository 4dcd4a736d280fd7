// The program's name as the system knows it: the caption of the frame and of
// every message box, and the name of the frame's class, menu, accelerator table
// and icon.
#pragma once

constexpr char PROGRAM_NAME[] = "QUILLORA";
