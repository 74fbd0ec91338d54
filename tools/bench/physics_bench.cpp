// What a physics step costs with many bodies at rest, and with a wall's worth of fragments in the air.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <vector>

#include "engine/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "tools/bench/loops.h"

namespace bench {
namespace {

constexpr int kRow = 50;
constexpr int kStepsToSettle = 200;
constexpr int kStepsInFlight = 50;

std::vector<engine::Rigidbody*> LayOutBodies(int64_t count) {
  engine::SceneObject::Create("Ground").AddComponent<engine::BoxCollider>([](engine::BoxCollider& ground) {
    ground.size = {400, 1, 400};
    ground.center = {0, -1, 0};
  });
  std::vector<engine::Rigidbody*> bodies;
  for (int i = 0; i < count; ++i) {
    engine::SceneObject& object = engine::SceneObject::Create("Block");
    object.SetPosition(engine::Vec3(i % kRow, 0, i / kRow) * 1.5F);
    object.AddComponent<engine::BoxCollider>();
    bodies.push_back(&object.AddComponent<engine::Rigidbody>());
  }
  return bodies;
}

void StepRestingBodies(benchmark::State& state) {
  engine::Engine game({});
  LayOutBodies(state.range(0));
  for (int step = 0; step < kStepsToSettle; ++step) game.Step(engine::Clock::kFixedDeltaTime);
  for ([[maybe_unused]] auto _ : state) game.Step(engine::Clock::kFixedDeltaTime);
  ReportTime(state, fmt::format("A step of {} resting bodies", state.range(0)), 0.05);
}
BENCHMARK(StepRestingBodies)->Arg(500);

// The arguments are the numbers of bodies in all, and of those that fly; the others are kinematic.
void StepFlyingFragments(benchmark::State& state) {
  engine::Engine game({});
  std::vector<engine::Rigidbody*> bodies = LayOutBodies(state.range(0));
  for (; std::ssize(bodies) > state.range(1); bodies.pop_back()) bodies.back()->SetKinematic(true);
  int step = 0;
  for ([[maybe_unused]] auto _ : state) {
    if (step++ % kStepsInFlight == 0) {
      for (engine::Rigidbody* body : bodies) body->AddImpulse({0, 3, 0});
    }
    game.Step(engine::Clock::kFixedDeltaTime);
  }
  ReportTime(state, fmt::format("A step of {} fragments, {} of them flying", state.range(0), state.range(1)));
}
BENCHMARK(StepFlyingFragments)->Args({500, 20})->Args({5000, 0});

}  // namespace
}  // namespace bench
