/*
 * Checks what the player sees and can press: markers for full storage, the stores of the machines,
 * the money counter, and the screens at the start and end of a round. The tests stock storages or
 * change the wallet, let frames pass so that the views catch up, and then read the visible texts
 * or press buttons. Input is either clicked by name or queued raw, the latter to bring two taps
 * closer together than a click would allow.
 */
#include "app/transform/workshop_test.h"
#include "engine/input/input.h"
#include "engine/ui/queries.h"
#include "game/hud/emission_toggler.h"
#include "game/hud/money_widgets.h"
#include "game/hud/screen_helpers.h"
#include "game/hud/upgrade_buttons.h"
#include "mechanic/saveload/save_loader.h"
#include "mechanic/zones/interactors.h"
#include "shell/levels/progression.h"

namespace {

using namespace game;
using engine::VisibleTexts;
using testing::Contains;
using testing::Not;

class HudTest : public support::WorkshopTest {
 protected:
  static bool IsMarked(std::string_view holder) { return Piece(holder).FindDescendant("FullTag")->IsActive(); }

  template <class State>
  void Enter() {
    // The state takes effect as the world runs, so a second passes before the caller looks at the
    // screen.
    shell::StateFactory::CreateState<State>(World());
    RunFor(1);
  }

  // Presses and releases without letting a frame pass.
  static void QueueTap(engine::Vec2 point) {
    engine::Input().Queue(engine::PointerInput{engine::PointerChange::Pressed, point});
    engine::Input().Queue(engine::PointerInput{engine::PointerChange::Released, point});
  }

