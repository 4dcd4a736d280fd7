// The Constrain mode: lines and polygon edges in 45-degree steps, every other
// shape over a square.
#include <cstdlib>

#include "canvas/canvas_state.h"
#include "model/coord.h"

namespace {

bool isLineLike(int kind) { return kind == LINE || isPointKind(kind); }

} // namespace

void constrainPoint(int anchorX, int anchorY, int16_t& x, int16_t& y, int kind) {
  int dx = std::abs(x - anchorX), dy = std::abs(y - anchorY);
  if (isLineLike(kind)) {
    if (dx > 2 * dy) {
      y = clampCoord(anchorY);
      return;
    }
    if (dy > 2 * dx) {
      x = clampCoord(anchorX);
      return;
    }
  }
  if (dx >= dy)
    y = clampCoord(y > anchorY ? anchorY + dx : anchorY - dx);
  else
    x = clampCoord(x > anchorX ? anchorX + dy : anchorX - dy);
}
