/*
 * Keeps entities as slots whose generation, component count and mask bits say who lives there and
 * what they carry. Handles come in through the Entity methods, which check that they are alive
 * before the private World methods change the slot. Those methods update the mask, then the member
 * lists that filters read, and clear the pool last, because a reset may call back into the world.
 * An entity ends by Destroy or by losing its last component.
 */
#include "ecs/world.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <mutex>
#include <stdexcept>

#include "ecs/member_list.h"
#include "ecs/type_name.h"

namespace ecs {
namespace {

// Anchors are never freed or reused: one pointer for each world is the price of handles that can't dangle.
WorldAnchor* NewAnchor(World* world) {
  static std::mutex mutex;
  // The deque is made with new and never deleted, so handles in static objects can still read it
  // at exit. Growing at the back leaves earlier anchors at their addresses.
  static auto& anchors = *new std::deque<WorldAnchor>;
  const std::lock_guard lock(mutex);
  return &anchors.emplace_back(WorldAnchor{world});
}

[[noreturn]] void ThrowNotAlive(const Entity& entity, ComponentId component) {
  throw std::logic_error("Can't get " + ShortName(*ComponentTypes()[component].Type) + " of " +
                         (entity.IsNull() ? "the null entity" : "an entity that has ended"));
}

}  // namespace

// Every signal passes through these two, and each has one caller.
[[gnu::always_inline]] inline void World::Add(std::uint32_t index, ComponentId component) {
  Pool& pool = _pools[component];
  pool.Reserve(index);
  // Flip is an exclusive or: adding a component that is already there would clear its bit. Callers
  // check Has first.
  Flip(index, component);
  ++_slots[index].Components;
  for (MemberList* list : pool.IncludedBy) list->JoinIfMatching(index);
  for (MemberList* list : pool.ExcludedBy) list->Leave(index);
}

// Expects the component to be present, so a count of 1 means that this is the last one and the
// entity ends.
[[gnu::always_inline]] inline void World::Remove(std::uint32_t index, ComponentId component) {
  if (_slots[index].Components == 1) return Destroy(index);
  Pool& pool = _pools[component];
  Flip(index, component);
  --_slots[index].Components;
  for (MemberList* list : pool.IncludedBy) list->Leave(index);
  for (MemberList* list : pool.ExcludedBy) list->JoinIfMatching(index);
  // The reset may use the world, so it runs once the mask, the count and the lists agree.
  pool.Clear(index);
}

const Pool& Entity::Ensure(ComponentId component) const {
  if (!IsAlive()) ThrowNotAlive(*this, component);
  World& world = *_anchor->Target;
  if (!world.Has(_index, component)) world.Add(_index, component);
  return world._pools[component];
}

void Entity::Remove(ComponentId component) const {
  if (IsAlive() && _anchor->Target->Has(_index, component)) _anchor->Target->Remove(_index, component);
}

void Entity::Destroy() const {
  if (IsAlive()) _anchor->Target->Destroy(_index);
}

World& Entity::GetWorld() const {
  if (!IsAlive()) throw std::logic_error("An entity that is not alive has no world");
  return *_anchor->Target;
}

// Pools and mask width are fixed here from the component types known now. The width rounds up: 64
// types need one word, 65 need (65 + 63) / 64 = 2.
World::World()
    : _anchor(NewAnchor(this)),
      _pools(ComponentTypes().begin(), ComponentTypes().end()),
      _maskWords((_pools.size() + 63) / 64) {}

World::~World() {
  // A reset may make new entities, also in slots that were already passed.
  while (EntityCount() > 0) {
    for (std::uint32_t index = 0; index < _slots.size(); ++index) {
      if (IsOccupied(index)) Destroy(index);
    }
  }
  // Handles keep finding the world until here, since the resets above may need it.
  _anchor->Target = nullptr;
}

Entity World::NewEntity() {
  if (_freeSlots.empty()) AddSlots();
  const std::uint32_t index = _freeSlots.back();
  _freeSlots.pop_back();
  // Living generations are odd: a slot goes from 0 to 1 for its first entity, to 2 when that ends
  // and to 3 for the next, so the first handle no longer matches.
  return {_anchor, index, ++_slots[index].Generation};
}

void World::AddSlots() {
  _slots.resize(_slots.size() + kPageSize);
  _masks.resize(_slots.size() * _maskWords);
  for (const auto& list : _memberLists) list->Reserve(_slots.size());
  // Pushed from high to low, because NewEntity takes from the back and so hands out the lowest new
  // index first.
  for (std::uint32_t i = 1; i <= kPageSize; ++i) _freeSlots.push_back(static_cast<std::uint32_t>(_slots.size()) - i);
}

// Stops after as many bits as the slot has components. Each word is copied before its bits are
// visited, so the visitor may flip them: 10100 in binary gives 2, then 4. The mask is looked up
// afresh for each word, as a reset can make it grow.
template <class Visitor>
void World::ForEachComponent(std::uint32_t index, Visitor visit) {
  for (std::uint32_t word = 0, remaining = _slots[index].Components; remaining > 0; ++word) {
    for (auto bits = _masks[index * _maskWords + word]; bits != 0; bits &= bits - 1, --remaining) {
      visit(word * 64 + std::countr_zero(bits));
    }
  }
}

void World::Destroy(std::uint32_t index) {
  // Resets may use the world: before the first runs the entity is dead and in no filter, and its slot stays taken.
  ++_slots[index].Generation;
  // A list that excludes one of these components can't hold the entity, so the including lists are
  // enough.
  ForEachComponent(index, [&](ComponentId component) {
    for (MemberList* list : _pools[component].IncludedBy) list->Leave(index);
  });
  ForEachComponent(index, [&](ComponentId component) {
    Flip(index, component);
    _pools[component].Clear(index);
  });
  _slots[index].Components = 0;
  _freeSlots.push_back(index);
}

// Sorting makes {A, B} and {B, A} find the same list. The world keeps every list it makes, so the
// plain pointers in the pools stay good.
std::shared_ptr<MemberList> World::MembersOf(std::vector<ComponentId> included, std::vector<ComponentId> excluded) {
  std::sort(included.begin(), included.end());
  std::sort(excluded.begin(), excluded.end());
  for (const auto& list : _memberLists) {
    if (list->IsOver(included, excluded)) return list;
  }
  auto list = std::make_shared<MemberList>(*this, included, excluded);
  list->Reserve(_slots.size());
  for (const ComponentId component : included) _pools[component].IncludedBy.push_back(list.get());
  for (const ComponentId component : excluded) _pools[component].ExcludedBy.push_back(list.get());
  // The pools report changes from now on; entities that already match have to be entered here.
  for (std::uint32_t index = 0; index < _slots.size(); ++index) {
    if (IsOccupied(index) && list->Matches(index)) list->JoinIfMatching(index);
  }
  return _memberLists.emplace_back(std::move(list));
}

}  // namespace ecs
