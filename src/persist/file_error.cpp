/*
 * Puts a file name into the one "%s" of a message format, cutting the name from its front so the
 * message stays within MESSAGE_TEXT_MAX bytes.
 */
#include "persist/file_error.h"

#include <string_view>

namespace {

constexpr std::string_view ELLIPSIS = "...";

bool isUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The end of `name` in at most `room` bytes, "..." in front when cut; never
// starts inside a UTF-8 sequence.
std::string fitName(std::string_view name, size_t room) {
  if (name.size() <= room)
    return std::string(name);
  if (room <= ELLIPSIS.size())
    return std::string(ELLIPSIS.substr(0, room));
  // With room 20 and a 30-byte name, start is 13: "..." plus the last 17 bytes; moving past
  // continuation bytes can only shorten it.
  size_t start = name.size() - (room - ELLIPSIS.size());
  while (start < name.size() && isUtf8Continuation(name[start]))
    ++start;
  return std::string(ELLIPSIS) + std::string(name.substr(start));
}

} // namespace

std::string formatFileMessage(const char* format, const char* name) {
  std::string_view text = format;
  size_t slot = text.find("%s");
  if (slot == std::string_view::npos)
    return std::string(text);
  // Example: "Cannot open file %s" is 19 bytes, so fixed is 17 and the name gets room 62.
  size_t fixed = text.size() - 2;
  size_t room = fixed < MESSAGE_TEXT_MAX ? MESSAGE_TEXT_MAX - fixed : 0;
  return std::string(text.substr(0, slot)) + fitName(name ? name : "", room) +
         std::string(text.substr(slot + 2));
}
