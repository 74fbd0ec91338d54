/*
 * Covers pausing, vibration and language choice as a player meets them. Pausing shows in the time
 * scale and the audio flag, vibration in the list of presets played, and language in the
 * localization's current one. Signals take effect in the step that Send makes.
 */
#include "engine/core/clock.h"
#include "engine/storage/preferences.h"
#include "shell/services/haptics.h"
#include "shell/services/language.h"
#include "shell/services/pause.h"
#include "shell/shell_test.h"
#include "shell/ui/screens.h"

namespace shell {
namespace {

using engine::HapticPreset;
using testing::ElementsAre;

class Pause : public support::ShellTest {
 protected:
  void SetUp() override {
    Restart();
    Run("{type: UserInputSystems}, {type: GamePauserProvider}");
  }

  static bool IsStopped() { return engine::Time().Scale() == 0; }
};

TEST_F(Pause, ATapResumesOnlyAfterTheCooldownOfTheLatestPause) {
  for (int pause = 0; pause < 2; ++pause) {
    Send(PauseGameSignal{.IsAdPlaying = true});
    RunFor(0.5);
  }
  // This is 1 s after the first pause but only 0.5 s after the second, so the cooldown has started
  // again. At 0.8 s it is over. It runs on while the time scale is 0.
  Tap();
  EXPECT_TRUE(IsStopped() && engine::App().AudioPaused);
  RunFor(0.3);
  Tap();
  EXPECT_FALSE(IsStopped() || engine::App().AudioPaused);
}

TEST_F(Pause, ComingBackFromTheBackgroundResumesUnlessSomethingElseStoppedTheGame) {
  const auto isStoppedOnReturn = [&] {
    engine::App().SetPaused(true);
    EXPECT_TRUE(IsStopped());
    engine::App().SetPaused(false);
    Step();
    return IsStopped();
  };
  EXPECT_FALSE(isStoppedOnReturn());

  // A scale that was already 0 on leaving must not be set back on return.
  engine::Time().SetScale(0);  // as an ad does
  EXPECT_TRUE(isStoppedOnReturn());

  GamePauserProvider::PauseGame({}, {}, true);
  EXPECT_TRUE(isStoppedOnReturn());
}

using Vibration = support::ShellTest;

TEST_F(Vibration, APresetPlaysOnceInAFrameAndNotAtAllOnceTheSwitchIsOff) {
  RunWithScreens("{template: ui/Screen, children: [{name: Switch, template: ui/VibrationButton}]}",
                 "template: ui/Screen", "", "{type: VibroServiceProvider},");
  // All three exist before the next step, so they share a frame and the repeated SoftImpact is
  // dropped.
  for (const auto preset : {HapticPreset::SoftImpact, HapticPreset::Success, HapticPreset::SoftImpact}) {
    World().NewEntity(VibroSignal{preset});
  }
  Send(ShowScreenTag{});
  // Hits the switch and turns vibration off before the Failure preset is sent.
  Tap({360, 640});
  Send(VibroSignal{HapticPreset::Failure});
  EXPECT_THAT(engine::Haptics().Played(), ElementsAre(HapticPreset::SoftImpact, HapticPreset::Success));
  EXPECT_TRUE(Named("OffIcon")->IsActive());

  Restart();
  // Constructing the settings loads the stored switch into the static flag.
  const VibroSettings settings;
  EXPECT_FALSE(VibroSettings::VibroEnabled());
  EXPECT_EQ(engine::Preferences().GetInt("vibro_enabled", 1), 0);
}

using Language = support::ShellTest;

TEST_F(Language, ACodeOrANameSelectsItAndAnythingElseLeavesIt) {
  ChangeLanguageServiceInitializer initializer;
  initializer.config = engine::Content().Create<LocalizationConfig>();
  // Each row starts from the language the last one left. Case and outer spaces do not matter; an
  // unknown code is passed over silently, while a blank one logs the error below.
  for (const auto& [configured, current] : {std::pair(" Es ", "Spanish"), std::pair("RUSSIAN", "Russian"),
                                            std::pair("fr", "Russian"), std::pair(" ", "Russian")}) {
    initializer.config->languageInEditorPlayMode = configured;
    initializer.InitService();
    EXPECT_EQ(engine::Localization().CurrentLanguage(), current);
  }
  EXPECT_THAT(TakeErrors(), ElementsAre("Language string can not be empty."));
}

}  // namespace
}  // namespace shell
