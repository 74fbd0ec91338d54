// The button that switches vibration, and buttons that are felt when they are pressed.
#pragma once

#include <memory>

#include "engine/ui/pointer.h"
#include "frame/view.h"
#include "shell/services/haptics.h"
#include "shell/ui/screens.h"

namespace shell {

// Needs the app container's VibroSettings.
class VibroSwitchButton final : public engine::Component, public engine::IPointerDownHandler {
 public:
  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void OnPointerDown(const engine::PointerEvent& event) override;

 private:
  void OnCreate() override;
  void UpdateView() const;

  engine::Ref<engine::SceneObject> _activeView;
  engine::Ref<engine::SceneObject> _inActiveView;
  std::shared_ptr<VibroSettings> _playerSettings;
};

// These two ask for a light tick, or for a warning if their object's button is not interactable. The first is for a
// button in the level, the second for one on a screen.
class VibratingButtonComponent final : public frame::ViewComponent, public engine::IPointerDownHandler {
 public:
  void EntityInit(ecs::Entity ecsEntity, ecs::World& ecsWorld, bool parentOnScene) override;
  void OnPointerDown(const engine::PointerEvent& event) override;

 private:
  ecs::World* _world = nullptr;
};

class VibratingButtonScreenComponent final : public AUIEntity, public engine::IPointerDownHandler {
 public:
  void Init(ecs::World& world, ecs::Entity screen) override;
  void OnPointerDown(const engine::PointerEvent& event) override;

 private:
  ecs::World* _world = nullptr;
};

}  // namespace shell
