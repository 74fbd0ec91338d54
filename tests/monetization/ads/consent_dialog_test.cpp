/*
 * Checks that the start-up routine from InitService keeps running until the dialog is accepted or
 * the game calls GDPRNotNeeded, and that only an accepted dialog is remembered after a restart.
 */
#include "monetization/ads/consent_dialog.h"

#include "../monetization_test.h"
#include "engine/storage/preferences.h"

namespace monetization {
namespace {

class Consent : public support::MonetizationTest {
 protected:
  // Runs the dialog's routine as the start-up does, on a component of its own.
  engine::RoutineHandle StartUp(std::string_view fields = "") {
    // The doubled braces are escapes for fmt, so the fields land inside the component's own
    // braces, and an empty string leaves the template's defaults in force.
    dialog = Spawn(fmt::format("{{template: ads/ConsentDialog, components: [ConsentDialog: {{{}}}]}}", fields))
                 .RequireComponent<ConsentDialog>();
    auto& startup = engine::SceneObject::Create("Startup").AddComponent<engine::Component>();
    return engine::StartRoutine(startup, dialog->InitService());
  }

  engine::Ref<ConsentDialog> dialog;
};

TEST_F(Consent, AFirstStartWaitsForAcceptAndASecondDoesNot) {
  const engine::RoutineHandle first = StartUp();
  RunFor(5);
  EXPECT_TRUE(first.IsRunning());
  Click("Accept");
  EXPECT_FALSE(first.IsRunning());
  EXPECT_FALSE(IsVisible("Accept"));
  EXPECT_EQ(engine::Preferences().GetInt("qz_uads_gdpr_shown"), 1);

  Restart();
  EXPECT_FALSE(StartUp().IsRunning());
  EXPECT_FALSE(IsVisible("Accept"));
}

TEST_F(Consent, WithoutAutoInitItWaitsToBeToldAndRemembersNoConsent) {
  const engine::RoutineHandle startup = StartUp("autoInit: false");
  RunFor(1);
  EXPECT_TRUE(startup.IsRunning());
  dialog->GDPRNotNeeded();
  // A frame runs after the call so that the waiting routine can resume and end.
  Step();
  EXPECT_FALSE(startup.IsRunning());
  EXPECT_FALSE(engine::Preferences().HasKey("qz_uads_gdpr_shown"));
}

}  // namespace
}  // namespace monetization
