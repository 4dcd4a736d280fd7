// The accelerator table "QUILLORA": the keys that send menu commands to the
// frame, in the order they are matched (the first match wins).
#pragma once

#include <vector>

#include "platform/accelerator.h"

// Backspace is matched as a virtual key before the character entries, so it
// deletes while Ctrl+H (character 8 without the Backspace key) ungroups.
std::vector<ACCEL> mainAccelerators();
