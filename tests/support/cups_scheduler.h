// A private CUPS scheduler for printing tests: cupsd in the foreground with its own
// configuration, spool, cache, logs and ServerBin in a temporary folder, listening on
// a free loopback port, with a raw queue "testq" whose backend (a script of the
// test's) writes each job's document into a folder. No system service or file is
// touched; the scheduler ends with the object.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

#include "temp_dir.h"

class CupsScheduler {
public:
  CupsScheduler();
  ~CupsScheduler();
  CupsScheduler(const CupsScheduler&) = delete;
  CupsScheduler& operator=(const CupsScheduler&) = delete;

  // Starts cupsd and adds the queue; `makeDefault` makes it the default
  // destination. False (with why()) when it cannot be done on this machine.
  bool start(bool makeDefault = true);
  const std::string& why() const { return why_; }

  // "127.0.0.1:PORT", for CUPS_SERVER.
  std::string server() const;
  int port() const { return port_; }

  // The documents the backend wrote so far, oldest first.
  std::vector<std::filesystem::path> jobFiles() const;
  // Waits up to `seconds` for `count` documents; returns them.
  std::vector<std::filesystem::path> waitForJobs(size_t count, double seconds = 20) const;
  // Jobs the scheduler has seen, finished or not (lpstat -W all -o).
  int jobCount() const;
  // The scheduler's log, for a failed check.
  std::string errorLog() const;
  // Removes the documents written so far.
  void clearJobFiles() const;

  // Runs a program (looked up in PATH and /usr/sbin) and waits; its exit status, or
  // -1 when it could not be started. Its output goes to `output` when given.
  static int run(const std::vector<std::string>& argv, std::string* output = nullptr);

private:
  void stop();

  TempDir root_;
  std::filesystem::path jobs_;
  int port_ = 0;
  pid_t pid_ = -1;
  std::string why_;
};

// A port on 127.0.0.1 that nothing listens on right now.
int freeLoopbackPort();
