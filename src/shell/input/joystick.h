// The virtual joystick: a drag anywhere on the screen becomes a stick value.
#pragma once

#include <memory>

#include "engine/content/asset.h"
#include "engine/content/enum.h"
#include "frame/systems_provider.h"
#include "shell/input/taps.h"

namespace shell {

enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };
ENGINE_DESCRIBE_ENUM(AxisOptions, Both, Horizontal, Vertical)

// Shared by everything that reads or switches the joystick: content/config/JoystickConfig.yaml.
class JoystickConfig final : public engine::Asset {
 public:
  bool isEnabled = true;  // switched while the game runs
  float HandleRange = 1;  // the handle's travel, as a share of the radius
  float DeadZone = 0;     // a stick no longer than this gives zero
  AxisOptions axisOptions = AxisOptions::Both;
  bool SnapX = false;  // to -1, 0 or 1
  bool SnapY = false;
  float Radius = 128;      // design pixels of drag for full deflection, so it grows with the screen as the picture does
  bool isDynamic = false;  // the centre follows a pointer that is further away than the threshold
  float MoveThreshold = 0;  // in radii

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
};

// On the world's one joystick entity.
struct JoystickData {
  engine::Vec2 Input{0};         // each axis from -1 to 1
  engine::Vec2 BodyPosition{0};  // the centre, in screen pixels
  engine::Vec2 InputDelta{0};    // the input of the run before, minus this one
};

class JoystickSystem final : public ecs::RunSystem {
 public:
  explicit JoystickSystem(engine::Ref<JoystickConfig> config) : _joystickConfig(config) {}

  void Init() override;
  void Run() override;

  float Horizontal() const;
  float Vertical() const;
  engine::Vec2 Direction() const { return {Horizontal(), Vertical()}; }

 private:
  float RadiusOnScreen() const;
  void Drag();
  void FormatInput();
  void HandleInput(float magnitude, engine::Vec2 normalised);
  float SnapFloat(float value, AxisOptions snapAxis) const;

  ecs::Filter<OnScreenTapUp> _up{this};
  ecs::Filter<OnScreenTapDown> _down{this};
  ecs::Filter<OnScreenHold> _hold{this};
  engine::Ref<JoystickConfig> _joystickConfig;
  ecs::Entity _joystickData;
  engine::Vec2 _input{0};  // before snapping
  engine::Vec2 _downPosition{0};
};

// Its systems need the input provider and the tap tracker.
class JoystickProvider final : public engine::Asset, public frame::ISystemsProvider {
 public:
  engine::Ref<JoystickConfig> joystickConfig;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  std::unique_ptr<ecs::SystemGroup> GetSystems(ecs::World& world, ecs::SystemGroup& endFrame,
                                               ecs::SystemGroup& mainSystems) override;
};

}  // namespace shell
