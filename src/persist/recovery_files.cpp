/*
 * Keeps each process's recovery copy as two files, a drawing and a text record of `key=value`
 * lines, both named by baseName from the owner's pid, start ticks and boot id, so either path can
 * be derived from a RecoveryOwner alone. writeRecoveryCopy writes the drawing before the record,
 * and removeRecoveryCopy removes the record before the drawing. listRecoveryCopies reads each
 * record back and keeps it only when its name matches its owner and the drawing exists.
 * recoveryOwnerState compares a stored owner with this process, found once by thisRecoveryOwner,
 * and with /proc, or with kill when /proc is absent.
 */
#include "persist/recovery_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "persist/file_bytes.h"

namespace fs = std::filesystem;

namespace {

constexpr char COPY_PREFIX[] = "quillora-";
constexpr char DRAWING_SUFFIX[] = ".qlr";
constexpr char INFO_SUFFIX[] = ".info";

std::string readFirstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

// Field 22 of /proc/<pid>/stat: the start time since boot. The process name
// (field 2) may hold blanks and parentheses, so counting starts after its last ')'.
bool processStartTicks(long pid, unsigned long long& ticks) {
  std::string stat = readFirstLine(("/proc/" + std::to_string(pid) + "/stat").c_str());
  size_t close = stat.rfind(')');
  if (close == std::string::npos)
    return false;
  std::istringstream fields(stat.substr(close + 1));
  std::string field;
  // The empty loop consumes fields 3 through 21, nineteen in all, so the next extraction is field
  // 22; a short or unreadable line leaves the stream failed and the function returns false.
  for (int i = 3; i < 22 && fields >> field; ++i) {
  }
  return static_cast<bool>(fields >> ticks);
}

RecoveryOwner findThisOwner() {
  RecoveryOwner owner;
  owner.pid = static_cast<long>(::getpid());
  if (!processStartTicks(owner.pid, owner.startTicks)) {
    // Without /proc the start time is unknown; the clock keeps names apart.
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // Nanoseconds since the epoch only need to differ between processes here; recoveryOwnerState
    // never compares them with /proc, since without /proc it falls back on kill.
    owner.startTicks = static_cast<unsigned long long>(now.tv_sec) * 1000000000ull +
                       static_cast<unsigned long long>(now.tv_nsec);
  }
  // Empty when the file cannot be read, in which case baseName leaves the boot part out of the
  // name.
  owner.bootId = readFirstLine("/proc/sys/kernel/random/boot_id");
  char host[256] = {};
  // The buffer is zero-filled and gethostname gets one byte less than its size, so the name stays
  // NUL-terminated even if truncated.
  if (::gethostname(host, sizeof host - 1) == 0)
    owner.host = host;
  return owner;
}

// A field of the info record on one line: backslashes and line ends escaped.
std::string escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
  return out;
}

// Reverses escape: `\n` and `\r` become line ends, any other escaped character stands for itself
// (so `\\` gives one backslash), and a lone backslash at the end is kept.
std::string unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    char c = text[++i];
    out += c == 'n' ? '\n' : c == 'r' ? '\r' : c;
  }
  return out;
}

std::string infoText(const RecoveryInfo& info) {
  std::ostringstream out;
  out << "name=" << escape(info.fileName) << '\n'
      << "path=" << escape(info.filePath) << '\n'
      << "pid=" << info.owner.pid << '\n'
      << "start=" << info.owner.startTicks << '\n'
      << "boot=" << escape(info.owner.bootId) << '\n'
      << "host=" << escape(info.owner.host) << '\n';
  return out.str();
}

