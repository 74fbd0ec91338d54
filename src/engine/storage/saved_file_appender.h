// Appending to a file of the save folder without a frame waiting for the disk.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// Appends on the engine's workers, one append at a time and in the order asked, each synced to the disk (see
// AppendToSavedFile). Whatever is no regular file in the file's place is kept aside first (see KeepAside), and the file
// begun anew.
class SavedFileAppender {
 public:
  explicit SavedFileAppender(std::filesystem::path path);
  SavedFileAppender(const SavedFileAppender&) = delete;
  SavedFileAppender& operator=(const SavedFileAppender&) = delete;
  ~SavedFileAppender();  // waits for what was asked

  const std::filesystem::path& Path() const { return _path; }

  void Append(std::string bytes);
  // Returns once all that was asked has been appended, or has failed to be.
  void WaitUntilIdle();
  // How the latest append went, if one has ended since the last call: the failure, or an empty text.
  std::optional<std::string> TakeOutcome();

 private:
  struct Queue;

  std::filesystem::path _path;
  std::shared_ptr<Queue> _queue;  // shared with the worker that appends
};

}  // namespace engine
