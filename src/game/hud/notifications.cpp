/*
 * Shows and hides markers with a scale animation, or at once. Binding a marker adds it to the
 * Notifications of its entity, through which systems switch all markers or those of one type. Each
 * marker keeps its own state and acts only when that changes.
 */
#include "game/hud/notifications.h"

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "mechanic/resources/ui_helpers.h"

namespace game {

void NotificationComponent::Describe(engine::Fields& fields) {
  fields("notificationType", notificationType);
  fields("notificationObject", notificationObject);
}

void NotificationComponent::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(notificationObject, *this, "notificationObject");
}

void NotificationComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Get<Notifications>().NotificationComponents.emplace_back(*this);
  // Called directly, since ToggleNotification(false) would do nothing while _isActive is still
  // false.
  HideNotification(true);
}

void NotificationComponent::ShowNotification() {
  _isActive = true;
  // A scale-down that is still running would work against the growth.
  engine::KillTweens(notificationObject);
  mechanic::TweeningHelpers::ActivateObjectWithUpScale(notificationObject, AppearAnimationDuration);
}

void NotificationComponent::HideNotification(bool instant) {
  // Flips when the animation starts, not when it ends, so a call to show the marker 0.2 seconds
  // into the 0.5 of hiding is acted on at once.
  _isActive = false;
  engine::KillTweens(notificationObject);
  if (!instant) {
    mechanic::TweeningHelpers::DeactivateObjectWithDownScale(notificationObject, AppearAnimationDuration);
    return;
  }
  notificationObject->SetLocalScale(engine::kHiddenScale);
  notificationObject->SetActive(false);
}

void NotificationComponent::ToggleNotification(bool isActive) {
  if (isActive == _isActive) return;
  if (isActive) {
    ShowNotification();
  } else {
    HideNotification(false);
  }
}

void Notifications::ToggleAll(bool isActive) const {
  for (const auto& marker : NotificationComponents) marker->ToggleNotification(isActive);
}

void Notifications::ToggleAll(NotificationType type, bool isActive) const {
  for (const auto& marker : NotificationComponents) {
    // Markers of other types keep the state they have.
    if (marker->notificationType == type) marker->ToggleNotification(isActive);
  }
}

}  // namespace game
