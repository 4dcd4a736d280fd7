#include "persist/file_bytes.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <new>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

long writeBudget = -1; // bytes until the simulated full disk; -1 = off

// Writes all of `data`, or fails as write(2) does.
bool writeAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    size_t chunk = size;
    if (writeBudget >= 0 && chunk > static_cast<size_t>(writeBudget))
      chunk = static_cast<size_t>(writeBudget);
    if (chunk == 0) {
      errno = ENOSPC;
      return false;
    }
    ssize_t n = ::write(fd, data, chunk);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    if (writeBudget >= 0)
      writeBudget -= n;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// The file that saving `path` must replace: a symbolic link's target.
std::string targetOf(const char* path) {
  std::error_code ec;
  if (std::filesystem::is_symlink(path, ec)) {
    std::filesystem::path target = std::filesystem::canonical(path, ec);
    if (!ec)
      return target.string();
  }
  return path;
}

// A hidden name beside the target for mkstemp to complete.
std::string temporaryNameFor(const std::string& target) {
  std::filesystem::path targetPath(target);
  std::string name = ".";
  name += targetPath.filename().string(); // appended: g++ 12 -O3 misjudges "." + string
  name += ".XXXXXX";
  return (targetPath.parent_path() / name).string();
}

mode_t newFileMode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

} // namespace

FileReadStatus readWholeFile(const char* path, FileBytes& file) {
  // O_NONBLOCK keeps a pipe from hanging the open; regular files ignore it.
  int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0)
    return FileReadStatus::CannotOpen;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return FileReadStatus::CannotOpen;
  }
  size_t expected = static_cast<size_t>(st.st_size);
  file.data.reset(new (std::nothrow) uint8_t[expected ? expected : 1]);
  if (!file.data) {
    ::close(fd);
    return FileReadStatus::OutOfMemory;
  }
  size_t got = 0;
  while (got < expected) { // a file that shrank meanwhile ends early
    ssize_t n = ::read(fd, file.data.get() + got, expected - got);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0) {
      ::close(fd);
      file = {};
      return FileReadStatus::CannotOpen;
    }
    if (n == 0)
      break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  file.size = got;
  return FileReadStatus::Ok;
}

FileWriteStatus replaceWholeFile(const char* path, const uint8_t* data, size_t size) {
  std::string target = targetOf(path);
  mode_t mode = newFileMode();
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode) || ::access(target.c_str(), W_OK) != 0)
      return FileWriteStatus::CannotCreate; // read-only files stay protected
    mode = st.st_mode & 07777;
  }

  std::string temp = temporaryNameFor(target);
  int fd = ::mkstemp(temp.data());
  if (fd < 0)
    return FileWriteStatus::CannotCreate;

  bool written = writeAll(fd, data, size) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
  written = (::close(fd) == 0) && written;
  if (written && ::rename(temp.c_str(), target.c_str()) == 0)
    return FileWriteStatus::Ok;
  ::unlink(temp.c_str());
  return FileWriteStatus::CannotWrite;
}

void failFileWritesAfter(long bytes) { writeBudget = bytes < 0 ? -1 : bytes; }
