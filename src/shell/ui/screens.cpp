/*
 * Carries one screen from Init through any number of Show and Hide calls. Init prepares the
 * switchers, the rectangle and the extensions; Show and Hide then start the first switcher of a
 * chain or, without a chain, set the object active or inactive directly. Next gives the step that
 * follows in a chain. Show and Hide first stop the switcher that holds the lock, so that an
 * unfinished change doesn't work against the new one.
 */
#include "shell/ui/screens.h"

#include <iterator>

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/ui/rect_transform.h"
#include "shell/ui/switchers.h"

namespace shell {

void ECSUIScreen::BoundMessage::Describe(engine::Fields& fields) {
  fields("target", target);
  fields("message", message);
}

void ECSUIScreen::Describe(engine::Fields& fields) {
  fields("extensions", _extensions);
  fields("showSwitchersChain", _showSwitchersChain);
  fields("hideSwitchersChain", _hideSwitchersChain);
  fields("onShow", _onShow);
  fields("onHide", _onHide);
}

void ECSUIScreen::Validate(engine::ContentCheck& check) const {
  check.Expect(Owner().GetComponent<engine::RectTransform>() != nullptr, *this, "a screen needs a `rect`");
  for (const auto* messages : {&_onShow, &_onHide}) {
    for (const BoundMessage& bound : *messages) check.ExpectSet(bound.target, *this, "target");
  }
}

void ECSUIScreen::OnMessage(std::string_view message) {
  // Other messages are ignored.
  if (message == "ShowSelf") ShowSelf();
}

ECSUIScreen& ECSUIScreen::Init(ecs::World& world, ecs::Entity entity, int id, int layer) {
  for (const auto& switcher : _showSwitchersChain) switcher->Init(*this);
  for (const auto& switcher : _hideSwitchersChain) switcher->Init(*this);
  _world = &world;
  ID = id;
  Layer = layer;

  auto& rectangle = Owner().RequireComponent<engine::RectTransform>();
  // Anchors from 0 to 1 span the parent on both axes, whatever the template had.
  rectangle.SetAnchors(engine::Vec2(0), engine::Vec2(1));
  rectangle.SetPivot(engine::Vec2(0.5F));

  // Comes last, so extensions find the screen's ID, layer and rectangle already set.
  for (const auto& extension : Extensions()) extension->Init(world, entity);
  return *this;
}

void ECSUIScreen::Show() {
  Enable();
  // Raised once the chain has been started, without waiting here for its end.
  Raise(_onShow, OnShow);
}

void ECSUIScreen::Hide() {
  // Raised before Disable, so the targets hear of it before the hiding starts.
  Raise(_onHide, OnHide);
  Disable();
}

void ECSUIScreen::ShowSelf() const {
  // Only a request: the showing is left to whatever answers the tag, and before Init nothing
  // happens.
  if (_world != nullptr) _world->NewEntity(ShowScreenTag{Layer, ID});
}

ECSUIScreen::ExtensionList ECSUIScreen::Extensions() const {
  // A list that is set replaces the search, so extensions missing from it get no Init.
  if (_extensions) return *_extensions;
  const auto all = Owner().GetComponentsInChildren<AUIEntity>(engine::Search::IncludeInactive);
  return {all.begin(), all.end()};
}

AScreenSwitcher* ECSUIScreen::Next(const Chain& chain, int current) {
  // In a chain of three, current 1 gives the last step and current 2 gives null, which marks the
  // end.
  return current + 1 < std::ssize(chain) ? chain[current + 1].Get() : nullptr;
}

void ECSUIScreen::LockSwithcer(AScreenSwitcher& switcher) {
  // The earlier holder is stopped before the new one takes its place, so there is one holder at
  // most.
  UnlockSwithcer(true);
  _lock = switcher;
}

void ECSUIScreen::UnlockSwithcer(bool checkLock) {
  // With checkLock false the lock is dropped without stopping its holder.
  if (checkLock && _lock) _lock->StopChain();
  _lock = nullptr;
}

void ECSUIScreen::Raise(const std::vector<BoundMessage>& messages, const engine::Event<>& event) {
  for (const BoundMessage& bound : messages) bound.target->SendMessage(bound.message);
  event.Invoke();
}

void ECSUIScreen::Enable() {
  UnlockSwithcer(true);
  if (_showSwitchersChain.empty()) {
    Owner().SetActive(true);
  } else {
    _showSwitchersChain.front()->Show(0);
  }
}

// Without a hide chain the first step of the show chain hides the screen, and passes on to nothing.
void ECSUIScreen::Disable() {
  UnlockSwithcer(true);
  const Chain& chain = _hideSwitchersChain.empty() ? _showSwitchersChain : _hideSwitchersChain;
  if (chain.empty()) {
    Owner().SetActive(false);
  } else {
    chain.front()->Hide(0);
  }
}

}  // namespace shell
