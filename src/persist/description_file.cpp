#include "persist/description_file.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr size_t SUGGESTED_NAME_CHARS = 15;

// The centre of one axis: the 16-bit sum of its edges halved toward zero, as the
// positions were always computed, so that coordinates near the limits wrap the
// same way in every file.
int centre(int16_t low, int16_t high) { return static_cast<int16_t>(low + high) / 2; }

} // namespace

std::string descriptionFileBytes(const DrawObject* first) {
  std::string bytes;
  for (const DrawObject* obj = first; obj; obj = obj->next) {
    if (obj->descLength == 0 || !obj->desc)
      continue;
    char position[32];
    std::snprintf(position, sizeof position,
                  "%d, %d: ", centre(obj->bounds.left, obj->bounds.right),
                  centre(obj->bounds.top, obj->bounds.bottom));
    bytes += position;
    // The text as the editor shows it: up to its NUL, never past its block.
    bytes.append(obj->desc, ::strnlen(obj->desc, obj->descLength));
    bytes += "\r\n";
  }
  return bytes;
}

SaveResult writeDescriptionFile(const char* path, const DrawObject* first) {
  const std::string bytes = descriptionFileBytes(first);
  return replaceFileWith(path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::string suggestedDescriptionName(const std::string& drawingName) {
  // The name only: a folder in front (from the command line) is no part of it,
  // and a "." in a folder's name must not cut it.
  std::string name = drawingName.substr(drawingName.rfind('/') + 1);
  // Characters, not bytes: a UTF-8 name is never cut inside one.
  size_t chars = 0, end = 0;
  for (; end < name.size(); ++end) {
    bool startsCharacter = (static_cast<unsigned char>(name[end]) & 0xC0) != 0x80;
    if (startsCharacter && chars++ == SUGGESTED_NAME_CHARS)
      break;
  }
  name.resize(end);
  size_t dot = name.find('.');
  if (dot != std::string::npos)
    name.replace(dot, std::string::npos, ".txt");
  return name;
}
