#include "ecs/filter.h"

namespace ecs {

FilterBase::FilterBase() : _list(std::make_shared<MemberList>()) {}

FilterBase::FilterBase(System* owner, std::initializer_list<ComponentId> included,
                       std::initializer_list<ComponentId> excluded)
    : _list(std::make_shared<MemberList>()), _included(included), _excluded(excluded) {
  DeclareIn(*owner);
}

FilterBase::FilterBase(World& world, std::initializer_list<ComponentId> included,
                       std::initializer_list<ComponentId> excluded)
    : _list(world.MembersOf(included, excluded)) {}

// Out of line, so that each of the hundreds of filter fields costs a call rather than its own copy of this code.
FilterBase::FilterBase(const FilterBase& other) = default;
FilterBase& FilterBase::operator=(const FilterBase& other) = default;
FilterBase::~FilterBase() = default;

std::vector<Entity> FilterBase::ToVector() const {
  std::vector<Entity> members;
  members.reserve(Count());
  for (const Entity member : Entities()) members.push_back(member);
  return members;
}

void FilterBase::Resolve(World& world, const Services& /*services*/) { _list = world.MembersOf(_included, _excluded); }

}  // namespace ecs
