/*
 * Drives the whole game for the tests: Launch restarts it and waits for a placed level, and Play
 * goes on into the round. The lookups search the running scenes afresh at each call, so references
 * and entities taken before a launch must be fetched again after it.
 */
#include "app/game_test.h"

#include "app/types.h"
#include "engine/storage/preferences.h"
#include "frame/ecs_startup.h"
#include "frame/level_entities.h"
#include "frame/view.h"
#include "game/states/game_config.h"
#include "mechanic/transfer/transfer.h"
#include "shell/states/game_state.h"

namespace support {
namespace {

// Gives null while no scene with a runner is loaded, which lets Launch poll without an error.
ecs::World* FindWorld() {
  const auto runners = engine::Scenes().FindComponents<frame::EcsStartup>();
  return runners.empty() ? nullptr : runners.front()->GetWorld();
}

}  // namespace

void GameTest::RegisterTypes(engine::TypeRegistry& types) { app::RegisterTypes(types); }

void GameTest::UseLevel(std::string_view yaml) const {
  // Whichever of the three levels the progress selects, the test gets its own.
  for (const char* level : {"Meadow", "Autumn", "Snow"}) WriteContent(std::string("templates/levels/") + level, yaml);
}

void GameTest::Launch() {
  Restart();
  engine::Preferences().SetInt("qz_uads_gdpr_shown", 1);
  Config<game::GameConfig>().tutorialIsEnabled = tutorialIsEnabled;
  // Comes after the defaults above, so a test can override them, and before Start, so the first
  // scene already sees the changes.
  Configure();
  Start();
  // The world is checked first because Count throws without one.
  const bool isPlaced = RunUntil([] { return FindWorld() != nullptr && Count<frame::LevelSpawnedSignal>() > 0; });
  if (!isPlaced) engine::Fail("no level was placed: {}", testing::PrintToString(TakeErrors()));
  RunFor(1);  // the loading view leaves
}

void GameTest::Play() {
  Launch();
  shell::StateFactory::CreateState<shell::GamePlayState>(World());
  Step(2);
}

ecs::World& GameTest::World() {
  ecs::World* world = FindWorld();
  engine::Require(world != nullptr, "the game scene is not running");
  return *world;
}

shell::Wallet& GameTest::Wallet() {
  return frame::AppContainer::Instance()->Component<shell::WalletsFacade>()->Player();
}

engine::SceneObject& GameTest::ObjectNamed(std::string_view name) {
  for (engine::SceneObject* root : engine::Scenes().AllRoots()) {
    if (root->Name() == name) return *root;
    if (engine::SceneObject* found = root->FindDescendant(name)) return *found;
  }
  engine::Fail("there is no object {}", name);
}

ecs::Entity GameTest::EntityNamed(std::string_view name) {
  return ObjectNamed(name).RequireComponent<frame::EntityRef>().Entity;
}

void GameTest::Give(ecs::Entity holder, int resourceTypeId, int units) {
  for (int i = 0; i < units; ++i) {
    World().NewEntity(mechanic::SpawnResource{resourceTypeId, frame::ObjectOf(holder), {}, holder});
  }
  // Units count once they have landed, so the wait is the flight time and a little more.
  RunFor(Config<mechanic::ResourcesConfig>().resourceFlightTime + 0.15);
}

}  // namespace support
