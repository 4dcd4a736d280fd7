/*
 * Decodes character art into an ArtGrid, one cell per character, row after row.
 */
#include "resources/ascii_art.h"

#include <cassert>

ArtGrid decodeArt(std::span<const std::string_view> rows, std::string_view legend) {
  assert(isWellFormedArt(rows, legend));
  ArtGrid grid;
  grid.width = static_cast<int>(rows[0].size());
  grid.height = static_cast<int>(rows.size());
  grid.cells.reserve(static_cast<size_t>(grid.width * grid.height));
  for (std::string_view row : rows)
    for (char c : row)
      grid.cells.push_back(static_cast<uint8_t>(legend.find(c)));
  return grid;
}
