/*
 * Turns the state of the primary button into tap entities, and presses on interface objects into
 * tags on their entities. The tracker removes its own taps when it next runs, so a system ahead of
 * it sees them one frame later; the tags go with the end group.
 */
#include "shell/input/taps.h"

#include "engine/input/input.h"

namespace shell {
namespace {

void DestroyAll(const ecs::FilterBase& taps) {
  for (const ecs::Entity tap : taps.Entities()) tap.Destroy();
}

}  // namespace

void TapTrackerSystem::Run() {
  const engine::ButtonState& button = engine::Input().PrimaryButton();

  DestroyAll(_up);
  if (button.ReleasedThisFrame) GetWorld().NewEntity(OnScreenTapUp{});

  // A run either removes a press or makes one, so there is at most one.
  if (!_down.IsEmpty()) {
    DestroyAll(_down);
  } else if (button.PressedThisFrame) {
    GetWorld().NewEntity(OnScreenTapDown{});
  }

  if (!button.Held) {
    DestroyAll(_hold);
  } else if (_hold.IsEmpty()) {
    GetWorld().NewEntity(OnScreenHold{});
  }
}

void UPointerListener::OnPointerDown(const engine::PointerEvent& /*event*/) {
  // Get adds the tag if the entity lacks it.
  if (Entity.IsAlive()) Entity.Get<PointerDown>();
}

std::unique_ptr<ecs::SystemGroup> UserInputSystems::GetSystems(ecs::World& world, ecs::SystemGroup& endFrame,
                                                               ecs::SystemGroup& /*mainSystems*/) {
  auto group = std::make_unique<ecs::SystemGroup>(world, Name());
  group->Add<TapTrackerSystem>();
  endFrame.AddRemoval<PointerDown>().AddRemoval<PointerClick>().AddRemoval<PointerUp>();
  return group;
}

}  // namespace shell
