/*
 * Reaches the entity world through the scene's EcsStartup component and reports its size and
 * systems. The other reports come in through FindWorld and must be ready for null.
 */
#include "tools/playtest/world_report.h"

#include <nlohmann/json.hpp>

#include "engine/scene/scenes.h"
#include "frame/ecs_startup.h"

namespace playtest {
namespace {

// Found once for each scene, since the bot asks in every frame.
struct KnownRunner {
  engine::Ref<frame::EcsStartup> Runner;
};

// Gives the remembered runner while its reference holds, and searches the scenes otherwise. A
// search that finds nothing is repeated on the next call.
const frame::EcsStartup* FindRunner() {
  auto& runner = engine::Global<KnownRunner>().Runner;
  if (runner) return runner.Get();
  const auto runners = engine::Scenes().FindComponents<frame::EcsStartup>();
  if (!runners.empty()) runner = runners.front();
  return runner.Get();
}

// A group is entered before those nested in it. The name is the key, so a second group of the same
// name would replace the steps of the first.
void AddGroup(const ecs::SystemGroup& group, Json& report) {
  report[group.Name()] = group.StepNames();
  for (const ecs::SystemGroup* nested : group.NestedGroups()) AddGroup(*nested, report);
}

}  // namespace

ecs::World* FindWorld() {
  const frame::EcsStartup* runner = FindRunner();
  return runner ? runner->GetWorld() : nullptr;
}

void ReportEntities(Json& state) {
  if (const ecs::World* world = FindWorld()) state["entities"] = world->EntityCount();
}

Json ReportSystems() {
  Json report = Json::object();
  if (const frame::EcsStartup* runner = FindRunner()) {
    for (const ecs::SystemGroup* list : runner->Lists()) AddGroup(*list, report);
  }
  return report;
}

}  // namespace playtest
