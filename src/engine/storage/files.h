// Reading and replacing whole files, so that a crash at any moment leaves the old content or the new, never a mix.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// Far larger than any content file; a reader of saves names a limit fit for its own kind of file.
inline constexpr size_t kMaxFileSize = size_t{16} << 20;  // bytes

// The bytes of a file, or nothing if there is no such file. Throws std::system_error if it can't be read or is larger
// than `sizeLimit` (EFBIG), having taken no more memory than that.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, size_t sizeLimit = kMaxFileSize);

// What has the name of a saved file can never be read as one: a link, which is not followed, whatever else is not a
// regular file (a folder, a pipe, a device), or a file larger than it may be. Like damage, it is to be kept aside.
class UnusableSavedFile : public std::system_error {
 public:
  using std::system_error::system_error;
};

// The same for a file of the save folder, which is outside input. Throws UnusableSavedFile, without blocking, for what
// can never be read as a saved file, and std::system_error for a file that can't be read now: one that may not be read,
// or that fails for want of file handles or memory, or with an error of the disk. That is no sign of damage.
std::optional<std::string> ReadSavedFile(const std::filesystem::path& path, size_t sizeLimit);

// Appends lines to a file of the save folder, creating it if need be, on the same terms as ReadSavedFile, and waits for
// the disk. They begin on a line of their own even after a last line that a crash left unended. Throws
// std::system_error.
void AppendToSavedFile(const std::filesystem::path& path, std::string_view bytes);

// Whether something other than a regular file, a link among them, has the name.
bool IsOtherThanRegularFile(const std::filesystem::path& path);

// Moves a saved file that can't be used out of the way, to the first of `.damaged`, `.damaged-2`, `.damaged-3` ... that
// is free, so that no later damage replaces what an earlier one kept. Gives the new path, or nothing if it couldn't.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path);

// Keeps the bytes of a saved file as they are under the first free name of KeepAside, while the file itself stays in
// place. A file kept so before is not kept again. Gives the name it is kept under, or nothing if it couldn't be kept.
std::optional<std::filesystem::path> KeepCopyAside(const std::filesystem::path& path);

// Writes a temporary file, syncs it and renames it over `path`, creating the folder if need be. The file it replaces is
// kept as `backup`, if one is named, and that in one step: the old backup stays until the new one takes its name; the
// first file is its own backup. A
// folder in the place of `path` or of `backup` is kept aside (see KeepAside) rather than stand in the way of every
// save to come. Throws std::system_error, leaving `path` as it was.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         const std::filesystem::path& backup = {});

// Makes a folder and those missing above it, as a save folder is made: each one made is synced into the folder that
// holds it, so that it outlasts a power cut, where the file system allows that. Throws std::system_error.
void CreateFolders(const std::filesystem::path& folder);

}  // namespace engine
