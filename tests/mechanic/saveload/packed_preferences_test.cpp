#include "mechanic/saveload/packed_preferences.h"

#include <fmt/format.h>

#include <iterator>

#include "engine/storage/preferences.h"
#include "mechanic/saveload/save_loader.h"
#include "mechanic/saveload/save_records.h"
#include "support/engine_test.h"

namespace {

using engine::Preferences;
using mechanic::PackedPreferences;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using PackedPreferencesTest = support::EngineTest;

TEST_F(PackedPreferencesTest, ArraysKeepTheirStoredForm) {
  const std::pair<std::vector<int>, const char*> ints[] = {{{}, "AQ=="}, {{5, -1}, "AQUAAAD/////"}};
  for (const auto& [values, text] : ints) {
    PackedPreferences::SetIntArray("a", values);
    EXPECT_EQ(Preferences().GetString("a"), text);
    EXPECT_EQ(PackedPreferences::GetIntArray("a", -1, 4), values);
  }

  std::vector<bool> tenth(10);
  tenth.back() = true;
  const std::pair<std::vector<bool>, const char*> bools[] = {
      {{}, "AgAAAAA="}, {{true, false, true}, "AgMAAAAF"}, {tenth, "AgoAAAAAAg=="}};
  for (const auto& [values, text] : bools) {
    PackedPreferences::SetBoolArray("b", values);
    EXPECT_EQ(Preferences().GetString("b"), text);
    EXPECT_EQ(PackedPreferences::GetBoolArray("b"), values);
  }
  EXPECT_THAT(PackedPreferences::GetIntArray("absent", -1, 2), ElementsAre(-1, -1));
}

TEST_F(PackedPreferencesTest, AWrongLayoutIsLoggedAndReadsAsEmpty) {
  for (const char* text : {"", "AgMAAAAF", "AgAAAAA="}) {
    Preferences().SetString("k", text);
    EXPECT_THAT(PackedPreferences::GetIntArray("k", -1, 4), IsEmpty());
  }
  for (const char* text : {"AQ==", "AQUAAAD/////"}) {
    Preferences().SetString("k", text);
    EXPECT_THAT(PackedPreferences::GetBoolArray("k"), IsEmpty());
  }
  const char* corrupt = "Corrupt preference file for k";
  EXPECT_THAT(TakeErrors(),
              ElementsAre(corrupt, corrupt, "k is not a Int32 array", corrupt, "k is not a boolean array"));
}

TEST_F(PackedPreferencesTest, BadTextAndImpossibleCountsThrowButMissingBitsAreFalse) {
  for (const char* text : {"A", "A===", "AQ=A", "no base64!!!", "Av////8=" /* -1 */, "AkFCDwA=" /* 1,000,001 */}) {
    Preferences().SetString("k", text);
    EXPECT_THROW(PackedPreferences::GetBoolArray("k"), std::runtime_error) << text;
  }
  Preferences().SetString("k", "AhQAAAD/");  // twenty flags, one byte
  const std::vector<bool> flags = PackedPreferences::GetBoolArray("k");
  EXPECT_EQ(flags.size(), 20);
  EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 8);
}

// The store's check reads each value with the code of the load, and refuses what the load would fail on, log as corrupt
// or read as its default for its type, but takes whatever the load reads without a word.
TEST_F(PackedPreferencesTest, TheCheckRefusesWhatTheLoadWouldLoseAndTakesWhatItReads) {
  const std::pair<const char*, engine::PreferenceValue> sound[] = {
      {"is_first_launch", 0},
      {"unlockables_remaining_costs", "AQUAAAD/////"},
      {"unlockables_remaining_costs", "AQ=="},
      {"tutorial_flags_key", "AgoAAAAAAg=="},
      {"tutorial_flags_key", "AhQAAAAA"},      // fewer flag bytes than its count
      {"tutorial_flags_key", "AgEAAAABAA=="},  // more bytes than its count needs
      {"current_upgrade_levels", R"({"items":[{"key":0,"value":2}]})"},
      {"current_upgrade_levels", R"({ "items": [{"value": 2, "key": 0}] })"},  // written otherwise
      {"current_upgrade_levels", ""},                                          // an empty record, read as none
      {"current_upgrade_levels", R"({"items":[{"key":0}]})"},                  // a member missing, read as 0
      {"current_upgrade_levels", R"({"itens":[],"items":[]})"},                // a member that no record has
      {"hired_carrier", "{}"}};
  // Each with what the load would log of it: before the state is loaded, what is judged is the file about to be loaded.
  const char* corrupted = "Save file is corrupted";
  const std::string prefix(mechanic::SavePaths::MODULE_KEY_PREFIX);
  const std::string costsCorrupt = "Corrupt preference file for " + prefix + "unlockables_remaining_costs";
  const std::string flagsCorrupt = "Corrupt preference file for " + prefix + "tutorial_flags_key";
  const std::tuple<const char*, engine::PreferenceValue, std::string> damaged[] = {
      {"unlockables_remaining_costs", "AQ=A", corrupted},             // not Base64
      {"unlockables_remaining_costs", "", costsCorrupt},              // no bytes at all
      {"unlockables_remaining_costs", "AQUAAAD///8=", costsCorrupt},  // a length that is no whole number of ints
      {"unlockables_remaining_costs", "AgAAAAA=",                     // the wrong type byte
       prefix + "unlockables_remaining_costs is not a Int32 array"},
      {"unlockables_remaining_costs", 5, costsCorrupt},  // a number where the text belongs
      {"tutorial_flags_key", "AgQAAA==", flagsCorrupt},  // shorter than its header
      {"tutorial_flags_key", "AQoAAAAAAg==", prefix + "tutorial_flags_key is not a boolean array"},  // the wrong type
      {"tutorial_flags_key", "Av////8=", corrupted},                                                 // a negative count
      {"tutorial_flags_key", 1.5F, flagsCorrupt},  // a number where the text belongs
      {"is_first_launch", "0", ""},                // a text where the number belongs
      {"current_upgrade_levels", 3, ""},           // a number where the record belongs
      {"current_upgrade_levels", R"({"items":[{"key":0,"value":"2"}]})", corrupted},  // a member of the wrong type
      {"hired_carrier", "{broken", corrupted}};
  const auto name = [](const char* key, const engine::PreferenceValue& value) {
    return fmt::format("{} = {}", key, std::visit([](const auto& held) { return fmt::format("{}", held); }, value));
  };
  for (const auto& [key, value] : sound) {
    EXPECT_NO_THROW(mechanic::IdleGameSaveLoader::Check(prefix + key, value)) << name(key, value);
  }
  EXPECT_THAT(TakeErrors(), IsEmpty());
  for (const auto& [key, value, logged] : damaged) {
    EXPECT_THROW(mechanic::IdleGameSaveLoader::Check(prefix + key, value), std::runtime_error) << name(key, value);
    const std::vector<std::string> expected = logged.empty() ? std::vector<std::string>{} : std::vector{logged};
    EXPECT_EQ(TakeErrors(), expected) << name(key, value);
  }
  EXPECT_THAT(mechanic::IdleGameSaveLoader::SavedKeys(), SizeIs(9));
}

}  // namespace
