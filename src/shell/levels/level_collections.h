// Which level an index means. The list is played in order once; past its end it loops, or is drawn or dealt at random.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/enum.h"

namespace shell {

// Cycles of the ids 0 .. amount - 1, each in a new order. The id that was given last survives a restart.
class RandomIDShuffle {
 public:
  static constexpr std::string_view LAST_ID_VALUE_SAVE_KEY = "M_QZ_SHUFFLE_last_id_value_";
  static constexpr std::string_view LAST_VALUE_SAVE_KEY = "M_QZ_SHUFFLE_last_value_";

  int Current = 0;  // the index that was asked for last
  std::vector<int> IDS;

  RandomIDShuffle(std::string saveKey, int amount);

  // The same index again gives the same id. Saves.
  int Get(int id);

  void Shuffle();        // the new order doesn't begin with the id that ended the old one
  bool HasSave() const;  // a negative stored index reads as an absent one
  void Save() const;     // and flushes
  void Load();

 private:
  std::string Key(std::string_view prefix) const { return std::string(prefix) + _saveKey; }
  size_t PlaceOf(int id) const { return static_cast<size_t>(id) % IDS.size(); }

  std::string _saveKey;
};

// What the two collections share: after one pass through a list, shuffled cycles of its tail.
class ShuffledCollection : public engine::Asset {
 public:
  std::optional<RandomIDShuffle> randomIDShuffle;  // made by Init

  void Describe(engine::Fields& fields) override;

 protected:
  void StartShuffle(std::string saveKey, const std::vector<std::string>& levels);
  const std::string& Deal(const std::vector<std::string>& levels, int id);

 private:
  int _shuffleStartId = 0;  // the first position that takes part in the cycles
};

enum class OverfillStrategy { Loop = 0, PureRandom = 1, Shuffled = 2 };
ENGINE_DESCRIBE_ENUM(OverfillStrategy, Loop, PureRandom, Shuffled)

class LevelsCollection final : public ShuffledCollection {
 public:
  static constexpr std::string_view SAVE_KEY = "levels_collection_a";  // of its shuffle
  std::vector<std::string> Levels;                                     // addresses of templates

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;

  void Init();
  const std::string& Get(int id);
  const std::string& GetWithShuffle(int id) { return Deal(Levels, id); }
  const std::string& GetWithRandomOverFill(int id) const;
  const std::string& GetRandom() const;

 private:
  OverfillStrategy _overfillStrategy = OverfillStrategy::Loop;
};

enum class SceneSwitchMode { KeepMainSceneAsActive = 0, SetLevelSceneAsActive = 1 };
ENGINE_DESCRIBE_ENUM(SceneSwitchMode, KeepMainSceneAsActive, SetLevelSceneAsActive)

class AdditiveSceneModeSpawnConfig final : public ShuffledCollection {
 public:
  static constexpr std::string_view SAVE_KEY = "levels_collection_s";  // of its shuffle
  SceneSwitchMode SwitchMode = SceneSwitchMode::KeepMainSceneAsActive;
  std::vector<std::string> SceneNames;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;

  void Init();
  const std::string& GetWithShuffle(int id) { return Deal(SceneNames, id); }
  const std::string& GetCurrentSceneIndex(int currentLevel) { return GetWithShuffle(currentLevel); }

  // "First;Second;". A text without any name changes nothing, and the shuffle is not rebuilt.
  std::string ToConfigString() const;
  void ApplyConfigFromString(std::string_view text);
};

}  // namespace shell
