// Filters: the entities that have some components and lack others, in the order in which they came to match.
//
//   ecs::Filter<Health, PlayerTag>::Without<DeadTag> _players{this};   // a system's field
//   ecs::Filter<Health> wounded{world};                                // anywhere else
//
//   for (auto [player, health] : _players) ...                         // tags are left out of the binding
//   for (ecs::Entity player : _players.Entities()) ...
//
// A walk may change anything. An entity that comes to match joins when the walk ends, so none is visited twice; one
// that stops matching is passed over from then on, so a binding never refers to a component that has already gone.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "ecs/member_list.h"
#include "ecs/system.h"
#include "ecs/world.h"

namespace ecs {

// One pass over a filter's members, for as long as this iterator lives.
class EntityWalk {
 public:
  explicit EntityWalk(MemberList& list) : _list(list), _end(list.Count() > 0 ? list.BeginWalk() : 0) { SkipHoles(); }
  ~EntityWalk() {
    if (_end > 0) _list.EndWalk();
  }
  EntityWalk(const EntityWalk&) = delete;
  EntityWalk& operator=(const EntityWalk&) = delete;

  Entity operator*() const { return _list.EntityAt(_place); }
  bool operator==(std::default_sentinel_t /*end*/) const { return _place == _end; }
  void operator++() {
    ++_place;
    SkipHoles();
  }

 protected:
  MemberList& _list;
  std::size_t _place = 0;

 private:
  void SkipHoles() {
    while (_place != _end && _list.IsHole(_place)) ++_place;
  }

  std::size_t _end;
};

// A pass that also hands out the components that hold data.
template <class... Data>
class ComponentWalk : public EntityWalk {
 public:
  using EntityWalk::EntityWalk;

  template <class T>
  using With = std::conditional_t<std::is_empty_v<T>, ComponentWalk, ComponentWalk<Data..., T>>;

  std::tuple<Entity, Data&...> operator*() const {
    return {_list.EntityAt(_place), _list.ComponentAt<Data>(_place)...};
  }
};

template <class Walk, class... Components>
struct WalkOver {
  using Type = Walk;
};

template <class Walk, class First, class... Rest>
struct WalkOver<Walk, First, Rest...> : WalkOver<typename Walk::template With<First>, Rest...> {};

class EntityRange {
 public:
  explicit EntityRange(MemberList& list) : _list(list) {}

  EntityWalk begin() const { return EntityWalk(_list); }
  std::default_sentinel_t end() const { return {}; }

 private:
  MemberList& _list;
};

// What all filters have in common. A filter is empty until it has a world, and again once that world has ended.
class FilterBase : private Dependency {
 public:
  FilterBase();  // of no world
  FilterBase(System* owner, std::initializer_list<ComponentId> included, std::initializer_list<ComponentId> excluded);
  FilterBase(World& world, std::initializer_list<ComponentId> included, std::initializer_list<ComponentId> excluded);
  FilterBase(const FilterBase& other);
  FilterBase& operator=(const FilterBase& other);
  ~FilterBase();

  bool IsEmpty() const { return _list->Count() == 0; }
  int Count() const { return _list->Count(); }

  // The member that joined first or last; the null entity if there is none.
  Entity First() const { return _list->First(); }
  Entity Last() const { return _list->Last(); }

  EntityRange Entities() const { return EntityRange(*_list); }

  // The present members, to index or sort.
  std::vector<Entity> ToVector() const;

 protected:
  MemberList& List() const { return *_list; }

 private:
  void Resolve(World& world, const Services& services) override;

  std::shared_ptr<MemberList> _list;
  std::vector<ComponentId> _included;
  std::vector<ComponentId> _excluded;
};

template <class... Included>
class Filter : public FilterBase {
  static_assert(sizeof...(Included) > 0, "A filter needs a component to look for");

 public:
  // Also a Filter<Included...>, so one function can take both.
  template <class... Excluded>
  class Without;

  Filter() = default;
  explicit Filter(System* owner) : FilterBase(owner, {kComponentId<Included>...}, {}) {}
  explicit Filter(World& world) : FilterBase(world, {kComponentId<Included>...}, {}) {}

  auto begin() const { return typename WalkOver<ComponentWalk<>, Included...>::Type(List()); }
  std::default_sentinel_t end() const { return {}; }

 private:
  template <class Source>
  Filter(Source& source, std::initializer_list<ComponentId> excluded)
      : FilterBase(source, {kComponentId<Included>...}, excluded) {}
};

template <class... Included>
template <class... Excluded>
class Filter<Included...>::Without : public Filter<Included...> {
 public:
  Without() = default;
  explicit Without(System* owner) : Filter<Included...>(owner, {kComponentId<Excluded>...}) {}
  explicit Without(World& world) : Filter<Included...>(world, {kComponentId<Excluded>...}) {}
};

}  // namespace ecs
