/*
 * Opens the game's screens, ads and hint card and looks at them in three screen shapes and each
 * language for text faults, small buttons and buttons under the banner. A test brings a screen up,
 * lets it run for a moment and hands it to Sweep. Sweep leaves the last shape and the last
 * language in force, so whatever depends on the language has to set it again.
 */
#include <fmt/core.h>

#include "app/game_test.h"
#include "engine/localization/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/queries.h"
#include "engine/ui/rect_transform.h"
#include "monetization/ads/ads_facade.h"
#include "sdk/house_ad_mediation.h"
#include "shell/ui/screens.h"
#include "tutorial/texts.h"

namespace {

using monetization::UAdsFacade;

constexpr float kSmallestTarget = 88;  // design pixels
// Allowance for positions that land between pixels, used for both sizes and overlaps.
constexpr float kRounding = 0.5F;

// In design pixels.
engine::Rect AreaOf(const engine::SceneObject& object) {
  // The corners are taken to screen pixels and divided by the canvas scale, so one minimum size
  // holds for all three shapes.
  const engine::Rect local = engine::RectTransform::Of(object);
  const float scale = engine::Canvas::ScreenScaleFactor();
  return {engine::LocalToScreen(object, local.Min).value() / scale,
          engine::LocalToScreen(object, local.Max).value() / scale};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  // The shared part must exceed the allowance on both axes. If one area ends at 100 and the other
  // starts at 99.8, then 100.3 is not below 100 and they count as apart; a start at 99 counts as
  // overlapping.
  return glm::all(glm::lessThan(glm::max(a.Min, b.Min) + kRounding, glm::min(a.Max, b.Max)));
}

class ScreenSweep : public support::GameTest {
 protected:
  void Sweep(std::string_view moment) {
    for (const engine::Int2 size : {engine::Int2(1280, 720), engine::Int2(1080, 2400), engine::Int2(720, 1280)}) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", moment, size.x, size.y));
      engine::Screen().Resize(size);
      // The new size needs frames to reach the layout before anything is measured.
      Step(2);
      // Targets are measured once for each shape, in whatever language is current, while the texts
      // are checked in all of them.
      ExpectTargetsInReach();
      for (const std::string& language : engine::Localization().Languages()) {
        engine::Localization().SetCurrentLanguage(language);
        EXPECT_THAT(engine::FindTextFaults(), testing::IsEmpty()) << language;
      }
    }
  }

  static void ExpectTargetsInReach() {
    const auto banner = engine::FindVisible("BannerAd");
    for (const engine::TapTarget& tap : engine::ClickableObjects()) {
      const engine::Rect area = AreaOf(*tap.Target);
      EXPECT_GE(std::min(area.Size().x, area.Size().y), kSmallestTarget - kRounding) << tap.Target->Path();

      // The area is scaled back to screen pixels here, because it is compared with the screen's
      // own width. A target as wide as the screen, give or take a pixel, may run beneath the
      // banner.
      const bool isBackdrop = area.Size().x * engine::Canvas::ScreenScaleFactor() >= engine::Screen().Size().x - 1;
      if (!banner || isBackdrop || tap.Target == banner->Target) continue;
      EXPECT_FALSE(Overlap(area, AreaOf(*banner->Target))) << tap.Target->Path() << " is under the banner";
    }
  }
};

TEST_F(ScreenSweep, TheGamesScreensHoldTheirTextsAndKeepTheirButtonsLargeAndClearOfTheBanner) {
  // Some texts are put together when their screen is made, so each language has a launch of its own.
  for (const std::string& language : std::vector(engine::Localization().Languages())) {
    // The list of languages is copied for the loop, since each round launches the game anew.
    Launch();
    ASSERT_TRUE(RunUntil([] { return IsVisible("BannerAd"); }));
    // Each pair is a layer and its number of screens, with ids counted from 0. A screen added to a
    // layer is not swept until its number here goes up.
    for (const auto& [layer, screens] : {std::pair(0, 4), std::pair(1, 5)}) {
      for (int id = 0; id < screens; ++id) {
        // The previous sweep ended in the last language, so the right one is set before the screen
        // is made.
        engine::Localization().SetCurrentLanguage(language);
        World().NewEntity(shell::ShowScreenTag{layer, id});
        RunFor(1);
        Sweep(fmt::format("screen {} of layer {}, opened in {}", id, layer, language));
      }
    }
  }
}

TEST_F(ScreenSweep, SoDoTheScreensRoundAnAd) {
  Play();
  ASSERT_TRUE(RunUntil([] { return UAdsFacade::RewardedAvailable(); }));
  engine::SceneObject& consent = Spawn("template: ads/ConsentDialog");
  consent.SetActive(true);
  RunFor(1);
  Sweep("consent");
  // Hidden again so that its buttons do not count in the sweeps that follow.
  consent.SetActive(false);

  UAdsFacade::ShowInterstitial("break", [] {});
  RunFor(1);
  ASSERT_TRUE(IsVisible("Dial"));
  Sweep("countdown");
  ASSERT_TRUE(RunUntil([] { return IsVisible("CloseAd"); }));
  RunFor(1);
  Click("CloseAd");
  RunFor(1);

  UAdsFacade::ShowMRECAds();
  RunFor(1);
  UAdsFacade::ShowRewarded("prize", [](bool) {});
  RunFor(1);
  Sweep("rectangle and ad");
  RunFor(3);
  Sweep("reward earned");
  // Set while the ad is still open, so that closing it leads to the wait for a reward and its
  // spinner.
  engine::Scenes().FindComponents<sdk::HouseAdMediation>().front()->Faults.RewardIsLost = true;
  Click("CloseAd");
  RunFor(1);
  ASSERT_TRUE(IsVisible("Spinner"));
  Sweep("waiting");
}

// The steps' texts are put on the card as play goes, so no screen holds them all: each is laid on it in turn.
TEST_F(ScreenSweep, EveryHintFitsItsCardInEachShapeAndLanguage) {
  Play();
  engine::SceneObject& instructions = ObjectNamed("Instructions");
  auto& card = instructions.RequireComponent<tutorial::TutorialTextComponent>();
  std::vector<std::string> terms;
  for (const game::TutorialTextNotification& notification : Config<game::GameConfig>().tutorialTextNotifications) {
    terms.push_back(notification.text);
  }
  for (const auto& reminder : instructions.RequireComponent<tutorial::TutorialReminderComponent>().reminders) {
    terms.push_back(reminder.text);
  }
  for (const engine::Int2 size : {engine::Int2(1280, 720), engine::Int2(1080, 2400), engine::Int2(720, 1280)}) {
    engine::Screen().Resize(size);
    for (const bool isFancy : {false, true}) {
      card.Show(isFancy);
      RunFor(1);
      for (const std::string& language : std::vector(engine::Localization().Languages())) {
        engine::Localization().SetCurrentLanguage(language);
        for (const std::string& term : terms) {
          // The term is translated here, after the language change; a text already on the card
          // would not show whether the new language fits.
          card.SetText(engine::Translate(term));
          Step();
          EXPECT_THAT(engine::FindTextFaults(), testing::IsEmpty())
              << term << " in " << language << " at " << size.x << "x" << size.y << (isFancy ? ", rippling" : "");
        }
      }
      card.Hide(true);
    }
  }
}

}  // namespace
