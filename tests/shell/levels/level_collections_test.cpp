/*
 * Checks which level a LevelsCollection gives for an index, above all past the end of its list.
 * Indices inside the list follow its order; later ones loop, are drawn at random or come from a
 * shuffle whose last index and value are kept in preferences. The last test covers the text form
 * of scene names.
 */
#include "shell/levels/level_collections.h"

#include <set>

#include "engine/storage/preferences.h"
#include "shell/shell_test.h"

namespace shell {
namespace {

// Both keys end in the id that the shuffle is constructed with.
constexpr std::string_view kIndexKey = "M_QZ_SHUFFLE_last_id_value_levels_collection_a";
constexpr std::string_view kValueKey = "M_QZ_SHUFFLE_last_value_levels_collection_a";

class LevelOrder : public support::ShellTest {
 protected:
  // Starts the game anew, with other random numbers.
  LevelsCollection& Levels(std::string_view fields) {
    WriteContent("config/LevelsCollection", fmt::format("{{Levels: [a, b, c, d, e], {}}}", fields));
    // With a new seed each time, a level that stays the same over a restart must have come from
    // storage.
    ++options.Seed;
    Restart();
    auto& levels = engine::Content().Load<LevelsCollection>("config/LevelsCollection");
    levels.Init();
    return levels;
  }

  // Level names are single letters, so the order of play reads as one string.
  static std::string Play(LevelsCollection& levels, int from, int count) {
    std::string order;
    for (int index = from; index < from + count; ++index) order += levels.Get(index);
    return order;
  }
};

TEST_F(LevelOrder, PastTheEndItLoopsOrDrawsAnew) {
  EXPECT_EQ(Play(Levels("overfillStrategy: Loop"), 0, 7), "abcdeab");

  auto& levels = Levels("overfillStrategy: PureRandom");
  EXPECT_EQ(Play(levels, 0, 5), "abcde");
  std::set<std::string> drawn;
  // A given level is missed by all 100 draws with a chance of 0.8^100, so five distinct ones are
  // as good as certain.
  for (int draw = 0; draw < 100; ++draw) drawn.insert(levels.Get(5));
  EXPECT_EQ(drawn.size(), 5);
}

TEST_F(LevelOrder, ShuffledCyclesCoverTheTailOnceEachAndNeverRepeatAcrossTheirSeam) {
  auto& levels = Levels("overfillStrategy: Shuffled, shuffleStartId: 2");
  EXPECT_EQ(Play(levels, 0, 5), "abcde");
  // The shuffle is not touched, and nothing stored, until the list has run out.
  EXPECT_FALSE(engine::Preferences().HasKey(kIndexKey));
  char last = 0;
  // From start id 2 a cycle has three levels, so the cycles begin at 5, 8, 11 and so on. The
  // initial 0 in last equals no level name.
  for (int first = 5; first < 95; first += 3) {
    const std::string cycle = Play(levels, first, 3);
    EXPECT_THAT(cycle, testing::UnorderedElementsAre('c', 'd', 'e'));
    EXPECT_NE(cycle.front(), last);
    last = cycle.back();
  }
  // A start id equal to the level count leaves no tail, and the whole list is shuffled instead.
  EXPECT_THAT(Play(Levels("overfillStrategy: Shuffled, shuffleStartId: 5"), 5, 5),
              testing::UnorderedElementsAre('a', 'b', 'c', 'd', 'e'));
}

TEST_F(LevelOrder, TheShuffledLevelSurvivesARestart) {
  for (int index = 5; index < 16; ++index) {
    const std::string level = Levels("overfillStrategy: Shuffled").Get(index);
    auto& levels = Levels("overfillStrategy: Shuffled");
    EXPECT_EQ(engine::Preferences().GetInt(kIndexKey), index);
    // The stored value is the position in the list: "c" is 2.
    EXPECT_EQ(engine::Preferences().GetInt(kValueKey), level.front() - 'a');
    EXPECT_EQ(levels.Get(index), level);
  }
}

TEST_F(LevelOrder, AStoredShuffleThatFitsNoLevelIsIgnored) {
  // In turn: a negative index, a value below the list, and a value just past its last position, 4.
  for (const auto& [index, value] : {std::pair(-7, 1), std::pair(7, -1), std::pair(7, 5)}) {
    engine::Preferences().SetInt(kIndexKey, index);
    engine::Preferences().SetInt(kValueKey, value);
    const RandomIDShuffle shuffle("levels_collection_a", 5);
    EXPECT_EQ(shuffle.Current, 0);
    EXPECT_THAT(shuffle.IDS, testing::UnorderedElementsAre(0, 1, 2, 3, 4));
  }
}

TEST_F(LevelOrder, SceneNamesGoToAndFromText) {
  AdditiveSceneModeSpawnConfig config;
  config.ApplyConfigFromString(" North ;; South");
  // Text without a name in it leaves the earlier names in place.
  config.ApplyConfigFromString(" ; ");
  EXPECT_EQ(config.ToConfigString(), "North;South;");
}

}  // namespace
}  // namespace shell