// Lines without `=` and unknown keys are skipped, and a repeated key keeps its last value; the
// record counts only with both pid and start present and a positive pid.
bool readInfo(const std::string& path, RecoveryInfo& info) {
  FileBytes file;
  if (readWholeFile(path.c_str(), file) != FileReadStatus::Ok)
    return false;
  std::istringstream in(std::string(reinterpret_cast<const char*>(file.data.get()), file.size));
  std::string line;
  bool hasPid = false, hasStart = false;
  try {
    while (std::getline(in, line)) {
      size_t eq = line.find('=');
      if (eq == std::string::npos)
        continue;
      std::string key = line.substr(0, eq), value = line.substr(eq + 1);
      if (key == "name")
        info.fileName = unescape(value);
      else if (key == "path")
        info.filePath = unescape(value);
      else if (key == "pid")
        info.owner.pid = std::stol(value), hasPid = true;
      else if (key == "start")
        info.owner.startTicks = std::stoull(value), hasStart = true;
      else if (key == "boot")
        info.owner.bootId = unescape(value);
      else if (key == "host")
        info.owner.host = unescape(value);
    }
  } catch (const std::exception&) { // a number out of range: not a record of ours
    return false;
  }
  return hasPid && hasStart && info.owner.pid > 0;
}

std::string baseName(const RecoveryOwner& owner) {
  // For pid 42, ticks 9000 and boot id "abcdef12-34" this gives "quillora-42-9000-abcdef12"; the
  // host is not part of the name.
  std::string name =
      COPY_PREFIX + std::to_string(owner.pid) + "-" + std::to_string(owner.startTicks);
  if (!owner.bootId.empty()) // a restarted machine may give the same numbers again
    name += "-" + owner.bootId.substr(0, 8);
  // Replacing '/' and '.' keeps the name inside the folder and leaves the suffix as its only
  // extension.
  for (char& c : name)
    if (c == '/' || c == '.')
      c = '_';
  return name;
}

} // namespace

const RecoveryOwner& thisRecoveryOwner() {
  // A function-local static, so the owner is found once, on the first call, and never changes
  // afterwards.
  static const RecoveryOwner owner = findThisOwner();
  return owner;
}

std::string recoveryFolder() {
  const char* state = std::getenv("XDG_STATE_HOME");
  fs::path base;
  // A relative XDG_STATE_HOME is ignored and HOME is used instead.
  if (state && state[0] == '/') {
    base = state;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/')
      return {};
    base = fs::path(home) / ".local" / "state";
  }
  return (base / "quillora" / "recovery").string();
}

std::string recoveryDrawingPath(const std::string& folder, const RecoveryOwner& owner) {
  return (fs::path(folder) / (baseName(owner) + DRAWING_SUFFIX)).string();
}

std::string recoveryInfoPath(const std::string& folder, const RecoveryOwner& owner) {
  return (fs::path(folder) / (baseName(owner) + INFO_SUFFIX)).string();
}

SaveResult writeRecoveryCopy(const std::string& folder, const RecoveryInfo& info,
                             const uint8_t* image, size_t size) {
  SaveResult result;
  result.fileName = recoveryDrawingPath(folder, info.owner);
  std::error_code ec;
  if (folder.empty() || !fs::is_directory(folder, ec)) {
    // Drawings can hold private work: the folders made here are the user's alone.
    mode_t mask = ::umask(077);
    fs::create_directories(folder, ec);
    ::umask(mask);
    if (folder.empty() || !fs::is_directory(folder, ec)) {
      result.status = FileStatus::CANNOT_CREATE;
      return result;
    }
  }
  // Copies a failing result into `result`, so the caller learns which of the two files failed.
  auto write = [&result](const std::string& path, const uint8_t* data, size_t bytes) {
    const SaveResult written = replaceFileWith(path.c_str(), data, bytes);
    if (!written.ok())
      result = written;
    return written.ok();
  };
  // When the drawing fails the record is left alone, so an older record still points at the
  // previous good drawing.
  if (!write(result.fileName, image, size))
    return result;
  // The record changes only with the drawing's name; leaving it alone otherwise
  // spares a second flush to the disk on every write.
  const std::string text = infoText(info), infoPath = recoveryInfoPath(folder, info.owner);
  FileBytes old;
  if (readWholeFile(infoPath.c_str(), old) == FileReadStatus::Ok && old.size == text.size() &&
      std::equal(text.begin(), text.end(), old.data.get()))
    return result;
  // A failure here is already stored in `result` by the lambda, even though the new drawing was
  // written.
  write(infoPath, reinterpret_cast<const uint8_t*>(text.data()), text.size());
  return result;
}

