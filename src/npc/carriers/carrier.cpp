/*
 * Prepares the hire marker of a resting carrier, with its range and the length of a hire in
 * minutes, and answers questions about a carrier's kind for the other carrier code.
 */
#include "npc/carriers/carrier.h"

#include <fmt/format.h>

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/localization/localization.h"

namespace npc {

void CarrierRestComponent::Describe(engine::Fields& fields) {
  fields("carrierType", carrierType);
  fields("gameConfig", gameConfig);
  fields("hireDurationText", hireDurationText);
}

void CarrierRestComponent::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(gameConfig, *this, "gameConfig");
  check.ExpectSet(hireDurationText, *this, "hireDurationText");
  engine::ExpectTerm(check, *this, MinuteText);
}

void CarrierRestComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Set(CarrierActivationNotificationParameters{gameConfig->distanceToPlayerToShowCarrierHireButton});
  // Has to come before SetHireDurationText, which reads the stored translation.
  _localizedMinuteText = engine::Translate(MinuteText);
  SetHireDurationText();
}

void CarrierRestComponent::SetHireDurationText() const {
  // The fraction is dropped, so 150 seconds show as 2 and anything under 60 as 0.
  const int minutes = gameConfig->carrierHireDurationInSeconds.Get(carrierType) / 60;
  hireDurationText->SetText(fmt::format("{} {}", minutes, _localizedMinuteText));
}

bool IsOfKind(ecs::Entity entity, frame::CarrierType kind) {
  // An entity without the component is of no kind, not of the default WoodCarrier.
  const auto* own = entity.Find<CarrierTypeComponent>();
  return own != nullptr && own->Type == kind;
}

bool AnyOfKind(const ecs::FilterBase& carriers, frame::CarrierType kind) {
  for (const ecs::Entity carrier : carriers.Entities()) {
    if (IsOfKind(carrier, kind)) return true;
  }
  return false;
}

}  // namespace npc
