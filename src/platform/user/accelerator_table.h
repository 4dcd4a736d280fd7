// What an HACCEL points at. Platform code only.
#pragma once

#include <vector>

#include "platform/accelerator.h"

struct AcceleratorTable {
  std::vector<ACCEL> entries;
};
