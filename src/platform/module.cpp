#include <climits>
#include <cstring>
#include <string>

#include <unistd.h>

#include "platform/module.h"

DWORD GetModuleFileName(HINSTANCE, char* buffer, DWORD size) {
  if (!buffer || size == 0)
    return 0;
  // The kernel names the executable of the running process; the name may be longer
  // than any fixed buffer, so it is read whole and then fitted.
  std::string path(PATH_MAX, '\0');
  ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0 || static_cast<size_t>(length) >= path.size() ||
      static_cast<DWORD>(length) >= size) {
    buffer[0] = '\0';
    return 0;
  }
  std::memcpy(buffer, path.data(), static_cast<size_t>(length));
  buffer[length] = '\0';
  return static_cast<DWORD>(length);
}
