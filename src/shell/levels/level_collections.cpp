/*
 * Turns a level index that can grow without end into an entry of a fixed list. Indexes inside the
 * list give its entries in order; past the end a LevelsCollection loops, draws or deals from a
 * shuffle, while the additive scene config always deals. Init has to run first, because Deal
 * throws past the end when the shuffle hasn't been made. The shuffle stores the last index it was
 * asked for together with its id, so that pair outlives a restart.
 */
#include "shell/levels/level_collections.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <numeric>
#include <sstream>
#include <utility>

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/content/library.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/storage/preferences.h"

namespace shell {
namespace {

// Round and round the list.
const std::string& LevelAt(const std::vector<std::string>& levels, int position) {
  // Without this check an empty list would make the modulo below divide by zero. With 3 levels,
  // position 7 gives 7 % 3 = 1, the second level.
  engine::Require(!levels.empty(), "A level collection needs at least one level");
  return levels[static_cast<size_t>(position) % levels.size()];
}

void ExpectFiles(engine::ContentCheck& check, const engine::Asset& collection, const std::vector<std::string>& levels,
                 std::string_view folder) {
  check.Expect(!levels.empty(), collection, "there must be at least one level");
  for (const std::string& level : levels) {
    const std::string file = fmt::format("{}/{}", folder, level);
    check.Expect(engine::Content().Exists(file), collection, fmt::format("there is no {}", file));
  }
}

}  // namespace

RandomIDShuffle::RandomIDShuffle(std::string saveKey, int amount) : _saveKey(std::move(saveKey)) {
  engine::Require(amount > 0, "The shuffle {} needs at least one id", _saveKey);
  IDS.resize(amount);
  std::iota(IDS.begin(), IDS.end(), 0);
  if (HasSave()) {
    Load();
  } else {
    Shuffle();
  }
}

int RandomIDShuffle::Get(int id) {
  // A new cycle begins when the index reaches a multiple of the amount. With 3 ids, index 3 has
  // place 0 and shuffles; asking for 3 again finds it in Current and keeps the order.
  if (id != Current && PlaceOf(id) == 0) Shuffle();
  Current = id;
  Save();
  return IDS[PlaceOf(Current)];
}

void RandomIDShuffle::Shuffle() {
  const int last = IDS.back();
  for (int& id : IDS) std::swap(id, IDS[engine::Rng().Range(0, static_cast<int>(IDS.size()))]);
  if (IDS.front() == last) std::swap(IDS.front(), IDS.back());
}

bool RandomIDShuffle::HasSave() const {
  const auto& preferences = engine::Preferences();
  return preferences.GetInt(Key(LAST_ID_VALUE_SAVE_KEY), -1) >= 0 && preferences.HasKey(Key(LAST_VALUE_SAVE_KEY));
}

void RandomIDShuffle::Save() const {
  auto& preferences = engine::Preferences();
  preferences.SetInt(Key(LAST_ID_VALUE_SAVE_KEY), Current);
  preferences.SetInt(Key(LAST_VALUE_SAVE_KEY), IDS[PlaceOf(Current)]);
  preferences.Flush();
}

// Only the current level is kept; the rest of its cycle is drawn anew.
void RandomIDShuffle::Load() {
  const int lastId = engine::Preferences().GetInt(Key(LAST_ID_VALUE_SAVE_KEY));
  const int lastValue = engine::Preferences().GetInt(Key(LAST_VALUE_SAVE_KEY));
  Shuffle();
  const auto found = std::find(IDS.begin(), IDS.end(), lastValue);
  // The saved id can be missing if the list has become shorter; the fresh order then stands and
  // Current stays 0.
  if (found == IDS.end() || lastId < 0) return;
  // With 4 ids, a saved index of 6 and a saved id of 1, the 1 moves to place 6 % 4 = 2, where
  // Get(6) finds it.
  std::swap(*found, IDS[PlaceOf(lastId)]);
  Current = lastId;
}

void ShuffledCollection::Describe(engine::Fields& fields) { fields("shuffleStartId", _shuffleStartId); }

void ShuffledCollection::StartShuffle(std::string saveKey, const std::vector<std::string>& levels) {
  const int count = static_cast<int>(levels.size());
  // A start outside the list becomes 0, so a list with levels leaves at least one id to shuffle.
  // An empty list leaves 0 ids, which the shuffle's constructor refuses.
  if (_shuffleStartId < 0 || _shuffleStartId >= count) _shuffleStartId = 0;
  randomIDShuffle.emplace(std::move(saveKey), count - _shuffleStartId);
}

const std::string& ShuffledCollection::Deal(const std::vector<std::string>& levels, int id) {
  if (id < std::ssize(levels)) return LevelAt(levels, id);
  // With 5 levels and a start of 2 the shuffle has 3 ids. Index 5 asks it for 5 - 2 = 3, which has
  // place 0 and opens a new cycle; an id of 1 then means position 3.
  return LevelAt(levels, _shuffleStartId + randomIDShuffle.value().Get(id - _shuffleStartId));
}

void LevelsCollection::Describe(engine::Fields& fields) {
  ShuffledCollection::Describe(fields);
  fields("overfillStrategy", _overfillStrategy);
  fields("Levels", Levels);
}

void LevelsCollection::Validate(engine::ContentCheck& check) const { ExpectFiles(check, *this, Levels, "templates"); }

void LevelsCollection::Init() { StartShuffle(std::string(SAVE_KEY), Levels); }

const std::string& LevelsCollection::Get(int id) {
  if (_overfillStrategy == OverfillStrategy::PureRandom) return GetWithRandomOverFill(id);
  if (_overfillStrategy == OverfillStrategy::Shuffled) return GetWithShuffle(id);
  return LevelAt(Levels, id);
}

const std::string& LevelsCollection::GetWithRandomOverFill(int id) const {
  // Past the end each call draws afresh, so the same index can give different levels.
  return id < std::ssize(Levels) ? LevelAt(Levels, id) : GetRandom();
}

const std::string& LevelsCollection::GetRandom() const {
  return LevelAt(Levels, engine::Rng().Range(0, static_cast<int>(Levels.size())));
}

void AdditiveSceneModeSpawnConfig::Describe(engine::Fields& fields) {
  ShuffledCollection::Describe(fields);
  fields("SwitchMode", SwitchMode);
  fields("SceneNames", SceneNames);
}

void AdditiveSceneModeSpawnConfig::Validate(engine::ContentCheck& check) const {
  ExpectFiles(check, *this, SceneNames, "scenes");
}

void AdditiveSceneModeSpawnConfig::Init() { StartShuffle(std::string(SAVE_KEY), SceneNames); }

std::string AdditiveSceneModeSpawnConfig::ToConfigString() const {
  std::string text;
  for (const std::string& name : SceneNames) text += name + ';';
  return text;
}

void AdditiveSceneModeSpawnConfig::ApplyConfigFromString(std::string_view text) {
  std::vector<std::string> names;
  std::istringstream pieces{std::string(text)};
  // "A; B;;" gives A and B: pieces are trimmed and empty ones dropped.
  for (std::string piece; std::getline(pieces, piece, ';');) {
    if (const auto name = engine::Trim(piece); !name.empty()) names.emplace_back(name);
  }
  if (!names.empty()) SceneNames = std::move(names);
}

}  // namespace shell
