// Resource names compare without regard to letter case, as on Windows.
#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

inline bool resourceNamesMatch(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::toupper(static_cast<unsigned char>(x)) ==
           std::toupper(static_cast<unsigned char>(y));
  });
}
