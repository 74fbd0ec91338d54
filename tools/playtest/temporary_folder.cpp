/*
 * Creates the folder under the system's temporary directory.
 */
#include "tools/playtest/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace playtest {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "orvendale-playtest-XXXXXX") {
  // mkdtemp replaces the X's in place, so _path then names the real folder.
  if (!mkdtemp(_path.data())) throw std::system_error(errno, std::generic_category(), _path);
}

TemporaryFolder::~TemporaryFolder() {
  // Takes the error that remove_all would otherwise throw; an exception that leaves a destructor
  // ends the program.
  std::error_code leftBehind;
  std::filesystem::remove_all(_path, leftBehind);
}

}  // namespace playtest
