// Reading and replacing whole files, so that a crash at any moment leaves the old content or the new, never a mix.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The bytes of a file, or nothing if there is no such file. Throws std::system_error if it can't be read or is far
// larger than any save or content.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Writes a temporary file, syncs it and renames it over `path`, creating the folder if need be. The file it replaces is
// kept as `backup`, if one is named. Throws std::system_error, leaving `path` as it was.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         const std::filesystem::path& backup = {});

}  // namespace engine
