/*
 * Passes snapshots to one thread through a single slot under a mutex. Submit fills the slot and
 * wakes the thread, which empties it, writes with the lock released and leaves an outcome for
 * TakeOutcome. The same condition variable also wakes WaitUntilIdle once the slot is empty and no
 * write is under way.
 */
#include "engine/storage/preference_writer.h"

#include <exception>
#include <utility>

#include "engine/core/tasks.h"

namespace engine {
namespace {

PreferenceWriter::Outcome Write(const std::filesystem::path& folder, const PreferenceSnapshot& snapshot) {
  try {
    return {.LeftOut = SavePreferences(folder, snapshot)};
  } catch (const std::exception& error) {
    return {.Succeeded = false, .Reason = error.what()};
  }
}

}  // namespace

PreferenceWriter::PreferenceWriter(std::filesystem::path folder)
    : _folder(std::move(folder)),
      _thread(StartThread<std::jthread>("preference writer", [this](const std::stop_token& stop) { Work(stop); })) {}

void PreferenceWriter::Submit(PreferenceSnapshot snapshot) {
  const std::lock_guard lock(_mutex);
  _waiting = std::move(snapshot);
  _changed.notify_all();
}

void PreferenceWriter::WaitUntilIdle() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return !_waiting && !_isWriting; });
}

std::optional<PreferenceWriter::Outcome> PreferenceWriter::TakeOutcome() {
  const std::lock_guard lock(_mutex);
  return std::exchange(_outcome, std::nullopt);
}

void PreferenceWriter::Work(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  // Gives the predicate's value even after a stop request, so a snapshot still waiting is written
  // before the loop ends.
  while (_changed.wait(lock, stop, [this] { return _waiting.has_value(); })) {
    const PreferenceSnapshot snapshot = *std::exchange(_waiting, std::nullopt);
    // Set before the lock is released: the slot is empty by now, and WaitUntilIdle would otherwise
    // return in mid-write.
    _isWriting = true;
    lock.unlock();
    Outcome outcome = Write(_folder, snapshot);
    lock.lock();
    _outcome = std::move(outcome);
    _isWriting = false;
    _changed.notify_all();
  }
}

}  // namespace engine
