// Whole files as bytes in memory: reading one, and replacing one so that a
// failed write never destroys what was there. A file is replaced by writing a
// temporary file in the same folder, flushing it to the disk and renaming it
// over the old one; any error on the way removes the temporary file and leaves
// the old file as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

struct FileBytes {
  std::unique_ptr<uint8_t[]> data;
  size_t size = 0;
};

enum class FileReadStatus { Ok, CannotOpen, OutOfMemory };

// Reads the regular file `path` whole into `file`. A directory, a device, a pipe
// or a read error count as CannotOpen.
FileReadStatus readWholeFile(const char* path, FileBytes& file);

enum class FileWriteStatus { Ok, CannotCreate, CannotWrite };

// Makes `size` bytes from `data` the contents of `path`. An existing file keeps
// its permissions; a symbolic link keeps pointing at the file it names, which is
// what gets replaced. CannotCreate when nothing could be started (no such
// folder, no permission, the file is read-only or not a regular file);
// CannotWrite when writing, flushing or renaming failed (a full disk).
FileWriteStatus replaceWholeFile(const char* path, const uint8_t* data, size_t size);

// For tests: writes fail as on a full disk once `bytes` more bytes have been
// written; a negative value turns this off.
void failFileWritesAfter(long bytes);
