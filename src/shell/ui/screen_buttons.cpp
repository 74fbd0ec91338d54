/*
 * Connects a button's click to the world that Init hands over: the click calls the subclass's Do,
 * and ShowScreenButton answers by adding a ShowScreenTag entity as its request.
 */
#include "shell/ui/screen_buttons.h"

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/scene/or_own.h"

namespace shell {

void WordEventButton::Describe(engine::Fields& fields) { fields("button", _button); }

void WordEventButton::Validate(engine::ContentCheck& check) const { check.ExpectSet(GetButton(), *this, "button"); }

void WordEventButton::Init(ecs::World& world, ecs::Entity screen) {
  _world = &world;
  _screen = screen;
}

void WordEventButton::OnCreate() {
  GetButton()->Clicked.Subscribe(*this, [this] {
    // The subscription is made at creation and doesn't wait for Init, so clicks without a world
    // are dropped.
    if (_world != nullptr) Do();
  });
}

engine::Ref<engine::Button> WordEventButton::GetButton() const { return engine::OrOwn(_button, *this); }

void ShowScreenButton::Describe(engine::Fields& fields) {
  WordEventButton::Describe(fields);
  fields("targetID", _targetID);
  fields("targetLayer", _targetLayer);
}

void ShowScreenButton::Action() const {
  // Checked here too, since Action is public and can be called without a click.
  if (_world != nullptr) _world->NewEntity(ShowScreenTag{_targetLayer, _targetID});
}

}  // namespace shell
