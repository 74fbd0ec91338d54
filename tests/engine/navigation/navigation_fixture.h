// A small level for the navigation tests: a meadow that ends in a cliff, three galleries right below it, and a ladder.
#pragma once

#include <string>

#include "engine/navigation/agent.h"
#include "engine/navigation/surface.h"
#include "support/engine_test.h"

class NavigationTest : public support::EngineTest {
 protected:
  static constexpr float kFloorSpacing = 4;

  // `additions` are further children of the level, indented like those here.
  void Build(const std::string& additions = "") {
    level = Spawn(R"(
components: [NavMeshSurface: {}]
children:
  - {name: Meadow, components: [BoxCollider: {layer: Floor, size: [30, 1, 30], center: [0, -0.5, 15]}]}
  - name: Gallery
    position: [0, -4, 0]
    components: [BoxCollider: {layer: Floor, size: [20, 1, 3], center: [0, -0.5, 1.5]}]
    repeat: {count: [1, 3, 1], step: [0, -4, 0]}
  - name: Ladder
    position: [0, -6, -0.3]
    rotation: [-90, 0, 0]
    components: [BoxCollider: {layer: Stairs, size: [1, 0.1, 12]}]
  - {name: TopLink, components: [NavMeshLink: {start: [0, 0, 0.8], end: [0, -1, -0.35]}]}
  - name: Link
    position: [0, -4, 0]
    components: [NavMeshLink: {start: [0, 0, 0.8], end: [0, 0, -0.35]}]
    repeat: {count: [1, 3, 1], step: [0, -4, 0]}
)" + additions);
    Bake();
  }

  void Bake() const { level->RequireComponent<engine::NavMeshSurface>().BuildNavMesh(); }

  engine::NavMeshAgent& SpawnAgent(engine::Vec3 position) {
    auto& agent =
        Spawn("components: [NavMeshAgent: {speed: 5, acceleration: 30}]").RequireComponent<engine::NavMeshAgent>();
    agent.Warp(position);
    return agent;
  }

  static engine::Vec3 At(const engine::NavMeshAgent& agent) { return agent.Owner().Position(); }

  // Returns the metres walked until it stands still.
  float WalkTo(engine::NavMeshAgent& agent, engine::Vec3 destination) {
    float walked = 0;
    agent.SetDestination(destination);
    for (int frame = 0; frame < 30 * framesPerSecond; ++frame) {
      const engine::Vec3 from = At(agent);
      Step();
      if (agent.Velocity() == engine::kZero) return walked;
      walked += glm::distance(from, At(agent));
    }
    ADD_FAILURE() << "it never came to rest";
    return walked;
  }

  engine::Ref<engine::SceneObject> level;
};
