/*
 * Checks how money is spent on zones and upgrades, and what a save keeps of it. The yard is
 * already running when a test begins, and PlayInYard starts the game again, so what holds after it
 * has come through the stored values. The tests of damaged saves quit the game first, lay their
 * own files in the save directory, and restart on them. Errors that the game reports are taken
 * with TakeErrors and are part of what is expected.
 */
#include "app/mechanic/yard_test.h"
#include "engine/storage/preferences.h"
#include "engine/ui/queries.h"
#include "engine/ui/text.h"
#include "mechanic/saveload/packed_preferences.h"
#include "mechanic/saveload/save_loader.h"
#include "mechanic/transfer/flight.h"
#include "mechanic/transfer/transfer.h"
#include "mechanic/upgrades/store.h"
#include "mechanic/upgrades/upgrade_button.h"
#include "shell/levels/progression.h"

namespace {

using namespace mechanic;
using engine::Preferences;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

const std::string kPrefix = "arcade_idle_mechanic:";

class PurchasesTest : public support::YardTest {
 protected:
  void SetUp() override {
    // The store gets a single row, for upgrade 0, so that the buttons named in the tests are
    // unambiguous. It is written before the base class starts the yard, which loads it.
    WriteContent("templates/screens/TableStore", R"(
template: screens/Store
overrides:
  Panel: {children: [{template: screens/UpgradeRow, components: [UpgradeButtonComponent: {upgradeId: 0}]}]})");
    YardTest::SetUp();
  }

  void OpenStore() {
    Send("Walker", "Table");
    RunFor(1);
  }

  void Buy() {
    Click("Buy");
    RunFor(0.2);
  }

