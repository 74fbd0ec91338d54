// The world and its entities. An entity is a handle that is safe to keep: once the entity or its world has ended, it
// is not alive, has no components, and ignores Remove and Destroy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "ecs/pool.h"

namespace ecs {

class World;

// Outlives its world, so that a handle can find out that the world is gone.
struct WorldAnchor {
  World* Target = nullptr;
};

class Entity {
 public:
  Entity() = default;  // the null entity

  bool IsNull() const { return _anchor == nullptr; }
  bool IsAlive() const;

  // The component, added with its default value if it is absent. Throws if the entity is not alive.
  // The reference stays valid while other components come and go; after its own removal it reads as the default.
  template <class T>
  T& Get() const;

  // Adds or overwrites the component. Overwriting runs no reset.
  template <class T>
  T& Set(T value) const {
    return Get<T>() = std::move(value);
  }

  template <class T>
  bool Has() const;

  // The component, or null if it is absent.
  template <class T>
  T* Find() const;

  // Removes the component if it is there. The entity ends with its last component, so add before you remove.
  template <class T>
  void Remove() const {
    Remove(kComponentId<T>);
  }
  void Remove(ComponentId component) const;

  void Destroy() const;

  // Throws if the entity is not alive.
  World& GetWorld() const;

  // Unique among all the entities that one world ever has, and the same from run to run. 0 for the null entity.
  std::uint64_t Id() const { return std::uint64_t{_generation} << 32 | _index; }

  friend bool operator==(const Entity&, const Entity&) = default;
  friend bool operator<(const Entity& a, const Entity& b) { return a.Id() < b.Id(); }

 private:
  friend class World;
  friend class MemberList;

  Entity(const WorldAnchor* anchor, std::uint32_t index, std::uint32_t generation)
      : _anchor(anchor), _index(index), _generation(generation) {}

  // Adds the component if it is absent, and returns the pool that holds it.
  const Pool& Ensure(ComponentId component) const;

  const WorldAnchor* _anchor = nullptr;
  std::uint32_t _index = 0;
  std::uint32_t _generation = 0;
};

class World {
 public:
  World();
  ~World();  // destroys every entity that is still alive
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Entity NewEntity();

  // A fresh entity with these components, which is how a request is made: `world.NewEntity(VibroSignal{preset})`.
  template <class... Components>
  Entity NewEntity(Components... components) {
    const Entity entity = NewEntity();
    (entity.Set(std::move(components)), ...);
    return entity;
  }

  int EntityCount() const { return static_cast<int>(_slots.size() - _freeSlots.size()); }

 private:
  friend class Entity;
  friend class FilterBase;
  friend class MemberList;

  struct Slot {
    std::uint32_t Generation = 0;  // odd while an entity lives here
    std::uint32_t Components = 0;
  };

  bool Has(std::uint32_t index, ComponentId component) const {
    return (_masks[index * _maskWords + component / 64] >> component % 64 & 1) != 0;
  }
  void Flip(std::uint32_t index, ComponentId component) {
    _masks[index * _maskWords + component / 64] ^= std::uint64_t{1} << component % 64;
  }
  bool IsOccupied(std::uint32_t index) const { return _slots[index].Generation % 2 == 1; }

  template <class Visitor>
  void ForEachComponent(std::uint32_t index, Visitor visit);

  void AddSlots();
  void Add(std::uint32_t index, ComponentId component);
  void Remove(std::uint32_t index, ComponentId component);
  void Destroy(std::uint32_t index);

  // Filters over the same sets share one list.
  std::shared_ptr<MemberList> MembersOf(std::vector<ComponentId> included, std::vector<ComponentId> excluded);

  WorldAnchor* _anchor;
  std::vector<Pool> _pools;  // by component id
  std::vector<Slot> _slots;
  std::vector<std::uint32_t> _freeSlots;
  std::size_t _maskWords;
  std::vector<std::uint64_t> _masks;  // for each slot, one bit for each component type
  std::vector<std::shared_ptr<MemberList>> _memberLists;
};

inline bool Entity::IsAlive() const {
  return _anchor && _anchor->Target && _anchor->Target->_slots[_index].Generation == _generation;
}

template <class T>
T& Entity::Get() const {
  return Ensure(kComponentId<T>).template At<T>(_index);
}

template <class T>
bool Entity::Has() const {
  return IsAlive() && _anchor->Target->Has(_index, kComponentId<T>);
}

template <class T>
T* Entity::Find() const {
  return Has<T>() ? &_anchor->Target->_pools[kComponentId<T>].template At<T>(_index) : nullptr;
}

}  // namespace ecs

template <>
struct std::hash<ecs::Entity> {
  std::size_t operator()(const ecs::Entity& entity) const noexcept { return entity.Id(); }
};
