/*
 * Finds the ends of a filter's member list and squeezes out the holes that departed entities
 * leave, keeping the order of the rest.
 */
#include "ecs/member_list.h"

#include <algorithm>

namespace ecs {

MemberList::MemberList(World& world, std::vector<ComponentId> included, std::vector<ComponentId> excluded)
    : _isOverOneComponent(included.size() == 1 && excluded.empty()),
      _world(&world),
      _included(std::move(included)),
      _excluded(std::move(excluded)) {}

bool MemberList::Matches(std::uint32_t index) const {
  const auto has = [&](ComponentId component) { return _world->Has(index, component); };
  return std::ranges::all_of(_included, has) && std::ranges::none_of(_excluded, has);
}

Entity MemberList::First() const {
  // During a walk End() is _walkEnd, so entities still waiting to join aren't found.
  for (std::size_t place = 0; place < End(); ++place) {
    if (!IsHole(place)) return EntityAt(place);
  }
  return {};
}

Entity MemberList::Last() const {
  for (std::size_t place = End(); place-- > 0;) {
    if (!IsHole(place)) return EntityAt(place);
  }
  return {};
}

// Moves members, so it runs only when no walk is open: {kNone, kNone, 7} becomes {7}, and
// _places[7] drops from 2 to 0.
void MemberList::CloseHoles() {
  std::erase(_members, kNone);
  for (std::uint32_t place = 0; place < _members.size(); ++place) _places[_members[place]] = place;
}

}  // namespace ecs
