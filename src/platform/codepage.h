// Text bytes of drawings are Windows-1252 ("ANSI"); the rest of the system
// speaks UTF-8. The five bytes that Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) map to the C1 controls of the same value, as Windows does,
// so every byte string survives a round trip.
#pragma once

#include <string>
#include <string_view>

std::string windows1252ToUtf8(std::string_view ansi);

// Characters that Windows-1252 cannot hold, and malformed UTF-8, become
// `replacement`.
std::string utf8ToWindows1252(std::string_view utf8, char replacement = '?');
