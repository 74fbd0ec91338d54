/*
 * Plays a level with one small building and two builders on its pad, and checks how boards and
 * bricks are sent, land and finish stages, and how a round is won, paid, saved and restarted. The
 * fixture puts its own hut into the first level and fills the builders' inventories directly; the
 * tests then run frames and look at the building, the wallet and the saved progress. The
 * parameterised tests at the end finish a round in several ways with a pop-up open or just asked
 * for.
 */
#include "game/buildings/building.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "app/game_test.h"
#include "engine/content/check.h"
#include "engine/storage/preferences.h"
#include "engine/ui/queries.h"
#include "frame/static_data.h"
#include "game/buildings/completion.h"
#include "game/buildings/delivery.h"
#include "mechanic/resources/inventory.h"
#include "mechanic/saveload/save_loader.h"
#include "mechanic/transfer/custody.h"
#include "mechanic/transfer/transfer.h"
#include "mechanic/upgrades/store.h"
#include "mechanic/zones/npc_records.h"
#include "mechanic/zones/unlockable.h"
#include "npc/hire/rehire_screen.h"
#include "shell/input/joystick.h"
#include "shell/levels/progression.h"
#include "shell/states/game_state.h"

namespace {

using mechanic::IdleGameSaveLoader;
using shell::ProgressionInfo;
using testing::Contains;
using testing::Not;

// The templates below repeat these ids as plain numbers, so both have to change together.
constexpr int kBoard = 6;
constexpr int kBrick = 7;
constexpr int kReward = 35;

// Stage one takes 2 + 3 boards, stage two 4 boards and a brick.
constexpr std::string_view kHut = R"(
template: buildings/Site
overrides:
  Parts:
    children:
      - name: HutFloor
        components: [ResourceRequirementList: {resourceRequirements: [{resourceTypeId: 6, requiredAmount: 2}]}]
      - name: HutWalls
        components: [ResourceRequirementList: {resourceRequirements: [{resourceTypeId: 6, requiredAmount: 3}]}]
      - name: HutRoof
        components:
          - ResourceRequirementList:
              stageNumber: 2
              resourceRequirements: [{resourceTypeId: 6, requiredAmount: 4}, {resourceTypeId: 7, requiredAmount: 1}]
)";

// Two builders who stand on the pad.
constexpr std::string_view kLevel = R"(
children:
  - {name: Site, components: [ViewElement: {}, BuildingSpawner: {}]}
  - {name: Mason, template: Builder, components: [InventoryComponent: {fixedInventoryId: Mason}]}
  - {name: Joiner, template: Builder, components: [InventoryComponent: {fixedInventoryId: Joiner}]}
)";

// There is no fixedInventoryId here: the level gives each builder its own, which keeps their saved
// loads apart.
constexpr std::string_view kBuilder = R"(
position: [0, 0, -4.9]
components:
  - ViewElement: {}
  - InventoryComponent:
      resourcesConfig: config/ResourcesConfig
      resourceTypeIdsOfWhatInventoryCanStore: [6, 7]
      shouldSaveInventory: true
  - StackResourceStorage: {}
  - ZoneInteractorComponent: {}
  - EmployeeZoneInteractorComponent: {}
  - SphereCollider: {radius: 0.3}
  - ColliderRef: {}
)";

class BuildingTest : public support::GameTest {
 protected:
  void SetUp() override {
    WriteContent("templates/Builder", kBuilder);
    WriteContent("templates/Hut", kHut);
    // Cottage is the building of the first level, so this puts the hut and a known reward there.
    // The next level keeps the game's own building. The doubled braces are fmt's way of writing a
    // single one.
    WriteContent("resources/Data/Buildings/Cottage",
                 fmt::format("{{type: BuildingData, template: Hut, completionReward: {}}}", kReward));
    UseLevel(kLevel);
    Play();
    // Read once the level is up, so that the tests count rewards from whatever the wallet starts
    // with.
    money = Wallet().Amount();
  }

