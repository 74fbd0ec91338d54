// What the entity framework costs in a world far larger than the game's: 300 component types, 100,000 entities.

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "ecs/ecs.h"
#include "tools/bench/loops.h"

namespace bench {
namespace {

constexpr int kEntities = 100'000;
constexpr int kComponentTypes = 300;
constexpr int kIdleSystems = 250;

struct Position {
  float X = 0;
  float Y = 0;
  float Z = 0;
};
struct Velocity {
  float X = 1;
  float Y = 2;
  float Z = 3;
};
struct Health {
  int Points = 0;
};
struct FrozenTag {};
struct HitSignal {
  int Damage = 0;
};
template <int N>
struct Other {
  int Value = 0;
};

void Move(Position& position, const Velocity& velocity) {
  constexpr float kDeltaTime = 0.016F;
  position.X += velocity.X * kDeltaTime;
  position.Y += velocity.Y * kDeltaTime;
  position.Z += velocity.Z * kDeltaTime;
}

// As in the game, every idle system has a filter and a Run of its own.
template <int N>
class IdleSystem final : public ecs::RunSystem {
 public:
  void Run() override {
    for (auto [entity, other] : _others) other.Value += N;
  }

 private:
  ecs::Filter<Other<N>> _others{this};
};

// Two at a time, because clang folds no more than 256 terms.
template <int... N>
void UseOtherTypes(ecs::World& world, std::integer_sequence<int, N...> /*half*/) {
  (world.NewEntity(Other<2 * N>{}, Other<2 * N + 1>{}).Destroy(), ...);
}

template <int... N>
void AddIdleSystems(ecs::SystemGroup& systems, std::integer_sequence<int, N...> /*numbers*/) {
  (systems.Add<IdleSystem<N>>(), ...);
}

// Each component that a benchmark touches is watched by a filter, so that keeping the filters up to date is paid for.
struct FullWorld {
  FullWorld() {
    UseOtherTypes(World, std::make_integer_sequence<int, kComponentTypes / 2>());
    for (int i = 0; i < kEntities; ++i) Entities.push_back(World.NewEntity(Position{}, Velocity{}));
    for (int i = 0; i < kEntities; i += 100) Entities[i].Get<FrozenTag>();
  }

  ecs::World World;
  ecs::Filter<Position, Velocity>::Without<FrozenTag> Moving{World};
  ecs::Filter<Health> Living{World};
  ecs::Filter<HitSignal> Hit{World};
  std::vector<ecs::Entity> Entities;
};

void PlainLoop(benchmark::State& state) {
  int count = kEntities;
  benchmark::DoNotOptimize(count);  // as in a game, the compiler doesn't know how many there are
  std::vector<Position> positions(count);
  const std::vector<Velocity> velocities(count);
  benchmark::DoNotOptimize(positions.data());
  benchmark::DoNotOptimize(velocities.data());
  while (state.KeepRunning()) {
    for (size_t i = 0; i < positions.size(); ++i) Move(positions[i], velocities[i]);
    benchmark::ClobberMemory();
  }
  ReportYardstick(state, "A plain loop over two vectors, for each element", kEntities);
}
BENCHMARK(PlainLoop);

void WalkFilter(benchmark::State& state) {
  const FullWorld full;
  while (state.KeepRunning()) {
    for (auto [entity, position, velocity] : full.Moving) Move(position, velocity);
    benchmark::ClobberMemory();
  }
  ReportRatio(state, "  walking a filter, for each entity", full.Moving.Count(), 2.5);
}
BENCHMARK(WalkFilter);

void AddAndRemoveSignal(benchmark::State& state) {
  const FullWorld full;
  while (state.KeepRunning()) {
    for (const ecs::Entity entity : full.Entities) {
      entity.Get<HitSignal>().Damage = 1;
      entity.Remove<HitSignal>();
    }
  }
  ReportRatio(state, "  adding and removing a signal", kEntities, 15);
}
BENCHMARK(AddAndRemoveSignal);

void CreateAndDestroyEntity(benchmark::State& state) {
  FullWorld full;
  while (state.KeepRunning()) full.World.NewEntity(Position{}, Velocity{}, Health{}).Destroy();
  ReportRatio(state, "  creating and destroying an entity", 1, 60);
}
BENCHMARK(CreateAndDestroyEntity);

void FrameOfIdleSystems(benchmark::State& state) {
  FullWorld full;
  ecs::SystemGroup systems(full.World, "Idle");
  AddIdleSystems(systems, std::make_integer_sequence<int, kIdleSystems>());
  systems.Init();
  while (state.KeepRunning()) systems.Run();
  ReportRatio(state, "  a frame of 250 idle systems", 1, 2000);
}
BENCHMARK(FrameOfIdleSystems);

}  // namespace
}  // namespace bench