  static int Level() { return UpgradesData::GetCurrentLevel(0); }
  static bool IsJoystickOn() { return Config<shell::JoystickConfig>().isEnabled; }
  // Reads what the gate's view shows as left to pay, out of a price of 20.
  static int StillOwed() { return ObjectNamed("Gate").RequireComponent<UnlockProgressComponent>().GetRemainingCost(); }
};

TEST_F(PurchasesTest, AZoneIsPaidForOnlyAtAStandstillAndKeepsWhatWasPaidOverARestart) {
  Wallet().SetAmount(15);
  // The walker slides by 0.01 a frame and ends less than 0.6 from the gate's middle, so it is the
  // movement and not the distance that holds the payment back.
  for (int frame = 0; frame < 60; ++frame) {
    ObjectNamed("Walker").SetPosition(ObjectNamed("Gate").Position() +
                                      engine::kRight * (0.01F * static_cast<float>(frame)));
    Step();
  }
  EXPECT_EQ(Wallet().Amount(), 15);
  RunFor(2);
  // Now that the walker stands still, all 15 go into the price of 20.
  EXPECT_EQ(StillOwed(), 5);

  PlayInYard();
  EXPECT_EQ(StillOwed(), 5);
  EXPECT_FALSE(ObjectNamed("Reward").IsActive());
  Wallet().SetAmount(50);
  Send("Walker", "Gate");
  ASSERT_TRUE(RunUntil([] { return Count<UnlockedSignal>() == 1; }));
  RunFor(2);
  // Just the 5 still owed are taken from the 50, not the full price again.
  EXPECT_EQ(Wallet().Amount(), 45);

  PlayInYard();
  EXPECT_TRUE(ObjectNamed("Reward").IsActive());
  // A zone that was paid off in an earlier run comes back open, with nothing left on it to be
  // paid.
  EXPECT_FALSE(EntityNamed("Gate").Has<UnlockProgress>());
}

// A wallet that holds less than a note pays what it holds. A quit while notes fly to the zone loses none of them.
TEST_F(PurchasesTest, APaymentNeverTakesMoreThanTheWalletHoldsAndIsKeptWhileInTheAir) {
  Wallet().SetAmount(3);
  Send("Walker", "Gate");
  ASSERT_TRUE(RunUntil([] { return Wallet().Amount() == 0; }));
  RunFor(2);
  // The wallet held 3, less than a note of 5, and all of it counts: 20 - 3 = 17.
  EXPECT_EQ(StillOwed(), 17);
  EXPECT_EQ(Wallet().Amount(), 0);

  Wallet().SetAmount(10);
  // Restarts at the moment when a note has left the wallet and not yet reached the zone.
  ASSERT_TRUE(RunUntil([] { return Count<FlyingToDestination>() > 0; }));
  PlayInYard();
  // The 3 from before and these 10 have to be in the wallet or in the zone. If one note was on its
  // way and the other unspent, the wallet has 5 and the zone is owed 12: 5 + 20 - 12 = 13.
  EXPECT_EQ(Wallet().Amount() + 20 - StillOwed(), 13);
}

// Two payments asked in one pass from a wallet that holds one note: the second finds it empty and brings nothing.
TEST_F(PurchasesTest, APaymentThatFindsTheWalletEmptiedInItsPassMakesNoMoney) {
  Wallet().SetAmount(kNote);
  const ResourceTransferData payment{EntityNamed("Walker"), EntityNamed("Till"), kMoney};
  // Both signals exist before the next step, so one pass handles them together and the second
  // meets the wallet as the first has left it.
  World().NewEntity(TransferResourceSignal{payment});
  World().NewEntity(TransferResourceSignal{payment});
  RunFor(2);
  EXPECT_EQ(Wallet().Amount(), 0);
  EXPECT_EQ(Held("Till", kMoney), kNote);
  // The second payment must not leave behind even a unit that is worth nothing.
  EXPECT_EQ(Count<ResourceUnit>(), 1);
}

TEST_F(PurchasesTest, AnAdPaysForALevelOnlyAfterOneThatMoneyPaidFor) {
  OpenStore();
  EXPECT_FALSE(IsVisible("Buy/Face/AdIcon"));
  // The wallet is empty and no ad is on offer yet, so the press has no effect.
  Buy();
  EXPECT_EQ(Level(), 0);

  Wallet().SetAmount(15);
  Step(2);
  Buy();
  // The first level costs 10 of the 15. Having been paid for with money, it makes the next one
  // available for an ad.
  EXPECT_EQ(Level(), 1);
  EXPECT_EQ(Wallet().Amount(), 5);
  EXPECT_TRUE(IsVisible("Buy/Face/AdIcon"));

  Buy();
  // The ad has to run for a while before it can be closed, and the level is granted after that.
  RunFor(4);
  Click("CloseAd");
  RunFor(1);
  EXPECT_EQ(Level(), 2);
  // The ad paid, so the wallet keeps its 5, and the next level is for money again.
  EXPECT_EQ(Wallet().Amount(), 5);
  EXPECT_FALSE(IsVisible("Buy/Face/AdIcon"));

  PlayInYard();
  // The level and the way it was paid for both survive the restart: level 2 gives the walker its
  // capacity of 10.
  EXPECT_EQ(InventoryOf(EntityNamed("Walker")).GetMaxCapacityWithUpgrades(), 10);
  EXPECT_TRUE(UpgradesData::IsLastPurchasedWithRewardedAd(0));
}

TEST_F(PurchasesTest, APurchaseBeyondTheWalletOrTheLastLevelIsDropped) {
  Wallet().SetAmount(25);
  // All the signals are handled in one step. The first buys level 1 for 10 and leaves 15. The
  // repeated one and the one for level 2 then change nothing.
  for (const int level : {1, 1, 2}) World().NewEntity(MakeUpgradeSignal{0, level, false});
  // The last level is 3, so a fourth is dropped even though an ad would pay for it.
  World().NewEntity(MakeUpgradeSignal{0, 4, true});
  Step();
  EXPECT_EQ(Level(), 1);
  EXPECT_EQ(Wallet().Amount(), 15);
}

TEST_F(PurchasesTest, TheStoreTakesTheJoystickUntilItIsClosedOrLeft) {
  OpenStore();
  EXPECT_FALSE(IsJoystickOn());
  Click("Close");
  RunFor(1);
  EXPECT_TRUE(IsJoystickOn());
  EXPECT_FALSE(IsVisible("Buy"));

  // After the button has closed the store, the walker still stands in its zone. It has to go
  // elsewhere and come back for the store to open again.
  Send("Walker", "In");
  RunFor(0.2);
  OpenStore();
  EXPECT_TRUE(IsVisible("Buy"));
  // This time the store is left open, and walking away alone has to close it and give the joystick
  // back.
  Send("Walker", "In");
  RunFor(1);
  EXPECT_TRUE(IsJoystickOn());
  EXPECT_FALSE(IsVisible("Buy"));
}

using SaveTest = support::YardTest;

TEST_F(SaveTest, TheNineKeysKeepTheirStoredForm) {
  // Each value differs from its default, so that a key which was not written, or was written to
  // the wrong place, shows up. Changing any of the expected texts below means that saves already
  // on players' devices no longer read the same.
  IdleGameSaveLoader::SetRemainingCost(0, 5);
  UpgradesData::SetCurrentLevel(0, 2, World());
  UpgradesData::SetLastPurchasedWithRewardedAd(0, true, World());
  IdleGameSaveLoader::SetHiredCarrierFlag(10, true);
  IdleGameSaveLoader::OccupyInventoryIdByPrefix("client", 4);
  IdleGameSaveLoader::SetBuildingProgress(3, {{{7, 1}, {6, 2}}});
  shell::ProgressionInfo::SetCurrentLevel(3);  // the building of a level is saved once that level is reached
  shell::ProgressionInfo::Save();
  IdleGameSaveLoader::SetTutorialFlag(0, true);
  IdleGameSaveLoader::SetTutorialFlag(2, true);
  Give(EntityNamed("In"), kStone, 2);
  Give(EntityNamed("In"), kWood, 1);

  // The colon at the end of some names is part of the key. Under
  // upgrades_last_purchased_with_money, true stands for a level that an ad paid for, as the call
  // above sets it.
  const std::pair<const char*, const char*> stored[] = {
      {"unlockables_remaining_costs", "AQUAAAD/////"},
      {"current_upgrade_levels", R"({"items":[{"key":0,"value":2}]})"},
      {"upgrades_last_purchased_with_money", R"({"items":[{"key":0,"value":true}]})"},
      {"hired_carrier", R"({"items":[{"key":10,"value":true}]})"},
      {"occupied_inventory_ids:",
       R"({"items":[{"inventoryIdKey":"arcade_idle_mechanic:inventory_id:client","maxOccupiedId":4}]})"},
      {"inventories:",
       R"({"items":[{"inventoryId":"walker","inventoryResourcesIds":[],"resourceCountersInInventory":[]},)"
       R"({"inventoryId":"in","inventoryResourcesIds":[2,1],"resourceCountersInInventory":[2,1]}]})"},
      {"building_progress_collection:",
       R"({"items":[{"buildingNumber":3,"collectedResourceIndices":[7,6],"collectedResourceCounters":[1,2]}]})"},
      {"tutorial_flags_key", "AgMAAAAF"}};
  // The ninth key is a number. The default of -1 tells a missing key from a stored 0.
  EXPECT_EQ(Preferences().GetInt(kPrefix + "is_first_launch", -1), 0);
  for (const auto& [key, text] : stored) EXPECT_EQ(Preferences().GetString(kPrefix + key), text) << key;

  PlayInYard();
  EXPECT_EQ(Held("In", kStone), 2);
  // Held is the count in the inventory and Stacked the units that lie there, and both have to be
  // restored.
  EXPECT_EQ(Stacked("In", kStone), 2);
  // The highest occupied id was 4, so the next free one is 5.
  EXPECT_EQ(IdleGameSaveLoader::GetFreeInventoryIdByPrefix("client"), 5);
}

TEST_F(SaveTest, ACounterShowsWhatWasLoadedEvenWithoutAStack) {
  UseLevel(R"(
children:
  - name: Tally
    template: zones/Zone
    components:
      - InventoryComponent: {fixedInventoryId: tally, shouldSaveInventory: true}
      - InventoryResourceCounterComponent: {attachedInventory: ., currentCountText: Count}
    children: [{name: Counter, template: zones/Counter}])");
  // Stored while the first yard still runs. Play then starts the new level, which has to load the
  // three units.
  IdleGameSaveLoader::SetInventory("tally", {{{kWood, 3}}});
  IdleGameSaveLoader::Save(false);
  Play();
  EXPECT_EQ(ObjectNamed("Tally").FindDescendant("Count")->RequireComponent<engine::Text>().GetText(), "3");
  // This zone has no stack, so no units are made, and the counter can't get its number from them.
  EXPECT_EQ(Count<ResourceUnit>(), 0);
}

TEST_F(SaveTest, StoredValuesThatMakeNoSenseAreTamed) {
  // Three kinds of nonsense: a negative cost, levels beyond both ends of the range, and an
  // inventory with a negative count, an unknown resource, enormous counts and one count too few
  // for its four ids.
  PackedPreferences::SetIntArray(kPrefix + "unlockables_remaining_costs", {-7});
  Preferences().SetString(kPrefix + "current_upgrade_levels",
                          R"({"items":[{"key":0,"value":99},{"key":1,"value":-3}]})");
  Preferences().SetString(kPrefix + "inventories:", R"({"items":[{"inventoryId":"in",)"
                                                    R"("inventoryResourcesIds":[2,77,1,0],)"
                                                    R"("resourceCountersInInventory":[-4,2147483647,2147483647]}]})");
  PlayInYard();

  EXPECT_EQ(IdleGameSaveLoader::GetRemainingCost(0), -1);
  // The level 99 is brought down to 3, the last one, and -3 is brought up to 0.
  EXPECT_EQ(UpgradesData::GetCurrentLevel(0), 3);
  EXPECT_EQ(UpgradesData::GetCurrentLevel(1), 0);
  EXPECT_EQ(Held("In", kStone), 0);
  // The stored count of 2147483647 yields 1000 units, so a save can't fill the world without
  // bound.
  EXPECT_EQ(Count<ResourceUnit>(), 1000);
  IdleGameSaveLoader::SetRemainingCost(3, 10);
  // Writing index 3 stretches the list. The entries skipped on the way read as -1, like a cost
  // that was never stored.
  EXPECT_EQ(IdleGameSaveLoader::GetRemainingCost(2), -1);
}

// A record that is short enough for the store, but would take many times the game's memory to read.
std::string TooManyValues() {
  std::string zeros = "0";
  // With the first zero this makes 70,001 values in about 140,000 characters of text.
  for (int value = 0; value < 70'000; ++value) zeros += ",0";
  return R"({"items":[{"buildingNumber":0,"collectedResourceIndices":[)" + zeros + "]}]}";
}

// A save as the game writes it, with nothing in it yet.
engine::PreferenceValues EmptySave() {
  engine::PreferenceValues save{{"c_wallet_0", 0},
                                {kPrefix + "is_first_launch", 0},
                                {kPrefix + "unlockables_remaining_costs", "AQ=="},
                                {kPrefix + "tutorial_flags_key", "AgAAAAA="}};
  // An empty record is still an object with an items list, not an empty text.
  for (const char* record : {"current_upgrade_levels", "upgrades_last_purchased_with_money", "hired_carrier",
                             "occupied_inventory_ids:", "inventories:", "building_progress_collection:"}) {
    save[kPrefix + record] = R"({"items":[]})";
  }
  return save;
}

// One value that can't be read spoils its file: the file is kept aside, and the backup, checked alike, is played.
TEST_F(SaveTest, ASaveThatCannotBeReadIsKeptAsideAndTheBackupIsPlayed) {
  const std::pair<const char*, std::string> damages[] = {{"unlockables_remaining_costs", "AQ=A"},
                                                         {"tutorial_flags_key", "Av////8=" /* -1 flags */},
                                                         {"inventories:", "{broken"},
                                                         {"hired_carrier", std::string(100, '[')},
                                                         {"building_progress_collection:", TooManyValues()}};
  engine::PreferenceValues save = EmptySave();
  save[kPrefix + "current_upgrade_levels"] = R"({"items":[{"key":0,"value":2}]})";
  for (const auto& [key, damage] : damages) {
    SCOPED_TRACE(key);
    // The game is stopped before its directory is cleared, since it could still write to it.
    Quit();
    // Removes what the last round kept aside as well. Otherwise the next damaged file would get a
    // numbered name and the check for the plain one would not hold.
    std::filesystem::remove_all(options.SaveDir);
    engine::PreferenceValues damaged = save;
    damaged[kPrefix + key] = damage;
    // Saving twice turns the first, good file into the backup and makes the damaged one the
    // current file.
    engine::SavePreferences(options.SaveDir, {save});
    engine::SavePreferences(options.SaveDir, {damaged});
    Restart();

    PlayInYard();
    EXPECT_EQ(UpgradesData::GetCurrentLevel(0), 2);
    EXPECT_FALSE(engine::App().ExitStatus());
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(errors, Contains("Save file is corrupted"));
    EXPECT_THAT(errors, Contains(HasSubstr("kept aside as preferences.json.damaged")));
    const auto kept = engine::ParsePreferences(support::ReadFile(options.SaveDir / "preferences.json.damaged"));
    // The file kept aside still holds the damaged value exactly as it was laid.
    EXPECT_EQ(std::get<std::string>(kept.at(kPrefix + key)), damage);
  }

  // The game refuses to write such a value, and keeps the good file and backup that it has.
  Preferences().SetString(kPrefix + "inventories:", "{broken");
  // Waits until the attempt to write is over, so that its error is there to be taken and the files
  // no longer change.
  Preferences().FlushAndWait();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Progress cannot be saved")));
  EXPECT_EQ(
      std::get<std::string>(engine::ParsePreferences(support::ReadFile(options.SaveDir / "preferences.json.backup"))
                                .at(kPrefix + "inventories:")),
      R"({"items":[]})");
  Quit();
  save[kPrefix + "inventories:"] = "{broken";
  engine::SavePreferences(options.SaveDir, {save});
  // Copies the damaged file over the backup as well, so that no good copy is left to fall back on.
  std::filesystem::copy_file(options.SaveDir / "preferences.json", options.SaveDir / "preferences.json.backup",
                             std::filesystem::copy_options::overwrite_existing);
  // The exact text is kept for comparison, since both files have to be set aside unchanged.
  const std::string laid = support::ReadFile(options.SaveDir / "preferences.json");
  Restart();
  PlayInYard();
  EXPECT_TRUE(IdleGameSaveLoader::IsLoaded());
  EXPECT_EQ(UpgradesData::GetCurrentLevel(0), 2) << "with no whole copy, all that can be read of the file is played";
  EXPECT_THAT(TakeErrors(), AllOf(Contains(HasSubstr("kept as it is as preferences.json.backup.damaged")),
                                  Contains(HasSubstr("The saved value of `arcade_idle_mechanic:inventories:`"))));
  // The last round of the loop left its own preferences.json.damaged in the directory, so this one
  // gets the next free name instead of overwriting it.
  EXPECT_EQ(support::ReadFile(options.SaveDir / "preferences.json.damaged-2"), laid);
  EXPECT_EQ(support::ReadFile(options.SaveDir / "preferences.json.backup.damaged"), laid);
}

// What the game reads without a word is no damage: a save that lacks keys, or whose records lack members or hold some
// that no record has, is played as it stands and stays where it is.
TEST_F(SaveTest, ASaveThatReadsWithDefaultsIsPlayedAsItStands) {
  // Several keys are absent, one upgrade has no value, and one record has a member that the game
  // doesn't know.
  engine::PreferenceValues save{{"c_wallet_0", 12345},
                                {kPrefix + "is_first_launch", 0},
                                {kPrefix + "current_upgrade_levels", R"({"items":[{"key":0,"value":2},{"key":1}]})"},
                                {kPrefix + "hired_carrier", R"({"items":[],"carriers":[1]})"},
                                {kPrefix + "tutorial_flags_key", "AhQAAAAA" /* twenty flags, no bytes */}};
  Quit();
  engine::SavePreferences(options.SaveDir, {save});
  // Without a backup, the values checked below can come only from the file laid here.
  std::filesystem::remove(options.SaveDir / "preferences.json.backup");
  Restart();
  PlayInYard();
  EXPECT_EQ(UpgradesData::GetCurrentLevel(0), 2);
  // The record names upgrade 1 without a value, which reads as level 0.
  EXPECT_EQ(UpgradesData::GetCurrentLevel(1), 0);
  EXPECT_EQ(Wallet().Amount(), 12345);
  EXPECT_THAT(IdleGameSaveLoader::TutorialFlags(), SizeIs(20));
  // No error and no file set aside: defaults are filled in silently, and the save is not treated
  // as damaged.
  EXPECT_THAT(TakeErrors(), IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(options.SaveDir / "preferences.json.damaged"));
}

}  // namespace