bool removeRecoveryCopy(const std::string& folder, const RecoveryOwner& owner) {
  if (folder.empty())
    return true;
  std::error_code ec;
  // The info record goes first: a drawing without one is never offered.
  fs::remove(recoveryInfoPath(folder, owner), ec);
  // Checked before the drawing is touched; true is returned only when both files are gone.
  bool infoGone = !fs::exists(recoveryInfoPath(folder, owner), ec);
  fs::remove(recoveryDrawingPath(folder, owner), ec);
  return infoGone && !fs::exists(recoveryDrawingPath(folder, owner), ec);
}

std::vector<RecoveryCopy> listRecoveryCopies(const std::string& folder) {
  std::vector<RecoveryCopy> copies;
  std::error_code ec;
  if (folder.empty())
    return copies;
  // Stops quietly on the first directory error and returns the copies gathered so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& path = it->path();
    std::string name = path.filename().string();
    if (name.rfind(COPY_PREFIX, 0) != 0 || path.extension() != INFO_SUFFIX)
      continue;
    RecoveryCopy copy;
    copy.infoPath = path.string();
    if (!readInfo(copy.infoPath, copy.info))
      continue;
    // The drawing is found by the record's owner, so a renamed record is not
    // taken for another process's copy.
    if (recoveryInfoPath(folder, copy.info.owner) != copy.infoPath)
      continue;
    copy.drawingPath = recoveryDrawingPath(folder, copy.info.owner);
    struct stat st {};
    // stat follows links; the drawing has to be a regular file.
    if (::stat(copy.drawingPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
      continue;
    copy.info.writtenAt = static_cast<long long>(st.st_mtime);
    copies.push_back(std::move(copy));
  }
  // The path breaks ties between copies written in the same second, so the order is stable.
  std::sort(copies.begin(), copies.end(), [](const RecoveryCopy& a, const RecoveryCopy& b) {
    return std::tie(a.info.writtenAt, a.drawingPath) < std::tie(b.info.writtenAt, b.drawingPath);
  });
  return copies;
}

void removeAbandonedRecoveryFiles(const std::string& folder) {
  if (folder.empty())
    return;
  const std::string prefix = std::string(".") + COPY_PREFIX; // see persist/file_bytes.h
  const time_t hourAgo = std::time(nullptr) - 3600;
  std::error_code ec;
  std::vector<fs::path> abandoned;
  // Candidates are gathered first and removed after the loop, so the directory is not changed
  // while it is being iterated.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    struct stat st {};
    const fs::path& path = it->path();
    // lstat does not follow links, so only regular files with the temporary prefix that are over
    // an hour old are removed.
    if (path.filename().string().rfind(prefix, 0) == 0 && ::lstat(path.c_str(), &st) == 0 &&
        S_ISREG(st.st_mode) && st.st_mtime < hourAgo)
      abandoned.push_back(path);
  }
  for (const fs::path& path : abandoned)
    fs::remove(path, ec);
}

OwnerState recoveryOwnerState(const RecoveryOwner& owner) {
  const RecoveryOwner& self = thisRecoveryOwner();
  // A different host settles the answer before any local check, since its process ids and /proc
  // mean nothing here.
  if (!owner.host.empty() && !self.host.empty() && owner.host != self.host)
    return OwnerState::UNKNOWN;
  if (!owner.bootId.empty() && !self.bootId.empty() && owner.bootId != self.bootId)
    return OwnerState::GONE;
  if (owner.pid <= 0)
    return OwnerState::GONE;
  unsigned long long ticks = 0;
  if (processStartTicks(owner.pid, ticks))
    return ticks == owner.startTicks ? OwnerState::RUNNING : OwnerState::GONE;
  if (fs::exists("/proc/self/stat"))
    return OwnerState::GONE; // /proc works and has no such process
  // Without /proc, ask the kernel whether the id is in use at all.
  return ::kill(static_cast<pid_t>(owner.pid), 0) == 0 || errno == EPERM ? OwnerState::RUNNING
                                                                         : OwnerState::GONE;
}
