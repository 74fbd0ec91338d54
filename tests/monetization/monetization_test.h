// The fixture of the ad and analytics tests: the shipped resource folders, and ways to see what came of them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/registry.h"
#include "sdk/house_ad_mediation.h"
#include "support/engine_test.h"

namespace support {

class MonetizationTest : public EngineTest {
 protected:
  void RegisterTypes(engine::TypeRegistry& types) override;

  // Before the first use of the ad facade. What `fields` leaves out has the defaults of the code, not of the content.
  void ConfigureAds(std::string_view fields) const;
  // Takes a shipped file of a resource folder out of the game.
  void HideResource(std::string_view file) const;

  // Builds the ad service; the house network is still starting when this returns.
  static sdk::HouseAdMediation& Network();
  // Runs until the network has started and its first loads have ended.
  void LoadAds();

  // Each line of the analytics file once the workers are done, from its category on and unquoted.
  std::vector<std::string> RecordedEvents();
  std::vector<std::string> ReadAnalyticsFile() const;
};

}  // namespace support
