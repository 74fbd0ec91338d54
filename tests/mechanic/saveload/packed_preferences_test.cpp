#include "mechanic/saveload/packed_preferences.h"

#include "engine/storage/preferences.h"
#include "support/engine_test.h"

namespace {

using engine::Preferences;
using mechanic::PackedPreferences;
using testing::ElementsAre;
using testing::IsEmpty;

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

}  // namespace
