/*
 * Claims the save folder with a lock on its directory, writes files into it and reports how saving
 * goes. Write reports its own failures, while other writers to the folder report theirs through
 * the same two methods, so one flag covers them all.
 */
#include "engine/storage/save_folder.h"

#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/storage/file_descriptor.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

struct EngineSaveFolder {
  SaveFolder Folder{App().SaveDir};
};

}  // namespace

SaveFolderInUse::SaveFolderInUse(const std::filesystem::path& path)
    : std::runtime_error(fmt::format("another copy of the game is already using the save folder {}", path.string())) {}

SaveFolder::SaveFolder(std::filesystem::path path) : _path(std::move(path)) {
  try {
    CreateFolders(_path);
  } catch (const std::system_error&) {  // reported by the first write
  }

  // The lock is on the folder itself: it needs no right to write, and a killed game leaves nothing behind.
  _lock = std::make_unique<FileDescriptor>(_path, O_RDONLY | O_DIRECTORY);
  // LOCK_NB makes flock return at once instead of waiting for the other holder. Only EWOULDBLOCK
  // means that there is one; after any other failure, or if the folder did not open, the game goes
  // on without the lock.
  if (_lock->IsOpen() && flock(_lock->Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw SaveFolderInUse(_path);
  }
}

SaveFolder::~SaveFolder() = default;

bool SaveFolder::Write(const std::filesystem::path& name, std::string_view bytes) {
  try {
    WriteFileAtomically(_path / name, bytes);
  } catch (const std::system_error& error) {
    ReportWriteFailure(error.what());
    return false;
  }
  return true;
}

void SaveFolder::ReportWriteFailure(std::string_view reason) {
  // The flag's earlier value decides: three failures and then a reported success log one error and
  // one recovery.
  if (std::exchange(_isFailing, true)) return;
  LogError("Progress cannot be saved ({}). Play goes on, and saving will be tried again.", reason);
}

void SaveFolder::ReportWriteSuccess() {
  if (std::exchange(_isFailing, false)) LogInfo("Progress is being saved again.");
}

SaveFolder& Saves() { return Global<EngineSaveFolder>().Folder; }

}  // namespace engine
