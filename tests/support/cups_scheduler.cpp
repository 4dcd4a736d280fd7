/*
 * Runs a private cupsd for printing tests. start() fills a temporary ServerRoot with two config
 * files, a shell backend and links to the system's daemon and filter helpers. It then spawns cupsd
 * in the foreground on a free loopback port, polls until it accepts connections, and adds the raw
 * queue testq with lpadmin. The backend leaves each job as jobs/job-N.pdf, which jobFiles and
 * waitForJobs poll. run() is the shared spawn-and-wait helper for lpadmin and lpstat; stop() ends
 * and reaps cupsd and also runs from the destructor.
 */
#include "support/cups_scheduler.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Searches PATH, then /usr/sbin, /sbin and /usr/bin, and the first executable match wins. Empty
// entries, such as the leading one when PATH is unset, are skipped. An empty result means not
// found.
std::string findProgram(const std::string& name) {
  std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  path += ":/usr/sbin:/sbin:/usr/bin";
  std::stringstream folders(path);
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    if (folder.empty())
      continue;
    fs::path candidate = fs::path(folder) / name;
    if (::access(candidate.c_str(), X_OK) == 0)
      return candidate.string();
  }
  return {};
}

// Spawns argv with stdout and stderr to `outputFile` (empty: /dev/null).
pid_t spawn(const std::vector<std::string>& argv, const std::string& outputFile) {
  const std::string program = findProgram(argv.at(0));
  if (program.empty())
    return -1;
  // The pointers refer into the caller's argv strings, which outlive the posix_spawn call that
  // reads them.
  std::vector<char*> args;
  for (const std::string& a : argv)
    args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const char* out = outputFile.empty() ? "/dev/null" : outputFile.c_str();
  // Standard input comes from /dev/null, so a child cannot wait on the test's input. Standard
  // error is duplicated from the freshly opened standard output, so both land in one file.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = -1;
  // posix_spawn reports failure through its return value rather than errno. Any failure, like a
  // program not found, becomes -1.
  const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? pid : -1;
}

// A completed connect means something listens on the port. The socket is closed straight away, and
// a failed socket() makes connect fail and return false.
bool portAnswers(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return ok;
}

void writeFile(const fs::path& path, const std::string& text, fs::perms perms) {
  // The temporary stream is flushed and closed at the end of this statement, so the file exists
  // before its permissions are set.
  std::ofstream(path) << text;
  fs::permissions(path, perms);
}

} // namespace

// Binding to port 0 lets the kernel choose an unused port, read back with getsockname. The socket
// is then closed so cupsd can bind it, and the result is 0 when bind or getsockname fails.
int freeLoopbackPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  int port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
    port = ntohs(address.sin_port);
  ::close(fd);
  return port;
}

int CupsScheduler::run(const std::vector<std::string>& argv, std::string* output) {
  TempDir scratch;
  // Output goes to a file in a scratch folder that lives only for this call, and it is read back
  // after the child ends.
  const std::string file = output ? scratch.file("output") : std::string();
  const pid_t pid = spawn(argv, file);
  if (pid < 0)
    return -1;
  int status = 0;
  // The wait is retried when a signal interrupts it, so the child is always waited for before its
  // output is read.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (output) {
    std::ifstream in(file);
    *output = std::string(std::istreambuf_iterator<char>(in), {});
  }
  // A program ended by a signal gives -1, the same as one that could not start.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

CupsScheduler::CupsScheduler() = default;

CupsScheduler::~CupsScheduler() { stop(); }

std::string CupsScheduler::server() const { return "127.0.0.1:" + std::to_string(port_); }

