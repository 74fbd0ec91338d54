#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <new>
#include <system_error>
#include <vector>

#include "engine/storage/file_descriptor.h"

namespace engine {
namespace {

constexpr int kMostKeptAside = 1000;  // copies of one file; more is a game that damages its own saves

[[noreturn]] void ThrowError(const std::filesystem::path& path, int error = errno) {
  throw std::system_error(error, std::generic_category(), path.string());
}

// A folder, a pipe or a device where a saved file belongs is damage like any other.
[[noreturn]] void ThrowNotARegularFile(const std::filesystem::path& path) {
  throw UnusableSavedFile(EINVAL, std::generic_category(), path.string() + " is not a regular file");
}

[[noreturn]] void ThrowTooLarge(const std::filesystem::path& path) {
  throw UnusableSavedFile(EFBIG, std::generic_category(), path.string());
}

// What the name of a saved file can't be opened for because of what it is: a link, which is not followed, or a socket
// or a device that has nothing behind it.
bool IsUnusableToOpen(int error) { return error == ELOOP || error == ENXIO || error == ENODEV; }

void WriteAll(int file, const std::filesystem::path& path, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) ThrowError(path);
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

// Creates the file anew: a link of that name is never followed out of the folder.
void WriteAndSync(const std::filesystem::path& path, std::string_view bytes) {
  const FileDescriptor file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
  if (!file.IsOpen()) ThrowError(path);
  WriteAll(file.Number(), path, bytes);
  if (fsync(file.Number()) != 0) ThrowError(path);
}

// A temporary that a crash left behind is removed. Whatever else has taken its name, such as a folder, is kept aside
// rather than stand in the way of every save to come.
void ClearTemporary(const std::filesystem::path& temporary) {
  std::error_code error;
  std::filesystem::remove(temporary, error);
  if (std::filesystem::symlink_status(temporary, error).type() != std::filesystem::file_type::not_found) {
    KeepAside(temporary);
  }
}

// The first of `.damaged`, `.damaged-2`, `.damaged-3` ... beside the path that is free, or, if `isKeptAgain`, that is
// the path's own file under another name already; nothing if there is none, or if it can't be told whether one is free.
std::optional<std::filesystem::path> FreeAsideName(const std::filesystem::path& path, bool isKeptAgain = false) {
  for (int copy = 1; copy <= kMostKeptAside; ++copy) {
    const std::filesystem::path aside = path.string() + (copy == 1 ? ".damaged" : fmt::format(".damaged-{}", copy));
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::symlink_status(aside, error).type();
    if (type == std::filesystem::file_type::none) return std::nullopt;
    if (type == std::filesystem::file_type::not_found) return aside;
    if (isKeptAgain && type == std::filesystem::file_type::regular && std::filesystem::equivalent(path, aside, error)) {
      return aside;
    }
  }
  return std::nullopt;
}

// Renames `from` over `to`. Only a folder can refuse to be replaced so; it is kept aside and the rename tried again.
void RenameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (std::rename(from.c_str(), to.c_str()) == 0) return;
  if (errno != EISDIR && errno != ENOTEMPTY && errno != EEXIST) ThrowError(to);
  if (!KeepAside(to) || std::rename(from.c_str(), to.c_str()) != 0) ThrowError(to);
}

// `path` itself stays in place throughout, and so does the old backup until the new one is whole under a name of its
// own and is renamed over it. A backup that can't be made is no reason to lose the new content.
void KeepBackup(const std::filesystem::path& path, const std::filesystem::path& backup) {
  std::error_code error;
  if (std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::regular) return;
  const std::filesystem::path staged = backup.string() + ".tmp";
  ClearTemporary(staged);
  std::filesystem::create_hard_link(path, staged, error);
  if (error) error.clear(), std::filesystem::copy_file(path, staged, error);  // not every file system has links
  try {
    if (!error) return RenameOver(staged, backup);
  } catch (const std::system_error&) {
  }
  std::filesystem::remove(staged, error);
}

// Makes a rename, or a file or folder made in it, survive a power cut, where the file system allows it.
void SyncFolder(const std::filesystem::path& folder) {
  const FileDescriptor handle(folder, O_RDONLY | O_DIRECTORY);
  if (handle.IsOpen()) fsync(handle.Number());
}

std::optional<std::string> ReadFrom(const std::filesystem::path& path, size_t sizeLimit, bool isSaved) {
  const FileDescriptor file(path, O_RDONLY | O_NONBLOCK | (isSaved ? O_NOFOLLOW : 0));
  if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  if (!file.IsOpen() && isSaved && IsUnusableToOpen(errno)) {
    throw UnusableSavedFile(errno, std::generic_category(), path.string());
  }
  if (!file.IsOpen()) ThrowError(path);

  // The size is only a first guess: a device or a pipe tells none, and a file may grow while it is read.
  struct stat status {};
  if (fstat(file.Number(), &status) != 0) ThrowError(path);
  if (isSaved && !S_ISREG(status.st_mode)) ThrowNotARegularFile(path);
  if (static_cast<uintmax_t>(std::max<off_t>(status.st_size, 0)) > sizeLimit) ThrowTooLarge(path);
  try {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(std::max<off_t>(status.st_size, 0)));
    std::array<char, 16384> block{};
    while (const ssize_t count = read(file.Number(), block.data(), block.size())) {
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) ThrowError(path);
      if (bytes.size() + static_cast<size_t>(count) > sizeLimit) ThrowTooLarge(path);
      bytes.append(block.data(), static_cast<size_t>(count));
    }
    return bytes;
  } catch (const std::bad_alloc&) {
    ThrowError(path, ENOMEM);  // the file is no worse for it
  }
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, size_t sizeLimit) {
  return ReadFrom(path, sizeLimit, false);
}

