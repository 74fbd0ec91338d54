// Markers that pop up over things in the world.
#pragma once

#include <vector>

#include "engine/content/enum.h"
#include "frame/view.h"

namespace game {

enum class NotificationType { Default = 0, HireTimer = 1, HireButton = 2 };
ENGINE_DESCRIBE_ENUM(NotificationType, Default, HireTimer, HireButton)

// The marker starts hidden, and is shown at a scale of 1.
class NotificationComponent final : public frame::ViewComponent {
 public:
  static constexpr float AppearAnimationDuration = 0.5F;  // seconds

  NotificationType notificationType = NotificationType::Default;
  engine::Ref<engine::SceneObject> notificationObject;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;

  bool IsActive() const { return _isActive; }
  void ShowNotification();
  void HideNotification(bool instant);

  // Acts only on a change, so it can be called in every frame.
  void ToggleNotification(bool isActive);

 private:
  bool _isActive = false;
};

struct Notifications {
  std::vector<engine::Ref<NotificationComponent>> NotificationComponents;

  void ToggleAll(bool isActive) const;
  void ToggleAll(NotificationType type, bool isActive) const;
};

}  // namespace game
