/*
 * Answers each CameraSwitchSignal by looking for its id among the targets that
 * CameraTargetTemplate sets on spawning. A match is marked as current and raises a
 * SwitchCameraSignal, and the blend is set on the camera brain. The provider adds both the system
 * and the removal of handled signals.
 */
#include "shell/camera/camera_switcher.h"

#include "engine/content/fields.h"

namespace shell {

void CameraTargetTemplate::Describe(engine::Fields& fields) {
  ViewElement::Describe(fields);
  fields("targetId", targetId);
  fields("targetTransform", targetTransform);
}

void CameraTargetTemplate::OnSpawn(ecs::Entity entity, ecs::World& world) {
  ViewElement::OnSpawn(entity, world);
  entity.Set(CameraTarget{targetId, targetTransform ? *targetTransform : Owner()});
}

void CameraSwitcher::Run() {
  for (auto [request, signal] : _signal) Switch(signal);
}

void CameraSwitcher::Switch(const CameraSwitchSignal& signal) {
  for (auto [entity, target] : _targets) {
    // The loop runs on past a match, to clear the mark from the other targets. If no id matches,
    // all lose it and the blend stays unchanged.
    if (target.Id != signal.targetId) {
      entity.Remove<CurrentCameraTarget>();
      continue;
    }
    GetWorld().NewEntity(SwitchCameraSignal{target.Target, target.Target, static_cast<int>(signal.cameraId)});
    entity.Get<CurrentCameraTarget>();
    SetVistrelBlend(signal);
  }
}

void CameraSwitcher::SetVistrelBlend(const CameraSwitchSignal& signal) const {
  auto* brain = engine::CameraBrain::Find();
  if (_cameras.IsEmpty() || brain == nullptr) return;
  brain->defaultBlend.style = signal.VistrelBlend;
  // A time of 0 gives the default of 2 seconds, while 0.5 is used as it is.
  brain->defaultBlend.time = signal.BlendTime > engine::kEpsilon ? signal.BlendTime : DefaultBlendTime;
}

std::unique_ptr<ecs::SystemGroup> CameraSwitcherServiceProvider::GetSystems(ecs::World& world,
                                                                            ecs::SystemGroup& endFrame,
                                                                            ecs::SystemGroup& /*mainSystems*/) {
  auto group = std::make_unique<ecs::SystemGroup>(world, "CameraSwitcher");
  // Without the app container the caller gets an empty group, not null.
  if (!frame::EnsureAppContainer()) return group;
  group->Add<CameraSwitcher>();
  endFrame.AddRemoval<CameraSwitchSignal>();
  return group;
}

}  // namespace shell
