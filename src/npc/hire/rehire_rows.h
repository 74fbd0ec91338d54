// The rows of the rehire screen, one for each kind of carrier. A row says whether its kind is working, and is a hire
// button as a whole.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "npc/carriers/carrier.h"

namespace npc {

class RehireButton final : public frame::ViewComponent {
 public:
  static constexpr float APPEAR_ANIMATION_DURATION = 0.5F;  // seconds
  static constexpr std::string_view HIRE_TEXT = "Hire";
  static constexpr std::string_view IS_WORKING_TEXT = "Is working";

  frame::CarrierType carrierType = frame::CarrierType::WoodCarrier;
  engine::Ref<engine::Button> button;  // its object is all that is seen of the row; its own if not set
  engine::Ref<engine::Image> adIcon;
  engine::Ref<engine::Text> statusText;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;

  void InitButton();
  void ToggleButton(bool isActive);  // active is for hire
  void ActivateButton() const;
  void DeactivateButton() const;
  void ToggleButtonVisibility(bool isVisible);

 private:
  bool _isActive = true;
  bool _isVisible = false;
  std::string _translatedHireText;
  std::string _translatedIsWorkingText;
};

struct RehireButtonView {
  engine::Ref<RehireButton> View;
};

// A row shows while its kind is unlocked.
class RehireButtonHider final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::CarrierTag, CarrierTypeComponent> _carriers{this};
  ecs::Filter<RehireButtonView, CarrierTypeComponent> _rehire{this};
};

// It goes by the carriers' timers and not by the signals, since the rows are only made when the screen first opens.
class RehireButtonActivityProcessing final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::CarrierTag, CarrierTypeComponent, CarrierActivityTimer> _hired{this};
  ecs::Filter<RehireButtonView, CarrierTypeComponent> _rehire{this};
};

}  // namespace npc
