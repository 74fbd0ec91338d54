// The preference store: integers, floats and strings by key, kept in the save folder as `preferences.json`.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/storage/preference_file.h"

namespace engine {

class PreferenceWriter;
class SaveFolder;

// Main thread only. A key that is absent, or holds a value of another type, reads as the fallback.
class PreferenceStore {
 public:
  // Loads what is in the folder, trying the file and then its backup under the checks.
  explicit PreferenceStore(SaveFolder& folder, PreferenceChecks checks = {});
  ~PreferenceStore();

  bool HasKey(std::string_view key) const;
  // The stored value as it is, or none, for a reader that judges its type itself.
  const PreferenceValue* Find(std::string_view key) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);  // throws unless the value is finite
  void SetString(std::string_view key, std::string_view value);

  // Asks for the store to be saved. The snapshot is taken when the frame ends, once however often it was asked for, so
  // that what one frame changed (a price paid, the thing bought) reaches the disk together or not at all.
  void Flush() { _isFlushRequested = true; }

  // For the engine: hands a requested snapshot to the writer thread, without waiting for the disk.
  void EndFrame();
  // For the engine, between frames: saves now and returns when the write has ended.
  void FlushAndWait();

 private:
  template <class T>
  const T* FindAs(std::string_view key) const;
  void Set(std::string_view key, PreferenceValue value);
  void ReportWrites();

  SaveFolder& _folder;
  PreferenceChecks _checks;  // of each value set before it is written, as of the file that was loaded
  PreferenceValues _values;
  std::set<std::string, std::less<>> _unjudged;      // keys set since the checks last passed them
  mutable std::set<std::string, std::less<>> _used;  // keys read or written in this run
  std::unique_ptr<PreferenceWriter> _writer;
  bool _isWritable = true;  // false while a file of the folder that could not be read would be replaced
  bool _isFlushRequested = false;
  bool _hasUnsavedChanges = false;
  bool _isLeavingOut = false;  // reported once
};

// The store of the running engine. It is also saved when the game quits or goes to the background.
PreferenceStore& Preferences();

// For the folders of the game, as they register their types: the judge of a key that the game reads, whose stored value
// is outside input, and whether the value is the player's progress. The engine's store judges the file that it loads,
// before anything has read from it, so that a file with a value the game can't take is kept aside and its backup tried,
// and so that, where neither is whole, only such values are lost.
void AddPreferenceCheck(std::string key, PreferenceJudge judge, bool isProgress = false);

}  // namespace engine
