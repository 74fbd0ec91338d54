// The thread that puts snapshots of the preference store on disk, so that no frame waits for a write.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/storage/preference_file.h"

namespace engine {

class PreferenceWriter {
 public:
  struct Outcome {
    bool Succeeded = true;
    std::string Reason;  // of a failure
    size_t LeftOut = 0;  // spare keys that the file does not hold
  };

  explicit PreferenceWriter(std::filesystem::path folder);

  // Replaces a snapshot that is still waiting: only the newest is worth writing.
  void Submit(PreferenceSnapshot snapshot);
  void WaitUntilIdle();
  // How the latest write ended, if one has ended since the last call.
  std::optional<Outcome> TakeOutcome();

 private:
  void Work(const std::stop_token& stop);

  std::filesystem::path _folder;
  std::mutex _mutex;
  std::condition_variable_any _changed;
  std::optional<PreferenceSnapshot> _waiting;
  std::optional<Outcome> _outcome;
  bool _isWriting = false;
  std::jthread _thread;  // last, so that it writes what is waiting and ends before the rest is destroyed
};

}  // namespace engine
