#include "ecs/member_list.h"

#include <utility>

namespace ecs {

MemberList::MemberList(World& world, std::vector<ComponentId> included, std::vector<ComponentId> excluded)
    : _world(&world), _included(std::move(included)), _excluded(std::move(excluded)) {}

Entity MemberList::First() const {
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

void MemberList::CloseHoles() {
  std::erase(_members, kNone);
  for (std::uint32_t place = 0; place < _members.size(); ++place) _places[_members[place]] = place;
}

}  // namespace ecs