  // With no cost to unlock, the site takes deliveries from the start. A test that wants the real
  // price clears isSiteFree and calls Play again.
  void Configure() override {
    if (!isSiteFree) return;
    for (auto& unlockable : Config<mechanic::UnlockablesConfig>().unlockableParameters) unlockable.unlockCost = 0;
  }

  static game::BuildingComponent& Building() {
    return ObjectNamed("Building").RequireComponent<game::BuildingComponent>();
  }
  static mechanic::InventoryComponent& Load(std::string_view builder) {
    return mechanic::InventoryOf(EntityNamed(builder));
  }
  static void GiveUnitless(std::string_view builder, int resourceTypeId, int amount) {
    mechanic::AddUnitless(EntityNamed(builder), resourceTypeId, amount);
  }
  static bool Shows(std::string_view piece) { return ObjectNamed(piece).IsActive(); }
  static bool IsWon() { return Count<shell::RoundCompletedState>() > 0; }

  // Exactly what the hut needs: 2 + 3 + 4 boards and one brick.
  static void BringEverything() {
    GiveUnitless("Mason", kBoard, 9);
    GiveUnitless("Mason", kBrick, 1);
  }

  // Two frames pass, so that the signal has taken effect before the caller looks at the building.
  void ForceStage() {
    World().NewEntity(game::CompleteCurrentStageSignal{});
    Step(2);
  }

  template <class State>
  void EnterAndAwaitLevel() {
    shell::StateFactory::CreateState<State>(World());
    // No frame has run since the state was created, so this is still the old level's building. Its
    // death shows that the level has been replaced.
    const ecs::Entity old = EntityNamed("Building");
    ASSERT_TRUE(RunUntil([old] { return !old.IsAlive(); }));
    Step(2);
  }

  bool isSiteFree = true;
  int money = 0;
};

TEST_F(BuildingTest, PiecesAppearOneByOneAndTheCountersFollowTheStage) {
  RunFor(0.5);
  // The first stage needs 2 + 3 boards and no brick, so there is a counter out of five and none
  // out of one.
  EXPECT_THAT(engine::VisibleTexts(), Contains("0/5"));
  EXPECT_THAT(engine::VisibleTexts(), Not(Contains("0/1")));

  GiveUnitless("Mason", kBrick, 1);
  // Two of the three boards finish the floor and the third counts towards the walls, which need
  // three and so stay hidden.
  GiveUnitless("Mason", kBoard, 3);
  RunFor(2);
  EXPECT_TRUE(Shows("HutFloor"));
  EXPECT_FALSE(Shows("HutWalls"));
  EXPECT_THAT(engine::VisibleTexts(), Contains("3/5"));
  EXPECT_EQ(Load("Mason").ResourceAmountOfType(kBrick), 1) << "this stage has no use for it";

  // Five boards finish the first stage, and the stage index goes from 0 to 1. The brick that Mason
  // has been holding is now of use and leaves without being given again.
  GiveUnitless("Mason", kBoard, 2);
  RunFor(3);
  EXPECT_TRUE(Shows("HutWalls"));
  EXPECT_EQ(Building().GetCurrentStage(), 1);
  EXPECT_THAT(engine::VisibleTexts(), Contains("0/4"));
  EXPECT_THAT(engine::VisibleTexts(), Not(Contains("0/1"))) << "the brick has come";
  EXPECT_EQ(Count<game::TargetBuilding>(), 0);
}

// Sixteen boards are on offer and nine are needed, so seven must be left. Both builders deliver at
// once, so a count of landed boards alone would let them send too many.
TEST_F(BuildingTest, TwoBuildersNeverSendMoreThanIsLacking) {
  GiveUnitless("Mason", kBoard, 8);
  GiveUnitless("Joiner", kBoard, 8);
  RunFor(4);
  EXPECT_EQ(Building().GetFinishedCollection(kBoard, game::BuildingComponent::kAllStages), 9);
  EXPECT_EQ(Load("Mason").ResourceAmount() + Load("Joiner").ResourceAmount(), 7);
}

