/*
 * Keeps each row of the rehire screen in step with the carriers of its kind. One system shows or
 * hides the row by whether the kind is locked, the other switches it between the hire offer and
 * the working status. Both call the row on every run, and the row acts only when its remembered
 * state changes.
 */
#include "npc/hire/rehire_rows.h"

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/localization/localization.h"
#include "engine/tween/tween.h"
#include "mechanic/resources/ui_helpers.h"
#include "mechanic/zones/zone.h"

namespace npc {

void RehireButton::Describe(engine::Fields& fields) {
  fields("carrierType", carrierType);
  fields("button", button);
  fields("adIcon", adIcon);
  fields("statusText", statusText);
}

void RehireButton::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(adIcon, *this, "adIcon");
  check.ExpectSet(statusText, *this, "statusText");
  engine::ExpectTerm(check, *this, HIRE_TEXT);
  engine::ExpectTerm(check, *this, IS_WORKING_TEXT);
}

void RehireButton::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Set(RehireButtonView{*this});
  // The kind set in content goes onto the entity, where the systems match the row to its carriers.
  entity.Set(CarrierTypeComponent{carrierType});
  if (!button) button = Owner().RequireComponent<engine::Button>();
  InitButton();
}

// Leaves the row offering a hire but hidden, which matches the initial _isActive and _isVisible. A
// kind already at work when the row is made therefore still counts as a change and gets its status
// text.
void RehireButton::InitButton() {
  _translatedHireText = engine::Translate(HIRE_TEXT);
  _translatedIsWorkingText = engine::Translate(IS_WORKING_TEXT);
  statusText->SetText(_translatedHireText);
  button->Owner().SetActive(false);
}

void RehireButton::ToggleButton(bool isActive) {
  // Without this check the appear animation would start afresh on every run.
  if (isActive == _isActive) return;
  if (isActive) {
    ActivateButton();
  } else {
    DeactivateButton();
  }
  _isActive = isActive;
}

void RehireButton::ActivateButton() const {
  mechanic::TweeningHelpers::ActivateObjectWithUpScale(adIcon->Owner(), APPEAR_ANIMATION_DURATION);
  statusText->SetText(_translatedHireText);
}

// The badge goes with the offer at once: shrinking, it would stand over "Is working" for as long, greyed or not.
void RehireButton::DeactivateButton() const {
  // The tween has to go first: one still growing the badge could overwrite the hidden scale set
  // below.
  engine::KillTweens(adIcon->Owner());
  adIcon->Owner().SetLocalScale(engine::kHiddenScale);
  adIcon->Owner().SetActive(false);
  statusText->SetText(_translatedIsWorkingText);
}

void RehireButton::ToggleButtonVisibility(bool isVisible) {
  if (isVisible == _isVisible) return;
  mechanic::TweeningHelpers::ToggleObjectWithScale(button->Owner(), isVisible, APPEAR_ANIMATION_DURATION);
  _isVisible = isVisible;
}

void RehireButtonHider::Run() {
  for (auto [carrier, kind] : _carriers) {
    for (auto [entity, row, rowKind] : _rehire) {
      if (rowKind.Type == kind.Type) row.View->ToggleButtonVisibility(!carrier.Has<mechanic::LockedTag>());
    }
  }
}

void RehireButtonActivityProcessing::Run() {
  // One carrier of the kind with a running activity timer is enough to mark the row as working.
  for (auto [entity, row, kind] : _rehire) row.View->ToggleButton(!AnyOfKind(_hired, kind.Type));
}

}  // namespace npc
