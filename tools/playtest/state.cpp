/*
 * Builds the state report by setting the keys to null and then letting the reporters overwrite
 * those that they know. The object keeps the order of insertion, so the first pass alone fixes the
 * order of the keys, and a reporter that returns early leaves its nulls in place.
 */
#include "tools/playtest/state.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/queries.h"
#include "tools/playtest/carriers.h"
#include "tools/playtest/covered.h"
#include "tools/playtest/customers.h"
#include "tools/playtest/ledger.h"
#include "tools/playtest/player.h"
#include "tools/playtest/purchases.h"
#include "tools/playtest/round.h"
#include "tools/playtest/tutorial.h"
#include "tools/playtest/world_report.h"

namespace playtest {
namespace {

// A new key belongs here as well as in its reporter. Otherwise it would come after all of these,
// and be absent rather than null while its reporter has nothing to say.
constexpr std::array kKeys = {"time",     "scene",    "state",    "timeScale", "level",    "wallet",   "screens",
                              "texts",    "player",   "building", "unlocked",  "upgrades", "tutorial", "customers",
                              "carriers", "entities", "objects",  "covered",   "errors",   "ledger"};

void ReportEngine(Json& state) {
  state["time"] = Rounded(engine::Time().RealNow());
  // Needs at least one loaded scene, as front() has no meaning on an empty list. A negative index
  // leaves the key null.
  if (const int scene = engine::Scenes().Loaded().front()->Index(); scene >= 0) state["scene"] = scene;
  state["timeScale"] = Rounded(engine::Time().Scale());
  state["texts"] = engine::VisibleTexts();
  state["objects"] = engine::Scenes().ObjectCount();
  state["errors"] = engine::LoggedErrorCount();
}

// Each fills the keys of its subject, and leaves alone those it has nothing to say about.
constexpr std::array kReporters = {ReportEngine,   ReportEntities,  ReportRound,    ReportPurchases, ReportPlayer,
                                   ReportTutorial, ReportCustomers, ReportCarriers, ReportCovered,   ReportLedger};

}  // namespace

Json ReportState() {
  Json state;
  for (const char* key : kKeys) state[key] = nullptr;
  for (const auto report : kReporters) report(state);
  return state;
}

}  // namespace playtest
