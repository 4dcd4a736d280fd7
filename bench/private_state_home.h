// Benchmarks that start the editor keep its recovery copies in a folder of
// their own, so that a copy some crashed editor left in the user's folder never
// stops them at the recovery question, and they leave nothing there.
#pragma once

#include <cstdlib>

inline void usePrivateStateHome() {
  char folder[] = "/tmp/quillora-bench-XXXXXX";
  if (mkdtemp(folder))
    setenv("XDG_STATE_HOME", folder, 1);
}
