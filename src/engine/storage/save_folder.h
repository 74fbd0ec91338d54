// The folder that holds everything the game saves. One running game owns it at a time.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace engine {

class FileDescriptor;

class SaveFolderInUse : public std::runtime_error {
 public:
  explicit SaveFolderInUse(const std::filesystem::path& path);
};

class SaveFolder {
 public:
  // Creates the folder and locks it until this object or the process ends. Throws SaveFolderInUse. A folder that can't
  // be created or written is accepted: the game is played without saving.
  explicit SaveFolder(std::filesystem::path path);
  ~SaveFolder();

  const std::filesystem::path& Path() const { return _path; }

  // Replaces a file of the folder atomically and waits for the disk. A failure is reported and gives false.
  bool Write(const std::filesystem::path& name, std::string_view bytes);

  // Logs one error for a whole run of failed writes, whichever files they were for.
  void ReportWriteFailure(std::string_view reason);
  void ReportWriteSuccess();

 private:
  std::filesystem::path _path;
  std::unique_ptr<FileDescriptor> _lock;
  bool _isFailing = false;
};

// The save folder of the running engine.
SaveFolder& Saves();

}  // namespace engine