TEST_F(BuildingTest, AUnitOnItsWayToTheBuilderIsSentOnlyOnceItHasLanded) {
  Config<mechanic::ResourcesConfig>().resourceFlightTime = 3;
  World().NewEntity(mechanic::SpawnResource{kBoard, ObjectNamed("Site"), {}, EntityNamed("Mason")});
  // After two of the three seconds the board is still in the air. It already counts in Mason's
  // inventory, yet it must not be sent on.
  RunFor(2);
  EXPECT_EQ(Count<game::TargetBuilding>(), 0);
  EXPECT_EQ(Load("Mason").ResourceAmountOfType(kBoard), 1);

  ASSERT_TRUE(
      RunUntil([] { return Building().GetFinishedCollection(kBoard, game::BuildingComponent::kAllStages) == 1; }));
  RunFor(1);
  EXPECT_EQ(Count<mechanic::ResourceUnit>(), 0);  // no second unit was made for it
  EXPECT_TRUE(Load("Mason").IsEmpty());
}

TEST_F(BuildingTest, NothingIsTakenFromOneWhoRestsOrByASiteNotYetPaidFor) {
  EntityNamed("Mason").Get<mechanic::IsRestingTag>();
  BringEverything();
  RunFor(1);
  EXPECT_EQ(Load("Mason").ResourceAmount(), 10);

  // The second half has the site at its real price. The ten units are still Mason's after the new
  // Play, and now it is the unpaid site that must leave them alone.
  isSiteFree = false;
  Play();
  RunFor(1);
  EXPECT_EQ(Load("Mason").ResourceAmount(), 10);
  EXPECT_FALSE(Shows("Staging"));
}

TEST_F(BuildingTest, AUnitInFlightWhenTheGameQuitsCountsAsLanded) {
  GiveUnitless("Mason", kBoard, 5);
  RunFor(2);
  // The first five boards have finished stage 0, so this one belongs to stage 1. The game is
  // launched again while it is still flying.
  GiveUnitless("Mason", kBoard, 1);
  ASSERT_TRUE(RunUntil([] { return Count<game::TargetBuilding>() > 0; }));

  Launch();
  EXPECT_EQ(Building().GetCurrentStage(), 1);
  EXPECT_EQ(Building().GetFinishedCollection(kBoard, 1), 1);
  EXPECT_TRUE(Shows("HutWalls"));
  EXPECT_TRUE(Load("Mason").IsEmpty());
}

