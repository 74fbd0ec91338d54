/*
 * Runs other programs and forked children, and puts this process under the limits that tests need.
 * WithoutPrivileges and DiskFull change the whole process while they live and undo it when
 * destroyed, whereas RunWithThreadsLimited sets its limit in a child, so the parent keeps its own.
 * Process connects a program's standard streams to files in its temporary folder and keeps the
 * exit status that Wait collects.
 */
#include "support/process.h"

#include <fcntl.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <thread>

namespace support {

std::string BuiltProgram(std::string_view name) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

std::string FixtureDir(std::string_view name) { return ProjectContentDir().parent_path() / "tests/fixtures" / name; }

bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// The group too, or the owner's group would decide for files of the superuser.
WithoutPrivileges::WithoutPrivileges() : _user(geteuid()), _group(getegid()) {
  constexpr uid_t kNobody = 65534;
  if (_user != 0) return;
  // The group goes first, since without the superuser's id it could no longer be changed. Only
  // effective ids change, so the saved ones allow the way back.
  if (setegid(kNobody) != 0 || seteuid(kNobody) != 0)
    throw std::system_error(errno, std::generic_category(), "seteuid");
}

WithoutPrivileges::~WithoutPrivileges() {
  // The user comes back first, because restoring the group needs its privileges.
  if (geteuid() != _user) static_cast<void>(seteuid(_user));
  if (getegid() != _group) static_cast<void>(setegid(_group));
}

DiskFull::DiskFull() {
  if (getrlimit(RLIMIT_FSIZE, &_limit) != 0) throw std::system_error(errno, std::generic_category(), "getrlimit");
  _handler = std::signal(SIGXFSZ, SIG_IGN);  // so that the write fails instead of ending the process
  // The hard limit stays as it was; once lowered, an ordinary user could not raise it again.
  const rlimit none{.rlim_cur = 0, .rlim_max = _limit.rlim_max};
  if (setrlimit(RLIMIT_FSIZE, &none) != 0) throw std::system_error(errno, std::generic_category(), "setrlimit");
}

DiskFull::~DiskFull() {
  setrlimit(RLIMIT_FSIZE, &_limit);
  std::signal(SIGXFSZ, _handler);
}

std::optional<int> RunWithThreadsLimited(int threads, const std::function<int()>& body) {
  constexpr size_t kStack = size_t{1} << 30;  // bytes that each thread asks for
  constexpr size_t kSpare = kStack / 2;       // for everything else
  constexpr int kSignalled = 128;
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (child == 0) {
    size_t pages = 0;
    // The first number in statm is the address space already in use, in pages.
    std::ifstream("/proc/self/statm") >> pages;
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, kStack);
    pthread_setattr_default_np(&attributes);
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    // With `threads` at 3 there is room for three stacks of 1 GiB and half of one to spare, so a
    // fourth doesn't fit.
    limit.rlim_cur =
        pages * static_cast<size_t>(sysconf(_SC_PAGESIZE)) + static_cast<size_t>(threads) * kStack + kSpare;
    if (setrlimit(RLIMIT_AS, &limit) != 0) std::abort();
    // Leaves without the exit handlers and buffered output that the child inherited, which would
    // otherwise run or be written twice.
    _exit(body());
  }
  int status = 0;
  if (!Eventually([&] { return waitpid(child, &status, WNOHANG) == child; })) {
    kill(child, SIGKILL);
    // Collects the killed child, which would otherwise remain as a zombie.
    waitpid(child, &status, 0);
    return std::nullopt;
  }
  // A child ended by SIGABRT, signal 6, gives 134.
  return WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
}

Process::Process(std::vector<std::string> command, std::string_view input) {
  const std::filesystem::path& folder = _folder.Path();
  WriteFile(folder / "input", input);
  // So that a program started WithoutPrivileges can still be given its input and write its output.
  std::filesystem::permissions(folder, std::filesystem::perms::all);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, (folder / "input").c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (folder / "output").c_str(), O_WRONLY | O_CREAT, 0600);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (folder / "errors").c_str(), O_WRONLY | O_CREAT, 0600);

  // The extra element stays null and ends the argument list.
  std::vector<char*> arguments(command.size() + 1);
  for (size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();
  const int error = posix_spawnp(&_id, arguments.front(), &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) throw std::system_error(error, std::generic_category(), command.front());
}

Process::~Process() {
  Signal(SIGTERM);
  Wait();
}

void Process::Signal(int signal) const {
  // Once the program has been waited for, its id may belong to another process.
  if (!_status) kill(_id, signal);
}

int Process::Wait() {
  constexpr int kSignalled = 128;
  // A program can be waited for only once, so later calls, the destructor's included, get the
  // stored status.
  if (_status) return *_status;
  int status = 0;
  waitpid(_id, &status, 0);
  return _status.emplace(WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status));
}

}  // namespace support
