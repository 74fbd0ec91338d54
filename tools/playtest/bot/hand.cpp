/*
 * Turns the bot's wishes into presses, moves and releases of the one pointer. _stickCentre holds
 * where the thumb went down and is empty when the stick is not held; Push, Rest and TryTap must
 * all keep it so.
 */
#include "tools/playtest/bot/hand.h"

#include <array>

#include "engine/content/library.h"
#include "engine/core/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/queries.h"
#include "shell/input/joystick.h"
#include "tools/playtest/click.h"
#include "tools/playtest/driver.h"

namespace playtest {
namespace {

constexpr double kPauseAfterTap = 0.3;  // seconds

// As shares of the screen.
constexpr std::array kThumbPlaces = {engine::Vec2(0.5F, 0.27F), engine::Vec2(0.3F, 0.35F), engine::Vec2(0.7F, 0.35F)};

// Where a press would reach no control.
std::optional<engine::Vec2> FreePoint() {
  for (const engine::Vec2 place : kThumbPlaces) {
    const engine::Vec2 point = place * engine::Vec2(engine::Screen().Size());
    if (engine::Ui().Raycast(point) == nullptr) return point;
  }
  return std::nullopt;
}

}  // namespace

void Hand::Push(engine::Vec2 direction) {
  const auto& joystick = engine::Content().Load<shell::JoystickConfig>("config/JoystickConfig");
  // The centre is set but the button is up: something else ended the hold. Resting clears the
  // centre, and the next Push presses anew.
  const bool hasLostTheStick = _stickCentre && !engine::Input().PrimaryButton().Held;
  if (!joystick.isEnabled || hasLostTheStick) {
    Rest();
  } else if (_stickCentre) {
    // With a Radius of 100 and a scale of 2, the thumb lies 200 pixels from the centre, however
    // long the direction is.
    _driver.Move(*_stickCentre + engine::Normalized(direction) * joystick.Radius * engine::Canvas::ScreenScaleFactor());
  } else if (const auto point = FreePoint()) {
    _stickCentre = point;
    // This call only puts the thumb down; the direction takes effect from the next Push.
    _driver.Press(*point);
  } else {
    _driver.Step();
  }
}

void Hand::Rest() {
  if (_stickCentre) {
    _driver.Release();
  } else {
    _driver.Step();
  }
  _stickCentre.reset();
}

bool Hand::TryTap(std::string_view name) {
  if (!TryClick(_driver, name)) return false;
  // The tap used the same pointer, so the stick no longer counts as held.
  _stickCentre.reset();
  _driver.Wait(kPauseAfterTap);
  return true;
}

bool Hand::TryTap(const engine::SceneObject& control) { return TryTap(control.Path()); }

}  // namespace playtest
