/*
 * Turns the pointer's drag away from a centre into a stick value. Tap entities tell Run when to
 * reset, recentre or drag; a drag is scaled by the radius, loses a locked axis, and then meets the
 * dead zone and the limit of 1. Snapping happens on reading, so _input stays unsnapped. The result
 * goes onto the JoystickData entity, where the panel's drawer finds it.
 */
#include "shell/input/joystick.h"

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/ui/canvas.h"
#include "shell/input/joystick_panel.h"
#include "shell/input/touch_controls.h"

namespace shell {
namespace {

constexpr float kHalfSector = 22.5F;  // degrees; a snapped stick has eight sectors

}  // namespace

void JoystickConfig::Describe(engine::Fields& fields) {
  fields("isEnabled", isEnabled);
  fields("HandleRange", HandleRange);
  fields("DeadZone", DeadZone);
  fields("axisOptions", axisOptions);
  fields("SnapX", SnapX);
  fields("SnapY", SnapY);
  fields("Radius", Radius);
  fields("isDynamic", isDynamic);
  fields("MoveThreshold", MoveThreshold);
}

void JoystickConfig::Validate(engine::ContentCheck& check) const {
  // Drag divides by the radius.
  check.Expect(Radius > 0, *this, "`Radius` must be above 0");
}

void JoystickSystem::Init() { _joystickData = GetWorld().NewEntity(JoystickData{}); }

// While switched off, the centre keeps to the pointer, so switching on in mid-hold starts without
// a jump. A release is handled before a press, so a run with both still takes the new centre.
void JoystickSystem::Run() {
  const bool isOff = !_joystickConfig->isEnabled;
  if (isOff || !_up.IsEmpty()) _input = {0, 0};
  if (isOff || !_down.IsEmpty()) _downPosition = TouchControlsView::PointerPosition();
  if (!isOff && (!_down.IsEmpty() || !_hold.IsEmpty())) Drag();

  auto& joystick = _joystickData.Get<JoystickData>();
  // Taken before Input is overwritten, or it would come to zero.
  joystick.InputDelta = joystick.Input - Direction();
  joystick.Input = Direction();
  joystick.BodyPosition = _downPosition;
}

float JoystickSystem::Horizontal() const {
  return _joystickConfig->SnapX ? SnapFloat(_input.x, AxisOptions::Horizontal) : _input.x;
}

float JoystickSystem::Vertical() const {
  return _joystickConfig->SnapY ? SnapFloat(_input.y, AxisOptions::Vertical) : _input.y;
}

float JoystickSystem::RadiusOnScreen() const { return _joystickConfig->Radius * engine::Canvas::ScreenScaleFactor(); }

void JoystickSystem::Drag() {
  // With a radius of 128 and a scale factor of 2, a drag of 128 pixels gives 128 / 256 = 0.5.
  _input = (TouchControlsView::PointerPosition() - _downPosition) / RadiusOnScreen();
  FormatInput();
  HandleInput(glm::length(_input), engine::Normalized(_input));
}

void JoystickSystem::FormatInput() {
  if (_joystickConfig->axisOptions == AxisOptions::Vertical) _input.x = 0;
  if (_joystickConfig->axisOptions == AxisOptions::Horizontal) _input.y = 0;
}

void JoystickSystem::HandleInput(float magnitude, engine::Vec2 normalised) {
  const JoystickConfig& config = *_joystickConfig;
  if (config.isDynamic && magnitude > config.MoveThreshold) {
    // The centre moves by the excess: at threshold 1, length 1.5 and 256 pixels per radius it
    // shifts by 128 pixels, which leaves the pointer one radius away. This run's input is still
    // measured from the old centre.
    _downPosition += normalised * (magnitude - config.MoveThreshold) * RadiusOnScreen();
  }
  if (magnitude <= config.DeadZone) {
    _input = {0, 0};
  } else if (magnitude > 1) {
    _input = normalised;
  }
}

// With both snaps on, (0.3, 0.9) lies about 18 degrees from up and becomes (0, 1), while (0.5,
// 0.5) at 45 degrees becomes (1, 1), which is longer than 1. With one axis locked there are no
// diagonals, so the sign is enough.
float JoystickSystem::SnapFloat(float value, AxisOptions snapAxis) const {
  if (_joystickConfig->axisOptions != AxisOptions::Both) return glm::sign(value);

  // An axis is 0 in the two sectors that lie across it. The boundaries belong to the diagonals.
  const float angle = engine::Angle(engine::Vec3(_input, 0), engine::kUp);
  const bool isAcross = snapAxis == AxisOptions::Horizontal ? angle < kHalfSector || angle > 180 - kHalfSector
                                                            : angle > 90 - kHalfSector && angle < 90 + kHalfSector;
  return isAcross ? 0 : glm::sign(value);
}

void JoystickProvider::Describe(engine::Fields& fields) { fields("joystickConfig", joystickConfig); }

void JoystickProvider::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(joystickConfig, *this, "joystickConfig");
}

std::unique_ptr<ecs::SystemGroup> JoystickProvider::GetSystems(ecs::World& world, ecs::SystemGroup& /*endFrame*/,
                                                               ecs::SystemGroup& /*mainSystems*/) {
  auto group = std::make_unique<ecs::SystemGroup>(world, "JoystickSystems");
  group->Add<JoystickSystem>(joystickConfig).Add<JoysitckPanelDrawer>(joystickConfig);
  return group;
}

}  // namespace shell