bool CupsScheduler::start(bool makeDefault) {
  const fs::path root = root_.path();
  if (root.empty()) {
    why_ = "no temporary folder";
    return false;
  }
  // Both programs are checked before anything is created, so a machine without CUPS fails early
  // with an explanation.
  if (findProgram("cupsd").empty() || findProgram("lpadmin").empty()) {
    why_ = "cupsd or lpadmin is not installed (scripts/setup.sh installs cups-daemon and "
           "cups-client)";
    return false;
  }
  jobs_ = root / "jobs";
  for (const char* folder : {"jobs", "spool", "cache", "state", "log", "serverbin/backend"})
    fs::create_directories(root / folder);
  // The backend writes the job's document (its sixth argument, or its input) into
  // the jobs folder under the job's number, whole or not at all.
  writeFile(root / "serverbin/backend/testbackend",
            "#!/bin/sh\n"
            "if [ $# -eq 0 ]; then echo 'direct testbackend \"Unknown\" \"Test backend\"'; "
            "exit 0; fi\n"
            "out='" +
                jobs_.string() +
                "'\n"
                "if [ $# -ge 6 ]; then /bin/cat \"$6\" > \"$out/.job-$1\"; "
                "else /bin/cat > \"$out/.job-$1\"; fi\n"
                "/bin/mv \"$out/.job-$1\" \"$out/job-$1.pdf\"\n",
            fs::perms::owner_all); // 0700: run as the scheduler's own user
  // The scheduler starts backends and filters through its own helpers (cups-exec).
  for (const char* part : {"daemon", "filter"}) {
    std::error_code ec;
    // The error_code overload keeps an existing link or a missing /usr/lib/cups from throwing.
    // Problems then show up as cupsd failures.
    fs::create_directory_symlink(fs::path("/usr/lib/cups") / part, root / "serverbin" / part, ec);
  }
  // The port is chosen before cupsd.conf is written, because its Listen line and server() both use
  // it.
  port_ = freeLoopbackPort();
  writeFile(root / "cupsd.conf",
            "Listen 127.0.0.1:" + std::to_string(port_) +
                "\n"
                "LogLevel info\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n"
                "  </Limit>\n</Policy>\n",
            fs::perms::owner_read | fs::perms::owner_write);
  const std::string r = root.string();
  writeFile(root / "cups-files.conf",
            "ServerRoot " + r + "\nServerBin " + r + "/serverbin\nDataDir /usr/share/cups\n" +
                "RequestRoot " + r + "/spool\nCacheDir " + r + "/cache\nStateDir " + r +
                "/state\nTempDir " + r + "/spool\nAccessLog " + r + "/log/access_log\n" +
                "ErrorLog " + r + "/log/error_log\nPageLog " + r + "/log/page_log\n" + "Printcap " +
                r + "/printcap\nFileDevice No\n",
            fs::perms::owner_read | fs::perms::owner_write);
  // -f keeps cupsd in the foreground, so pid_ is cupsd itself and stop() can signal and reap it.
  // -c and -s point it at the private configuration.
  pid_ = spawn({"cupsd", "-f", "-c", r + "/cupsd.conf", "-s", r + "/cups-files.conf"},
               r + "/log/cupsd_output");
  if (pid_ < 0) {
    why_ = "cupsd cannot be started";
    return false;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  // Polls every 20 ms for up to 15 seconds. If cupsd exits first, waitpid with WNOHANG returns its
  // pid and the error log becomes why_. On timeout, cupsd is stopped.
  while (!portAnswers(port_)) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      std::ifstream log(root / "log/error_log");
      why_ = "cupsd ended at start: " + std::string(std::istreambuf_iterator<char>(log), {});
      return false;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      why_ = "cupsd does not answer on " + server();
      stop();
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::string output;
  // The default destination is set only after the queue is added. Output holds the text of
  // whichever lpadmin call failed.
  if (run({"lpadmin", "-h", server(), "-p", "testq", "-E", "-v", "testbackend:/", "-m", "raw"},
          &output) != 0 ||
      (makeDefault && run({"lpadmin", "-h", server(), "-d", "testq"}, &output) != 0)) {
    why_ = "lpadmin cannot add the queue: " + output;
    stop();
    return false;
  }
  return true;
}

void CupsScheduler::stop() {
  // Does nothing when cupsd never started or was already reaped, so the destructor can follow an
  // earlier stop() or a failed start.
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
  }
}

std::vector<fs::path> CupsScheduler::jobFiles() const {
  std::vector<fs::path> files;
  std::error_code ec;
  // A missing jobs folder sets ec and yields an empty list. Only names ending in .pdf count, so
  // the backend's unfinished ".job-N" file is never returned.
  for (const auto& entry : fs::directory_iterator(jobs_, ec))
    if (entry.path().extension() == ".pdf")
      files.push_back(entry.path());
  std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
    // substr(4) drops "job-" from stems such as "job-12", so jobs sort by number and job-10
    // follows job-9.
    return std::stoi(a.stem().string().substr(4)) < std::stoi(b.stem().string().substr(4));
  });
  return files;
}

std::vector<fs::path> CupsScheduler::waitForJobs(size_t count, double seconds) const {
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(static_cast<int>(seconds * 1000));
  std::vector<fs::path> files = jobFiles();
  // Polls every 20 ms and returns whatever is present at the deadline, which may be fewer than
  // count.
  while (files.size() < count && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    files = jobFiles();
  }
  return files;
}

int CupsScheduler::jobCount() const {
  std::string output;
  if (run({"lpstat", "-h", server(), "-W", "all", "-o"}, &output) != 0)
    return -1;
  // lpstat prints one line per job, so the count is the number of newlines. -1 means lpstat
  // failed.
  return static_cast<int>(std::count(output.begin(), output.end(), '\n'));
}

void CupsScheduler::clearJobFiles() const {
  // Removes only what jobFiles lists, so an unfinished job file stays.
  for (const fs::path& file : jobFiles())
    fs::remove(file);
}

std::string CupsScheduler::errorLog() const {
  // Reads the whole log. The result is empty when the file does not exist yet.
  std::ifstream log(root_.path() / "log/error_log");
  return std::string(std::istreambuf_iterator<char>(log), {});
}
