/*
 * Keeps the preferences in memory and saves them by snapshots. Setters only mark the store as
 * changed; a requested flush is carried out by EndFrame, which judges the new values and hands
 * copies to the writer thread. The result comes back through ReportWrites at a later frame's end,
 * or within FlushAndWait. The engine's own store is a global that saves at the end of frames, on
 * suspension and on destruction.
 */
#include "engine/storage/preferences.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/storage/preference_writer.h"
#include "engine/storage/save_folder.h"

namespace engine {
namespace {

struct RegisteredChecks {
  PreferenceChecks Checks;
};

// Globals end after the scenes, so the last save includes what objects store as they are destroyed.
struct EnginePreferences {
  PreferenceStore Store{Saves(), Global<RegisteredChecks>().Checks};
  // Declared after the store, so that both subscriptions are destroyed before the store that their
  // callbacks use.
  Subscription Stepping = Phases().EndOfFrame.Subscribe([this] { Store.EndFrame(); });
  Subscription Suspending = App().Suspending.Subscribe([this] { Store.FlushAndWait(); });

  ~EnginePreferences() { Store.FlushAndWait(); }
};

}  // namespace

// The writer's thread starts before the load, but sleeps until the first Submit, so it writes
// nothing while the files are read.
PreferenceStore::PreferenceStore(SaveFolder& folder, PreferenceChecks checks)
    : _folder(folder), _checks(std::move(checks)), _writer(std::make_unique<PreferenceWriter>(folder.Path())) {
  LoadedPreferences loaded = LoadPreferences(folder.Path(), _checks);
  _values = std::move(loaded.Values);
  _isWritable = loaded.IsWritable;
}

// Defaulted here because the unique_ptr needs the complete PreferenceWriter to delete it.
PreferenceStore::~PreferenceStore() = default;

const PreferenceValue* PreferenceStore::Find(std::string_view key) const {
  // Asking counts as use even if the key is absent, which is why a const method changes _used. The
  // lookup comes first so that a repeated read builds no string.
  if (!_used.contains(key)) _used.emplace(key);
  const auto entry = _values.find(key);
  return entry == _values.end() ? nullptr : &entry->second;
}

template <class T>
const T* PreferenceStore::FindAs(std::string_view key) const {
  const PreferenceValue* value = Find(key);
  // No conversion takes place: a stored int 5 asked for as a float gives null, and GetFloat then
  // returns its fallback.
  return value != nullptr ? std::get_if<T>(value) : nullptr;
}

bool PreferenceStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  const auto* value = FindAs<int>(key);
  return value != nullptr ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  const auto* value = FindAs<float>(key);
  return value != nullptr ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = FindAs<std::string>(key);
  return value != nullptr ? *value : std::string(fallback);
}

void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }

void PreferenceStore::SetFloat(std::string_view key, float value) {
  Require(std::isfinite(value), "the preference `{}` can't be {}", key, value);
  Set(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
  if (!_used.contains(key)) _used.emplace(key);
  const auto entry = _values.find(key);
  // Storing an equal value leaves the store unchanged, so a flush has nothing to write. Variants
  // also compare their types: int 1 over float 1.0 is a change.
  if (entry != _values.end() && entry->second == value) return;
  _values.insert_or_assign(std::string(key), std::move(value));
  if (!_unjudged.contains(key)) _unjudged.emplace(key);
  _hasUnsavedChanges = true;
}

void PreferenceStore::EndFrame() {
  ReportWrites();
  if (!_isWritable) return;
  // The request is cleared even when nothing has changed, so it can't set off a write in a later
  // frame.
  if (!std::exchange(_isFlushRequested, false) || !_hasUnsavedChanges) return;
  // A store that the game would refuse to read is not written, lest it replace a good one. What was loaded passed the
  // checks then, so only what has been set since is judged.
  for (const std::string& key : _unjudged) {
    const auto check = _checks.find(key);
    if (check == _checks.end()) continue;
    try {
      // Each unjudged key has an entry, since Set stores the value before it notes the key and no
      // method removes one.
      check->second.Judge(_values.find(key)->second);
    } catch (const std::runtime_error& error) {
      // The unjudged keys and the unsaved mark stay as they are, so the next requested flush
      // judges the values again and can succeed once the refused one has been replaced.
      return _folder.ReportWriteFailure(fmt::format("the value of `{}` could not be read back: {}", key, error.what()));
    }
  }
  _unjudged.clear();
  _hasUnsavedChanges = false;
  _writer->Submit({_values, _used});
}

void PreferenceStore::FlushAndWait() {
  _writer->WaitUntilIdle();  // if the write under way fails, this flush must know to try again
  Flush();
  EndFrame();
  _writer->WaitUntilIdle();
  ReportWrites();
}

void PreferenceStore::ReportWrites() {
  const auto outcome = _writer->TakeOutcome();
  if (!outcome) return;
  if (outcome->LeftOut > 0 && !std::exchange(_isLeavingOut, true)) {
    LogWarning("{} saved values that nothing reads are left out of the store, lest it grow too large to be read.",
               outcome->LeftOut);
  }
  if (outcome->Succeeded) return _folder.ReportWriteSuccess();
  // The failed snapshot's changes are still only in memory. Marking them unsaved lets the next
  // requested flush write them; without it EndFrame would find nothing to do.
  _hasUnsavedChanges = true;
  _folder.ReportWriteFailure(outcome->Reason);
}

PreferenceStore& Preferences() { return Global<EnginePreferences>().Store; }

void AddPreferenceCheck(std::string key, PreferenceJudge judge, bool isProgress) {
  // The engine's store copies the checks and judges its file as it is built, so a check added
  // later would have no effect on it.
  Require(FindGlobal<EnginePreferences>() == nullptr, "a check of the preference store comes too late");
  const bool isNew =
      Global<RegisteredChecks>().Checks.emplace(key, PreferenceCheck{std::move(judge), isProgress}).second;
  Require(isNew, "the preference `{}` has a check already", key);
}

}  // namespace engine