TEST_F(BuildingTest, TheRewardAndTheNextLevelReachTheDiskTogetherAndAtOnce) {
  BringEverything();
  GiveUnitless("Joiner", kBrick, 3);
  ASSERT_TRUE(RunUntil([this] {
    const engine::PreferenceStore& store = engine::Preferences();
    // Checked on each poll: the gain must be 0 while the saved level is 0 and 35 once it is 1. Had
    // only one of the two been stored, the sides would differ.
    EXPECT_EQ(store.GetInt("c_wallet_0") - money, kReward * store.GetInt("qz_current_level"));
    return IsWon();
  }));
  // The hut takes one brick at most and Joiner had three, so an empty load shows that the win
  // clears what builders still carry.
  EXPECT_TRUE(Load("Joiner").IsEmpty());
  EXPECT_FALSE(Shows("Staging"));

  // No frame runs and nothing quits: this is what a killed game would leave behind.
  const auto isOnDisk = [this] {
    return testing::Value(support::ReadFile(options.SaveDir / "preferences.json"),
                          testing::ContainsRegex("\"qz_current_level\": ?1"));
  };
  // Real time passes here and not game time, for up to 1000 x 10 ms, or about ten seconds, to let
  // the file appear.
  for (int tries = 0; tries < 1000 && !isOnDisk(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(isOnDisk());
}

TEST_F(BuildingTest, ABuildingThatWasSavedWholeWinsItsRoundOnceAsItLoads) {
  BringEverything();
  // Mason is empty as soon as the last unit has been sent. It hasn't landed, so the round is not
  // won yet, but the save counts it and the next start finds a whole building.
  ASSERT_TRUE(RunUntil([] { return Load("Mason").IsEmpty(); }));
  ASSERT_FALSE(IsWon());

  Restart();
  // Called between the two so that the site is free again before the level starts.
  Configure();
  Start();
  ASSERT_TRUE(RunUntil([] { return ProgressionInfo::CurrentLevel() == 1; }));
  RunFor(1);
  EXPECT_TRUE(IsWon());
  EXPECT_EQ(Wallet().Amount(), money + kReward);

  // Another launch must find the win used up: the same level, the same money and nothing collected
  // for the new building.
  Launch();
  EXPECT_EQ(ProgressionInfo::CurrentLevel(), 1);
  EXPECT_EQ(Wallet().Amount(), money + kReward);
  EXPECT_THAT(Building().ResourcesCollected().items, testing::IsEmpty());
}

TEST_F(BuildingTest, ACompleteBuildingIgnoresForcedStagesAndSavesNothingMore) {
  GiveUnitless("Mason", kBoard, 2);
  RunFor(2);
  // The hut has two stages, so the last two signals reach a building that is already complete, as
  // does the direct update below.
  for (int stage = 0; stage < 4; ++stage) ForceStage();
  Building().UpdateBuilding(true);
  Step(2);

  EXPECT_FALSE(Shows("HutWalls"));
  EXPECT_EQ(Building().GetCurrentStage(), 2);
  EXPECT_EQ(ProgressionInfo::CurrentLevel(), 1);
  EXPECT_EQ(Wallet().Amount(), money + kReward);
  // The current level is already 1, so progress saved by the finished building now could end up
  // with the next one.
  EXPECT_THAT(IdleGameSaveLoader::GetBuildingProgress(1).items, testing::IsEmpty());
}

TEST_F(BuildingTest, TheButtonThatForcesAStagePassesTheContentCheckOnlyIfItIsHidden) {
  constexpr std::string_view kScreen = R"(
template: ui/Screen
children: [{{name: Skip, template: ui/PrimaryButton, components: [CompleteBuildingStageButton: {{button: .}}, {}]}}])";
  // Writes the screen with the given mark beside the button and returns what the content check
  // finds. An empty mark leaves a trailing comma, which a YAML flow list allows.
  const auto faultsWith = [&](std::string_view mark) {
    WriteContent("templates/screens/Play", fmt::format(kScreen, mark));
    Restart();
    return engine::ContentCheck::Run();
  };
  const auto refused = Contains(testing::HasSubstr("must not be shown to players"));
  EXPECT_THAT(faultsWith(""), refused);
  EXPECT_THAT(faultsWith("DisableIfNotDebugBuild: {}"), Not(refused));

  // The screen written last is the marked one. Its button starts out hidden, so the test has to
  // switch it on before it can click it.
  Play();
  EXPECT_FALSE(IsVisible("Skip"));
  ObjectNamed("Skip").SetActive(true);
  RunFor(1);
  Click("Skip");
  Step();
  EXPECT_EQ(Building().GetCurrentStage(), 1);
}

TEST_F(BuildingTest, ARestartKeepsTheProgressAndAWinBringsTheNextBuilding) {
  GiveUnitless("Mason", kBoard, 2);
  RunFor(2);
  EnterAndAwaitLevel<shell::RestartRoundState>();
  EXPECT_EQ(ProgressionInfo::CurrentLevel(), 0);
  // Only the two boards given before the restart can have built the floor, so it has come back
  // from the saved progress.
  EXPECT_TRUE(Shows("HutFloor"));
  EXPECT_EQ(Count<shell::GameState>(), 1);

  ForceStage();
  ForceStage();
  EnterAndAwaitLevel<shell::NextLevelState>();
  EXPECT_EQ(Count<game::BuildingSite>(), 1);
  // The lookup throws when there is no such object, so this says that the old hut is gone.
  EXPECT_THROW(ObjectNamed("HutFloor"), std::exception);

  // The first reward must have been cleared, or it would be paid again with the second.
  for (int stage = 0; stage < Building().StageCount(); ++stage) ForceStage();
  const auto& second = engine::Content().Load<frame::BuildingData>("resources/Data/Buildings/Glasshouse");
  EXPECT_EQ(Wallet().Amount(), money + kReward + second.completionReward);
}

TEST_F(BuildingTest, EveryStageButTheLastAsksForAnInterstitial) {
  constexpr double kAdInterval = 120;  // seconds; more than the show rule asks for
  WriteContent("resources/UAds/MediationSDKProviderFactory", "type: Template");  // ads that end at once
  // Saved before Play, so that the game begins on the second level with the game's own building
  // and not the hut.
  ProgressionInfo::SetCurrentLevel(1);
  ProgressionInfo::Save();
  Play();

  while (!Building().IsBuildingCompleted()) {
    RunFor(kAdInterval);
    // Empties the log, so that the count below sees only what follows the forced stage.
    TakeLog(engine::LogLevel::Info);
    const int stage = Building().GetCurrentStage();
    ForceStage();
    // An assertion and not an expectation: if the stage didn't move on, the loop would never end.
    ASSERT_EQ(Building().GetCurrentStage(), stage + 1);
    RunFor(10);
    // The stage that wins the round must show none, and each one before it exactly one.
    EXPECT_THAT(TakeLog(engine::LogLevel::Info), Contains("Shown inter!").Times(IsWon() ? 0 : 1));
  }
}

TEST_F(BuildingTest, ARoundThatAStateButtonWonIsNotWonAgainByItsBuilding) {
  // The round is won while the hut is still unbuilt. Finishing both stages afterwards must neither
  // move the level on to 2 nor pay the reward twice.
  shell::StateFactory::CreateState<shell::RoundCompletedState>(World());
  Step(2);
  for (int stage = 0; stage < Building().StageCount(); ++stage) ForceStage();
  ASSERT_TRUE(Building().IsBuildingCompleted());
  RunFor(1);
  EXPECT_EQ(ProgressionInfo::CurrentLevel(), 1);
  EXPECT_EQ(Wallet().Amount(), money + kReward);
}

enum class Ending { LastBoardLands, StageButton, WinButton, FailButton, RestartButton };
enum class PopUp { Store, RehireScreen, StoreAskedForAsTheRoundEnds };

struct RoundEnd {
  // Becomes part of the test's name, so it may hold only letters and digits and must differ from
  // the others.
  const char* Name;
  Ending Way;
  PopUp Open;
};

// Flights are slow here, so that a pop-up can open while the last board is on its way.
class RoundEndTest : public BuildingTest, public testing::WithParamInterface<RoundEnd> {
 protected:
  void Configure() override {
    BuildingTest::Configure();
    Config<mechanic::ResourcesConfig>().resourceFlightTime = 3;
  }

  static void Open(PopUp popUp) {
    if (popUp == PopUp::RehireScreen) {
      World().NewEntity(npc::OpenRehireScreenSignal{});
    } else {
      // An entity with the button and a click signal does the work of a tap, so no button has to
      // be on the screen.
      World().NewEntity(mechanic::OpenUpgradeScreenButton{mechanic::ShopType::WoodCutterUpgradeShop},
                        mechanic::ButtonClickSignal{});
    }
  }

  // The stores and the rehire screen: what stands over the game and closes with a tap.
  static bool IsPopUpActive() {
    for (auto [entity, screen] : ecs::Filter<shell::UIScreen>(World())) {
      if (screen.Active && screen.Layer != static_cast<int>(shell::Layers::MainLayer)) return true;
    }
    return false;
  }

  void End(Ending way) {
    switch (way) {
      // Nothing to do: the test has already sent the last unit, and its landing ends the round.
      case Ending::LastBoardLands: break;
      case Ending::StageButton: World().NewEntity(game::CompleteCurrentStageSignal{}); break;
      case Ending::WinButton: shell::StateFactory::CreateState<shell::RoundCompletedState>(World()); break;
      case Ending::FailButton: shell::StateFactory::CreateState<shell::RoundFailedState>(World()); break;
      case Ending::RestartButton: shell::StateFactory::CreateState<shell::RestartRoundState>(World()); break;
    }
  }
};

TEST_P(RoundEndTest, ClosesEveryPopUpAtOnceAndTheNextLevelBeginsWithATap) {
  const RoundEnd& end = GetParam();
  if (end.Way == Ending::LastBoardLands) {
    BringEverything();
    // An empty load with a unit still on its way means that all ten have been sent and the last is
    // in flight. The limit is raised to 30 because each flight takes three seconds.
    ASSERT_TRUE(RunUntil([] { return Load("Mason").IsEmpty() && Count<game::TargetBuilding>() > 0; }, 30));
  }
  // Finishes the first of the two stages, so that the signal sent by End finishes the building.
  if (end.Way == Ending::StageButton) ForceStage();
  if (end.Open != PopUp::StoreAskedForAsTheRoundEnds) {
    Open(end.Open);
    // Long enough for the pop-up to open, and well within the three-second flight, so the round
    // must still be running.
    RunFor(0.6);
    ASSERT_TRUE(IsPopUpActive());
    ASSERT_FALSE(IsWon());
  }

  End(end.Way);
  // No frame runs between the end and this request, so the store is asked for just as the round
  // closes.
  if (end.Open == PopUp::StoreAskedForAsTheRoundEnds) Open(PopUp::Store);
  ASSERT_TRUE(RunUntil([] { return Count<shell::GamePlayState>() == 0; }));
  // A pop-up that was already open must be gone in the very frame in which play stops. One asked
  // for at the end gets two more frames.
  Step(end.Open == PopUp::StoreAskedForAsTheRoundEnds ? 2 : 0);
  EXPECT_FALSE(IsPopUpActive());
  // A second later nothing may have come back or been left half closed: no close button, no
  // open-shop tag, and the joystick enabled.
  RunFor(1);
  EXPECT_FALSE(IsVisible("Close"));
  EXPECT_EQ(Count<mechanic::ShopIsOpenedTag>(), 0);
  EXPECT_TRUE(Config<shell::JoystickConfig>().isEnabled);

  // A win and a failure each wait for their own button. A restart shows neither and has to reach
  // the next level's prompt by itself.
  if (IsWon()) Click("Continue");
  if (Count<shell::RoundFailedState>() > 0) Click("Retry");
  ASSERT_TRUE(RunUntil([] { return Count<shell::NextLevelState>() > 0 && IsVisible("Prompt"); }));
  RunFor(1);
  EXPECT_FALSE(IsPopUpActive());
  Click("TapToStart");
  Step(2);
  EXPECT_EQ(Count<shell::GamePlayState>(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    , RoundEndTest,
    testing::Values(
        RoundEnd{"TheLastBoardLandsUnderAStore", Ending::LastBoardLands, PopUp::Store},
        RoundEnd{"TheLastBoardLandsUnderTheRehireScreen", Ending::LastBoardLands, PopUp::RehireScreen},
        RoundEnd{"TheStageButtonFinishesUnderTheRehireScreen", Ending::StageButton, PopUp::RehireScreen},
        RoundEnd{"AStateButtonWinsUnderAStore", Ending::WinButton, PopUp::Store},
        RoundEnd{"AStoreIsAskedForAsAStateButtonWins", Ending::WinButton, PopUp::StoreAskedForAsTheRoundEnds},
        RoundEnd{"AStateButtonFailsUnderTheRehireScreen", Ending::FailButton, PopUp::RehireScreen},
        RoundEnd{"AStateButtonRestartsUnderAStore", Ending::RestartButton, PopUp::Store},
        RoundEnd{"AStoreIsAskedForAsAStateButtonRestarts", Ending::RestartButton, PopUp::StoreAskedForAsTheRoundEnds}),
    [](const testing::TestParamInfo<RoundEnd>& info) { return std::string(info.param.Name); });

}  // namespace
