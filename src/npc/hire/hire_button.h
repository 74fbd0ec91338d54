// Hiring: the button over a resting carrier or on a row of the rehire screen. A kind's first hire may be free; every
// other costs a rewarded ad.
#pragma once

#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/hud/notifications.h"
#include "mechanic/upgrades/screen_closing.h"
#include "mechanic/zones/interactors.h"
#include "npc/carriers/carrier.h"

namespace npc {

// It hires the kind that its entity's CarrierTypeComponent names.
class HireCarrierButtonComponent final : public frame::ViewComponent {
 public:
  engine::Ref<engine::Button> button;  // the button of its own object if not set
  engine::Ref<engine::Image> adIcon;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;

  void InitButton() const;
  void ToggleButton(bool isActive);
  void ToggleAdHireNeed(bool adHireNeeded);
  bool IsAdHireNeeded() const { return _adHireNeeded; }
  void Click() const;

 private:
  ecs::Entity _entity;
  bool _adHireNeeded = true;
  bool _isActive = false;
};

struct HireCarrierButtonView {
  engine::Ref<HireCarrierButtonComponent> View;
};

class ClickHireCarrierButtonProcessing final : public ecs::RunSystem {
 public:
  void Run() override;

  void HireCarrier(frame::CarrierType carrierType) const;

 private:
  void HireAfterAd(frame::CarrierType carrierType) const;

  // An ad can outlast the button and even the world, so its reward reaches this system through a weak pointer.
  std::shared_ptr<const ClickHireCarrierButtonProcessing*> _self =
      std::make_shared<const ClickHireCarrierButtonProcessing*>(this);
  ecs::Filter<HireCarrierButtonView, CarrierTypeComponent, mechanic::ButtonClickSignal> _buttons{this};
};

// Shows the hire marker of a carrier that rests at its camp while the player is near.
class PlayerCloseActivateCarrierButtonNotification final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<game::Notifications, mechanic::CarrierTag, frame::EngineView, CarrierActivationNotificationParameters>
      _carrier{this};
  ecs::Filter<mechanic::PlayerInteractorTag, frame::EngineView> _player{this};
};

// A button that hires after an ad works only while one is loaded. A free hire never waits for one.
class HireButtonInteractabilityProcessing final : public ecs::RunSystem {
 public:
  void Run() override;

  static bool IsCarrierAvailable(ecs::Entity carrier);  // it may still be on its way home
  static bool CarrierHiredAtLeastOnce(frame::CarrierType kind);

 private:
  bool IsNextHireFree(frame::CarrierType kind) const;

  ecs::Filter<HireCarrierButtonView, CarrierTypeComponent> _buttons{this};
  ecs::Filter<mechanic::CarrierTag, CarrierTypeComponent> _carriers{this};
  ecs::Service<frame::IStaticData> _staticData{this};
};

}  // namespace npc
