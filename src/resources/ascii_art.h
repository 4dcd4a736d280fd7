// The program's pictures are written in the source as rows of characters, one
// character a pixel, so that they can be read and touched up where they live.
// A legend string gives each character its value: its position in the legend.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// A decoded picture: `cells` holds width x height values, rows top to bottom.
struct ArtGrid {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> cells;

  uint8_t at(int x, int y) const { return cells[static_cast<size_t>(y * width + x)]; }
};

// True when every row has the same, non-zero length and uses only legend
// characters. Meant for static_assert next to each picture, so that a slip in
// the art stops the build instead of showing a wrong pixel.
constexpr bool isWellFormedArt(std::span<const std::string_view> rows, std::string_view legend) {
  if (rows.empty() || rows[0].empty())
    return false;
  for (std::string_view row : rows) {
    if (row.size() != rows[0].size())
      return false;
    for (char c : row)
      if (legend.find(c) == std::string_view::npos)
        return false;
  }
  return true;
}

// Decodes well-formed art (see above); each cell is its character's position in
// `legend`.
ArtGrid decodeArt(std::span<const std::string_view> rows, std::string_view legend);
