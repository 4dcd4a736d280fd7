// Hands the program's resources to the window system, which loads them by
// name: the menu and accelerator table "QUILLORA", the cursors, the icon and
// the dialog templates.
#pragma once

// Registers every resource once per process; later calls do nothing.
void registerProgramResources();
