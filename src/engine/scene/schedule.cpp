/*
 * Keeps a roll of components for each callback and calls them in the order they joined. `_wanted`
 * holds the rolls a component belongs in, `_listed` those it is on now, so enlisting twice adds
 * nothing. One that still wants its start waits on that roll alone.
 */
#include "engine/scene/schedule.h"

#include <utility>

namespace engine {

void ComponentSchedule::Enlist(Component& component) {
  if ((component._wanted & Component::kStart) != 0) return Add(_start, component);
  Add(_fixedUpdate, component);
  Add(_update, component);
  Add(_lateUpdate, component);
}

void ComponentSchedule::Start() {
  // What a start brings to life is started in the same pass.
  while (!_start.Members.empty()) {
    for (const Ref<Component>& member : std::exchange(_start.Members, {})) {
      Component* component = member.Get();
      if (component == nullptr) continue;
      // Cleared even if it is no longer live, so that a later Enlist can list it again.
      component->_listed &= ~Component::kStart;
      if (!component->_live) continue;
      // Otherwise Enlist below would put it back on the start roll, to be started over and over.
      component->_wanted &= ~Component::kStart;
      Guarded(member, [&] { (component->*_start.Call)(); });
      Enlist(*component);
    }
  }
}

void ComponentSchedule::Add(Roll& roll, Component& component) {
  if ((component._wanted & roll.Kind) == 0 || (component._listed & roll.Kind) != 0) return;
  component._listed |= roll.Kind;
  roll.Members.emplace_back(component);
}

void ComponentSchedule::Run(Roll& roll) {
  // By index, since a callback may add members; those wait for the next pass.
  for (size_t i = 0, count = roll.Members.size(); i < count; ++i) {
    Component* component = roll.Members[i].Get();
    if (component != nullptr && component->_live) Guarded(component, [&] { (component->*roll.Call)(); });
  }
  std::erase_if(roll.Members, [&](const Ref<Component>& member) {
    Component* component = member.Get();
    if (component == nullptr) return true;
    const bool stays = component->_live && (component->_wanted & roll.Kind) != 0;
    // With the bit left set, Add would turn the component away when it comes alive again.
    if (!stays) component->_listed &= ~roll.Kind;
    return !stays;
  });
}

}  // namespace engine
