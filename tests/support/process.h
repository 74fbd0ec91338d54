// Running another program from a test: the game itself, one of its tools, or something of the system's.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/engine_test.h"

namespace support {

// The path of a program that is built beside the tests.
std::string BuiltProgram(std::string_view name);

// A small content folder of tests/fixtures/, to lay over the project's own.
std::string FixtureDir(std::string_view name);

// Polls in real time, with a limit generous enough for a busy machine. False if the condition never held.
bool Eventually(const std::function<bool()>& condition);

// While it lives, files are opened as an ordinary user opens them, by a test that runs as the superuser too, so that
// their permissions are obeyed. The folders above a file must let others through for it to be reached.
class WithoutPrivileges {
 public:
  WithoutPrivileges();
  WithoutPrivileges(const WithoutPrivileges&) = delete;
  WithoutPrivileges& operator=(const WithoutPrivileges&) = delete;
  ~WithoutPrivileges();

 private:
  uid_t _user;
  gid_t _group;
};

// While it lives, no file that this process writes can grow, as on a full disk: such a write fails with EFBIG.
class DiskFull {
 public:
  DiskFull();
  DiskFull(const DiskFull&) = delete;
  DiskFull& operator=(const DiskFull&) = delete;
  ~DiskFull();

 private:
  rlimit _limit{};
  void (*_handler)(int) = nullptr;
};

// Runs `body` in a child process in which only the first `threads` threads can be started, as under a low limit of
// memory, and gives the status that it returns, or 128 plus the signal that ended it. A child that has not ended after
// a while is killed, and gives nothing.
std::optional<int> RunWithThreadsLimited(int threads, const std::function<int()>& body);

class Process {
 public:
  // `command` starts with the program, which is looked for on the path. `input` is its standard input.
  explicit Process(std::vector<std::string> command, std::string_view input = {});
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();  // terminates the program if it still runs

  void Signal(int signal) const;
  // The exit status, or 128 plus the signal that ended it.
  int Wait();

  // So far.
  std::string Output() const { return ReadFile(_folder.Path() / "output"); }
  std::string Errors() const { return ReadFile(_folder.Path() / "errors"); }

 private:
  TempDir _folder;
  pid_t _id = 0;
  std::optional<int> _status;
};

}  // namespace support