std::optional<std::string> ReadSavedFile(const std::filesystem::path& path, size_t sizeLimit) {
  return ReadFrom(path, sizeLimit, true);
}

void AppendToSavedFile(const std::filesystem::path& path, std::string_view bytes) {
  // Read and write, to see how the file ends.
  const FileDescriptor file(path, O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
  if (!file.IsOpen()) ThrowError(path);
  struct stat status {};
  if (fstat(file.Number(), &status) != 0) ThrowError(path);
  if (!S_ISREG(status.st_mode)) ThrowNotARegularFile(path);
  // A power cut may have torn the last line: it is ended, so that the lines that follow are whole.
  char last = '\n';
  if (status.st_size > 0 && pread(file.Number(), &last, 1, status.st_size - 1) != 1) ThrowError(path);
  if (last != '\n') WriteAll(file.Number(), path, "\n");
  WriteAll(file.Number(), path, bytes);
  if (fsync(file.Number()) != 0) ThrowError(path);
  std::error_code unknown;
  if (status.st_size == 0) SyncFolder(std::filesystem::absolute(path, unknown).parent_path());  // it may be new
}

bool IsOtherThanRegularFile(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::file_type type = std::filesystem::symlink_status(path, error).type();
  return type != std::filesystem::file_type::regular && type != std::filesystem::file_type::not_found &&
         type != std::filesystem::file_type::none;
}

std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path) {
  const std::optional<std::filesystem::path> aside = FreeAsideName(path);
  std::error_code error;
  if (aside) std::filesystem::rename(path, *aside, error);
  return aside && !error ? aside : std::nullopt;
}

std::optional<std::filesystem::path> KeepCopyAside(const std::filesystem::path& path) {
  const std::optional<std::filesystem::path> aside = FreeAsideName(path, true);
  std::error_code error;
  if (!aside || std::filesystem::exists(*aside, error)) return aside;
  // A second name of the same file: the game only ever replaces its files whole, so it keeps these bytes.
  std::filesystem::create_hard_link(path, *aside, error);
  if (error) error.clear(), std::filesystem::copy_file(path, *aside, error);  // not every file system has links
  return error ? std::nullopt : aside;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         const std::filesystem::path& backup) {
  const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
  const std::filesystem::path temporary = path.string() + ".tmp";
  CreateFolders(folder);

  try {
    ClearTemporary(temporary);
    WriteAndSync(temporary, bytes);
    // The first file is its own backup, and takes that name before its own, so that from then on there are two.
    std::error_code unknown;
    const bool hasBackup =
        std::filesystem::symlink_status(backup, unknown).type() != std::filesystem::file_type::not_found;
    const bool hasFile = std::filesystem::symlink_status(path, unknown).type() == std::filesystem::file_type::regular;
    if (!backup.empty() && (hasFile || !hasBackup)) KeepBackup(hasFile ? path : temporary, backup);
    RenameOver(temporary, path);
  } catch (const std::system_error&) {
    unlink(temporary.c_str());
    throw;
  }
  SyncFolder(folder);
}

void CreateFolders(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::path level = std::filesystem::absolute(folder, error);
  if (error) ThrowError(folder, error.value());
  if (!level.has_filename()) level = level.parent_path();  // "saves/" is "saves"
  std::vector<std::filesystem::path> missing;
  for (; level != level.root_path() && !std::filesystem::exists(std::filesystem::status(level, error));
       level = level.parent_path()) {
    missing.push_back(level);
  }
  for (auto made = missing.rbegin(); made != missing.rend(); ++made) {
    if (mkdir(made->c_str(), 0777) == 0) {
      SyncFolder(made->parent_path());
    } else if (errno != EEXIST) {
      ThrowError(*made);
    }
  }
  if (!std::filesystem::is_directory(std::filesystem::status(folder, error)))
    ThrowError(folder, error ? error.value() : ENOTDIR);
}

}  // namespace engine
