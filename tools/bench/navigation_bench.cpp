// What baking and walking cost in a level of 60 by 60 metres, with 150 pieces of scenery and 50 obstacles.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/navigation/agent.h"
#include "engine/navigation/obstacle.h"
#include "engine/navigation/surface.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "tools/bench/loops.h"

namespace bench {
namespace {

constexpr float kLevelSize = 60;
constexpr int kScenery = 150;
constexpr int kObstacles = 50;
constexpr int kWalkers = 20;
constexpr double kFrame = 1.0 / 60;

engine::Vec3 Anywhere() {
  // The level is centred on the origin: a Value of 0.75 gives (0.75 - 0.5) * 60, which is 15
  // metres along that axis.
  return engine::Vec3(engine::Rng().Value() - 0.5F, 0, engine::Rng().Value() - 0.5F) * kLevelSize;
}

// A fresh engine with one random level in it. The order of the fields matters: Game is built
// first, because Root and Surface are created in it by their initialisers, and the constructor's
// body then fills the finished Root.
struct Level {
  Level() {
    Root.AddComponent<engine::BoxCollider>([](engine::BoxCollider& ground) {
      ground.layer = "Floor";
      ground.size = {kLevelSize, 1, kLevelSize};
      // A box 1 metre high and centred half a metre down has its top at height 0, where Anywhere
      // places things.
      ground.center = {0, -0.5F, 0};
    });
    for (int i = 0; i < kScenery; ++i) Scatter().AddComponent<engine::BoxCollider>();
    for (int i = 0; i < kObstacles; ++i) Obstacles.push_back(&Scatter().AddComponent<engine::NavMeshObstacle>());
  }

  // Makes a child of Root at a random place and turn. The caller adds the component that decides
  // what it is: scenery, an obstacle or a walker.
  engine::SceneObject& Scatter() {
    engine::SceneObject& object = engine::SceneObject::Create("Thing", &Root);
    object.SetPosition(Anywhere());
    object.SetRotation(engine::AngleAxis(engine::Rng().Range(0.0F, 90.0F), engine::kUp));
    return object;
  }

  void Step() { Game.Step(kFrame); }

  engine::Engine Game{{}};
  engine::SceneObject& Root = engine::SceneObject::Create("Level");
  engine::NavMeshSurface& Surface = Root.AddComponent<engine::NavMeshSurface>();
  std::vector<engine::NavMeshObstacle*> Obstacles;
};

void BakeLevel(benchmark::State& state) {
  Level level;
  for ([[maybe_unused]] auto _ : state) {
    level.Surface.BuildNavMesh();
    level.Surface.SetEnabled(false);  // drops the mesh, so that the next bake starts from nothing
    // This step and the switching lie inside the timed loop, so the figure and its limit of 50 ms
    // cover them together with the bake.
    level.Step();
    level.Surface.SetEnabled(true);
  }
  ReportTime(state, "Baking a 60 m level", 50);
}
BENCHMARK(BakeLevel);

void RebakeUnchangedLevel(benchmark::State& state) {
  Level level;
  // The first bake is left out of the timing, so that even the first iteration meets a level that
  // has been baked already.
  level.Surface.BuildNavMesh();
  for ([[maybe_unused]] auto _ : state) level.Surface.BuildNavMesh();
  ReportTime(state, "Baking it again, unchanged");
}
BENCHMARK(RebakeUnchangedLevel);

// A frame of people crossing the level; with the argument 1, one in which an obstacle is switched as well.
void WalkTwentyAgents(benchmark::State& state) {
  Level level;
  level.Surface.BuildNavMesh();
  std::vector<engine::NavMeshAgent*> agents(kWalkers);
  for (engine::NavMeshAgent*& agent : agents) agent = &level.Scatter().AddComponent<engine::NavMeshAgent>();

  for ([[maybe_unused]] auto _ : state) {
    for (engine::NavMeshAgent* agent : agents) {
      // An agent less than a metre from its goal gets a new one, and the others are given their
      // old goal again. So SetDestination is part of the cost for every agent in every frame, and
      // nobody stands still for long.
      agent->SetDestination(agent->RemainingDistance() < 1 ? Anywhere() : agent->Destination().value());
    }
    if (state.range(0) == 1) {
      engine::NavMeshObstacle& obstacle = *level.Obstacles[engine::Rng().Range(0, kObstacles)];
      // Flips the state, so an obstacle that is drawn twice comes back. All of them start enabled,
      // and the first switch takes one away.
      obstacle.SetEnabled(!obstacle.IsEnabled());
    }
    level.Step();
  }
  // The leading spaces set this row under the one for the argument 0, which is registered just
  // before it. It has no limit and only explains its neighbour.
  if (state.range(0) == 1) return ReportTime(state, "  in which an obstacle is switched");
  ReportTime(state, "A frame of 20 walking agents", 0.3);
}
BENCHMARK(WalkTwentyAgents)->Arg(0)->Arg(1);

}  // namespace
}  // namespace bench