  void OpenStoreOf(const std::string& machine) {
    // The bubble shows only with the player near, so the player is placed two units in front of
    // the machine and given time before the click.
    StandAt(Piece(machine + "/Machine").Position() - engine::kForward * 2.0F);
    RunFor(2);
    Click("UpgradeBubble");
    RunFor(1);
  }
};

TEST_F(HudTest, MarkersShowAFullStorageAndAFullPlayerBesideSomethingToTake) {
  Play();
  Stock("WoodCutter/Output", Resource::WoodBoard, kCapacity);
  Stock("Player", Resource::Stone, kCapacity);
  EXPECT_TRUE(IsMarked("WoodCutter/Output"));
  EXPECT_FALSE(IsMarked("WoodCutter/Input"));
  EXPECT_FALSE(IsMarked("Grinder/Money"));

  // The player is full in both places. Its marker shows only at the output, which holds boards to
  // take, and not at the money pile, which is empty.
  for (const auto& [place, isMarked] : {std::pair("WoodCutter/Output", true), std::pair("Grinder/Money", false)}) {
    StandAt(place);
    RunFor(1);
    EXPECT_EQ(IsMarked("Player"), isMarked) << place;
  }

  // A greater capacity means that the same stock no longer fills the output, so the marker goes
  // although nothing was taken.
  Upgrade(UpgradeTypes::WoodCutterCapacity, 1);
  RunFor(1);
  EXPECT_FALSE(IsMarked("WoodCutter/Output"));
}

TEST_F(HudTest, AMachinesBubbleShowsOnlyNearbyAndOpensItsOwnStore) {
  Play();
  EXPECT_FALSE(Piece("Furnace/UpgradeBubble").IsActive());
  OpenStoreOf("Furnace");
  EXPECT_THAT(VisibleTexts(), Contains("Furnace"));

  Wallet().SetAmount(10000);
  Step(2);
  Click("Buy");
  Step(2);
  // The furnace has two upgrades, and the click buys whichever offer it finds first. The sum shows
  // that exactly one level was bought.
  EXPECT_EQ(mechanic::UpgradesData::GetCurrentLevel(50) + mechanic::UpgradesData::GetCurrentLevel(51), 1);
}

TEST_F(HudTest, AHiddenOfferCanStillBeShownInALaterLevel) {
  Play();
  OpenStoreOf("WoodCutter");
  ASSERT_EQ(Count<UpgradeButtonHider>(), 1);
  // Restarting the round replaces the level. The count has to be one again: none would leave the
  // offer without its hider, two would mean that the old one stayed behind.
  Enter<shell::RestartRoundState>();
  RunFor(2);
  EXPECT_EQ(Count<UpgradeButtonHider>(), 1);
}

TEST_F(HudTest, TheMinesOfferHasNoPriceUntilItsTutorialStepIsDone) {
  Play();
  // Set after Play, because each launch overwrites this setting with the fixture's own value.
  Config<GameConfig>().tutorialIsEnabled = true;
  Wallet().SetAmount(10000);
  StandAt("UpgradeTable/StoreZone");
  RunFor(1);
  const auto& button = Piece("TableStore/Mines").GetComponentInChildren<engine::Button>();
  EXPECT_THAT(VisibleTexts(), Contains("???"));
  EXPECT_FALSE(button->IsInteractable());

  mechanic::IdleGameSaveLoader::SetTutorialFlag(static_cast<int>(TutorialConstants::TutorialStepEnum::UnlockFurnace),
                                                true);
  Step();
  EXPECT_THAT(VisibleTexts(), Not(Contains("???")));
  EXPECT_TRUE(button->IsInteractable());
}

TEST_F(HudTest, TheCounterRunsUpToWhatAWatchedAdPays) {
  // Has to be written before Play, which restarts the game and reads the content anew.
  WriteContent("resources/UAds/MediationSDKProviderFactory", "type: Template");  // its ads reward at once
  Play();
  RunFor(1);
  const int reward = ObjectNamed("ExtraMoney").RequireComponent<AddMoneyRewardedButton>().moneyAddedPerClick;
  Click("ExtraMoney");
  ASSERT_TRUE(RunUntil([&] { return Wallet().Amount() == reward; }));
  // The wallet holds the whole reward at once while the counter is still running up to it. Half a
  // second later the full number is shown.
  EXPECT_THAT(VisibleTexts(), Not(Contains(std::to_string(reward))));
  RunFor(0.5);
  EXPECT_THAT(VisibleTexts(), Contains(std::to_string(reward)));
}

TEST_F(HudTest, ATapOrAMovementKeyBeginsPlayOnce) {
  for (const bool byKey : {false, true}) {
    Launch();
    EXPECT_THAT(VisibleTexts(), Contains("Level 1"));
    if (byKey) {
      engine::Input().Queue(engine::KeyInput{engine::Key::W, true});
    } else {
      // Two taps in a row before any frame passes must still create one state, not two.
      QueueTap({100, 600});
      QueueTap({100, 600});
    }
    RunFor(0.5);
    EXPECT_EQ(Count<shell::GamePlayState>(), 1) << byKey;
  }
}

TEST_F(HudTest, ADoubleTapOnContinueLeadsToOneLevel) {
  Play();
  // The second tap falls in the same frame, in the next, or while the change of level is under
  // way.
  for (const int framesBetween : {0, 1, 5}) {
    const int level = shell::ProgressionInfo::CurrentLevel();
    Enter<shell::RoundCompletedState>();
    // The point is looked up before the first tap, since the button may be gone by the second.
    const engine::Vec2 button = engine::FindVisible("Continue").value().Point;
    QueueTap(button);
    Step(framesBetween);
    QueueTap(button);
    RunFor(4);
    EXPECT_EQ(Count<shell::GameState>(), 1) << framesBetween;
    EXPECT_EQ(Count<mechanic::PlayerInteractorTag>(), 1) << framesBetween;
    // Levels are stored from 0 and shown from 1. From level 0 a single advance leads to level 1,
    // shown as Level 2, while a double one would show Level 3.
    EXPECT_THAT(VisibleTexts(), Contains("Level " + std::to_string(level + 2)));
    Enter<shell::GamePlayState>();
  }
}

// The machines' counters, emptied by the win, would stand out over the stars.
TEST_F(HudTest, TheWinScreenShowsNoCounterOverTheWorld) {
  Play();
  engine::Screen().Resize({1080, 2400});
  Stock("WoodCutter/Output", Resource::WoodBoard, kCapacity);
  StandAt("WoodCutter/Output");
  RunFor(1);
  // Makes sure that the counter, recognised by its slash, was visible before the win. Without
  // this, its absence afterwards would prove nothing.
  ASSERT_THAT(VisibleTexts(), Contains("/"));
  Enter<shell::RoundCompletedState>();
  RunFor(3);
  EXPECT_THAT(VisibleTexts(), Not(Contains("/")));
  EXPECT_THAT(VisibleTexts(), Not(Contains(std::to_string(kCapacity))));
}

TEST_F(HudTest, AScreenBindsItsElementsOffersItsPivotAndFitsAPictureToTheOrientation) {
  WriteContent("templates/screens/Fail", R"(
template: ui/Screen
canvas: {}
components:
  - UISubElementsIniter: {viewElements: [Sparks]}
  - ScreenPivotSetterComponent: {canvas: .}
children:
  - name: Sparks
    template: effects/Confetti
    components: [ViewElement: {}, ParticleEmissionTogglerComponent: {particle: .}]
  - name: Backdrop
    image: {}
    components:
      - ScreenRatioBasedSprite: {targetImage: ., landscapeSprite: {color: "#ff0000"}, portraitSprite: {color: "#0000ff"}})");
  Play();
  Enter<shell::RoundFailedState>();
  EXPECT_EQ((Count<ScreenPivotSetter, shell::UIScreen>()), 1);

  // The element is reached through its entity, which shows that the screen has bound it to the
  // world.
  ParticleEmissionTogglerComponent& sparks = *EntityNamed("Sparks").Get<ParticleEmissionToggler>().View;
  EXPECT_FALSE(sparks.particle->IsEmitting());
  sparks.ToggleEmission(true);
  EXPECT_TRUE(sparks.particle->IsEmitting());

  const auto& backdrop = Piece("Fail/Backdrop").RequireComponent<engine::Image>();
  // The upright picture is blue and the wide one red, so the blue channel alone tells which of
  // them is shown: 1 before the resize, 0 after it.
  EXPECT_EQ(backdrop.GetColor().B, 1);
  engine::Screen().Resize({1280, 720});
  Step();
  EXPECT_EQ(backdrop.GetColor().B, 0);
}

}  // namespace
