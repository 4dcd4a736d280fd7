// Conversions of computed values back to 16-bit drawing coordinates.
#pragma once

#include <cmath>
#include <cstdint>

// Truncates toward zero and saturates at the 16-bit range (a float outside it
// has no defined integer conversion).
inline int16_t truncCoord(double v) {
  if (!(v > -32768.0)) // also catches NaN
    return INT16_MIN;
  if (v >= 32767.0)
    return INT16_MAX;
  return static_cast<int16_t>(std::trunc(v));
}

inline int16_t clampCoord(int v) {
  return static_cast<int16_t>(v < INT16_MIN ? INT16_MIN : v > INT16_MAX ? INT16_MAX : v);
}
