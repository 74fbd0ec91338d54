// The floor that somebody or something is on: 0 is the surface, and the galleries count from 1 downwards.
#pragma once

#include "frame/view.h"

namespace game {

// Of a walker. It changes when a climb ends.
struct DepthMeter {
  int CurrentDepth = 0;
};

// Of a minable.
struct ResourceDepth {
  int Depth = 0;
};

// The walker is climbing.
struct OnStairs {
  int CompletedLinksCount = 0;  // crossed in this climb
};

class DepthMeterComponent final : public frame::TagComponent<DepthMeter> {};

class ResourceDepthComponent final : public frame::ViewComponent {
 public:
  int resourceDepth = 0;

  void Describe(engine::Fields& fields) override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;
};

}  // namespace game
