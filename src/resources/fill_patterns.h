// The ten 8x8 monochrome fill patterns FILL1..FILL10 of pattern-filled objects
// (brushStyle BS_PATTERN, brushHatch = index). Rows top to bottom, the most
// significant bit leftmost; a 0 bit is ink (the text colour), a 1 bit
// background.
#pragma once

#include <cstdint>

constexpr int FILL_PATTERN_COUNT = 10;

extern const uint8_t FILL_PATTERNS[FILL_PATTERN_COUNT][8];
