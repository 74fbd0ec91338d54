/*
 * Prepares the ad and analytics tests by registering their types and writing content files, and
 * reads back what analytics has recorded. Events are written by worker tasks to a file in the save
 * folder, so RecordedEvents lets the tasks and the frames settle before it hands over to
 * ReadAnalyticsFile.
 */
#include "monetization_test.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/core/tasks.h"
#include "monetization/ads/ads_facade.h"
#include "monetization/ads/types.h"
#include "monetization/analytics/types.h"
#include "sdk/local_analytics.h"
#include "sdk/types.h"
#include "shell/types.h"

namespace support {

void MonetizationTest::RegisterTypes(engine::TypeRegistry& types) {
  sdk::RegisterSdkTypes(types);
  shell::RegisterShellTypes(types);
  monetization::RegisterAdsTypes(types);
  monetization::RegisterAnalyticsTypes(types);
}

// The doubled braces come out as single ones: `a: 1` becomes `{type: UAdsConfigSO, a: 1}`.
void MonetizationTest::ConfigureAds(std::string_view fields) const {
  WriteContent("resources/UAds/UAdsConfig", fmt::format("{{type: UAdsConfigSO, {}}}", fields));
}

void MonetizationTest::HideResource(std::string_view file) const {
  WriteContent(fmt::format("resources/{}", file), "type: Template");
}

sdk::HouseAdMediation& MonetizationTest::Network() {
  monetization::UAdsFacade::Init();
  return *engine::Scenes().FindComponents<sdk::HouseAdMediation>().at(0);
}

void MonetizationTest::LoadAds() {
  monetization::UAdsFacade::Init();
  RunFor(1);
}

std::vector<std::string> MonetizationTest::RecordedEvents() {
  engine::Tasks().WaitUntilIdle();
  Step();
  engine::Tasks().WaitUntilIdle();  // for the events to be on disk
  Step();                           // and a failure to write them to be told
  return ReadAnalyticsFile();
}

std::vector<std::string> MonetizationTest::ReadAnalyticsFile() const {
  std::vector<std::string> events;
  std::istringstream file(ReadFile(options.SaveDir / sdk::LocalAnalytics::kFileName));
  for (std::string line; std::getline(file, line);) {
    std::erase(line, '"');
    // With the quotes gone, `{time:T,category:design,id:next}` gives `design,id:next`: the start
    // is just past `category:`, and the last 1 taken off drops the closing brace.
    const size_t start = line.find("category:") + std::string_view("category:").size();
    events.push_back(line.substr(start, line.size() - start - 1));
  }
  return events;
}

}  // namespace support
