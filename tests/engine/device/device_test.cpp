/*
 * Feeds hand-made SDL events through an InputTranslator into the engine's input and checks what
 * the game would then see. Each event is followed by one Step, so a test reads the state of the
 * frame in which the event arrived. The haptics and the data path are checked on their own,
 * without the translator.
 */
#include "engine/device/device.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/device/haptics.h"
#include "engine/device/input_translator.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using namespace support;
using namespace testing;

class DeviceTest : public EngineTest {
 protected:
  // On a screen with two pixels to the unit.
  void Send(const SDL_Event& event) {
    _translator.Translate(event, {.Units = {100, 200}, .Pixels = {200, 400}}, Input());
    Step();
  }

  void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    Send({.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y}});
  }

 private:
  // Kept for the whole test, because what a finger event means depends on which fingers came
  // before it.
  InputTranslator _translator;
};

TEST_F(DeviceTest, TheMouseIsPlacedInPixelsFromTheBottomLeftOfAHighDpiScreen) {
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}});
  EXPECT_FALSE(Input().PrimaryButton().Held);
  // The event is in units from the top left: x is 25 * 2 = 50 pixels, and y is (200 - 50) * 2 =
  // 300 pixels from the bottom.
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 25, .y = 50}});
  EXPECT_TRUE(Input().PrimaryButton().Held);
  EXPECT_EQ(Input().PointerPosition(), Vec2(50, 300));
}

TEST_F(DeviceTest, OnlyTheFirstFingerDrivesThePointer) {
  // Finger positions are fractions of the screen, measured from the top: 0.5 * 200 = 100 and (1 -
  // 0.25) * 400 = 300.
  Finger(SDL_FINGERDOWN, 1, 0.5F, 0.25F);
  Finger(SDL_FINGERDOWN, 2, 0.1F, 0.1F);
  Finger(SDL_FINGERUP, 2, 0.1F, 0.1F);
  EXPECT_TRUE(Input().PrimaryButton().Held);
  EXPECT_EQ(Input().PointerPosition(), Vec2(100, 300));

  Finger(SDL_FINGERUP, 1, 0.5F, 0.25F);
  EXPECT_FALSE(Input().PrimaryButton().Held);
  Finger(SDL_FINGERDOWN, 3, 0.5F, 0.5F);
  EXPECT_TRUE(Input().PrimaryButton().Held);
}

TEST_F(DeviceTest, LosingTheFocusLetsGoOfEverythingWithoutAClick) {
  Send({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = SDL_SCANCODE_A}}});
  Finger(SDL_FINGERDOWN, 1, 0.5F, 0.25F);
  ASSERT_TRUE(Input().IsHeld(Key::A));

  Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  EXPECT_FALSE(Input().IsHeld(Key::A));
  // The pointer ends as Canceled where it was last seen, not as Released, so nothing can take it
  // for a click.
  EXPECT_THAT(Input().PointerInputs(), ElementsAre(FieldsAre(PointerChange::Canceled, Vec2(100, 300), _)));
  Finger(SDL_FINGERDOWN, 2, 0.5F, 0.5F);
  EXPECT_TRUE(Input().PrimaryButton().Held) << "the first finger's release will never come";
}

TEST_F(DeviceTest, EveryPresetButNoneReachesTheMotorAndOnlyTheLatestAreRemembered) {
  int pulses = 0;
  const Subscription motor = Haptics().Pulsed.Subscribe([&](HapticPulse pulse) { pulses += pulse.Strength > 0; });
  for (int i = 0; i < 1000; ++i) Haptics().Play(HapticPreset::LightImpact);
  Haptics().Play(HapticPreset::Success);
  Haptics().Play(HapticPreset::None);
  Haptics().Vibrate();

  // A thousand light impacts, one Success and one Vibrate. Success is still the latest in the
  // history afterwards, so neither None nor a plain Vibrate is entered there.
  EXPECT_EQ(pulses, 1002);
  EXPECT_THAT(Haptics().Played(), SizeIs(HapticDevice::kHistoryLength));
  EXPECT_EQ(Haptics().Played().back(), HapticPreset::Success);
}

TEST(DefaultDataPathTest, FollowsAnAbsoluteDataHomeAndElseTheHomeFolder) {
  setenv("HOME", "/home/player", 1);
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(DefaultDataPath(), "/data/orvendale");
  setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(DefaultDataPath(), "/home/player/.local/share/orvendale");
}

}  // namespace
