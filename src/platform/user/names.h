// Class and resource names compare without regard to letter case, as on Windows.
// Platform code only.
#pragma once

#include <cctype>
#include <string>

namespace user {

inline bool resourceNamesEqual(const char* a, const char* b) {
  if (!a || !b)
    return false;
  for (; *a && *b; ++a, ++b)
    if (std::toupper(static_cast<unsigned char>(*a)) !=
        std::toupper(static_cast<unsigned char>(*b)))
      return false;
  return *a == *b;
}

// A resource name as text: "#123" for a numbered resource (MAKEINTRESOURCE).
std::string resourceNameText(const char* name);

} // namespace user
