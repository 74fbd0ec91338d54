// What animation and particles add to a frame that is not drawn, on the game's own people and effects.

#include <benchmark/benchmark.h>

#include "engine/animation/animator.h"
#include "engine/content/library.h"
#include "engine/content/template.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "tools/bench/game.h"
#include "tools/bench/loops.h"

namespace bench {
namespace {

constexpr int kPeople = 20;
constexpr double kFrameSeconds = 1.0 / 60;

// The worst case: each walks at a speed between two clips, and every other one swings a hatchet as well.
void TwentyAnimatedPeople(benchmark::State& state) {
  engine::Engine game(WithProjectContent());
  std::vector<engine::Animator*> people;
  for (int i = 0; i < kPeople; ++i) {
    engine::SceneObject& person = engine::Instantiate(engine::Content().Load<engine::Template>("looks/Player"));
    people.push_back(&person.RequireComponent<engine::Animator>());
  }
  const int attackLayer = people.front()->LayerIndex("AttackLayer");

  for ([[maybe_unused]] auto frame : state) {
    for (int i = 0; engine::Animator * person : people) {
      person->SetFloat("WalkSpeed", 0.6F);
      if (i++ % 2 == 0 && person->CurrentState(attackLayer).Tag != "Attack") person->CrossFade("HatchAttack", 0.25F);
    }
    game.Step(kFrameSeconds);
  }
  ReportTime(state, "A frame of 20 animated people", 0.3);
}
BENCHMARK(TwentyAnimatedPeople);

void EveryEffectPlaying(benchmark::State& state) {
  engine::Engine game(WithProjectContent());
  for (const engine::Template* effect : engine::Content().LoadFolder<engine::Template>("templates/effects/")) {
    engine::Instantiate(*effect).RequireComponent<engine::ParticleSystem>().loop = true;
  }
  for ([[maybe_unused]] auto frame : state) game.Step(kFrameSeconds);
  ReportTime(state, "A frame with every effect playing");
}
BENCHMARK(EveryEffectPlaying);

}  // namespace
}  // namespace bench
