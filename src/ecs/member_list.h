// The entities that match one filter, in the order in which they joined. The world keeps the list up to date.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "ecs/world.h"

namespace ecs {

class MemberList {
 public:
  MemberList() = default;  // of no world, and always empty
  MemberList(World& world, std::vector<ComponentId> included, std::vector<ComponentId> excluded);

  bool IsOver(const std::vector<ComponentId>& included, const std::vector<ComponentId>& excluded) const {
    return _included == included && _excluded == excluded;
  }

  bool Matches(std::uint32_t index) const;

  // Makes room for every entity index below `capacity`.
  void Reserve(std::size_t capacity) { _places.resize(capacity, kNone); }

  int Count() const { return _count; }
  Entity First() const;
  Entity Last() const;

  // For an entity that has just gained an included component, or lost an excluded one.
  [[gnu::always_inline]] void JoinIfMatching(std::uint32_t index) {
    if (!_isOverOneComponent && !Matches(index)) return;
    _places[index] = static_cast<std::uint32_t>(_members.size());
    ++(_walks > 0 ? _waiting : _count);
    _members.push_back(index);
  }

  // A member leaves a hole, so that the others keep their order and a walk keeps its place.
  void Leave(std::uint32_t index) {
    if (_places[index] == kNone) return;
    const std::uint32_t place = std::exchange(_places[index], kNone);
    _members[place] = kNone;
    if (_walks > 0) {
      --(place < _walkEnd ? _count : _waiting);
    } else {
      --_count;
      Tidy();
    }
  }

  // Places stay put from the first BeginWalk to the last EndWalk. Returns the place at which the walk ends.
  std::size_t BeginWalk() {
    if (_walks++ == 0) _walkEnd = _members.size();
    return _walkEnd;
  }

  void EndWalk() {
    if (--_walks > 0) return;
    _count += std::exchange(_waiting, 0);
    Tidy();
  }

  bool IsHole(std::size_t place) const { return _members[place] == kNone; }

  Entity EntityAt(std::size_t place) const {
    const std::uint32_t index = _members[place];
    return {_world->_anchor, index, _world->_slots[index].Generation};
  }

  template <class T>
  T& ComponentAt(std::size_t place) const {
    return _world->_pools[kComponentId<T>].template At<T>(_members[place]);
  }

 private:
  static constexpr std::uint32_t kNone = UINT32_MAX;

  std::size_t End() const { return _walks > 0 ? _walkEnd : _members.size(); }

  // Closing the holes only once they outnumber the members keeps leaving at a constant cost on average.
  void Tidy() {
    if (_count == 0) {
      _members.clear();
    } else if (_members.size() > 2 * static_cast<std::size_t>(_count)) {
      CloseHoles();
    }
  }
  void CloseHoles();

  bool _isOverOneComponent = false;  // as for most signals: having it is all there is to test
  int _count = 0;
  int _waiting = 0;  // joined during a walk: they stand at or after _walkEnd and don't count yet
  int _walks = 0;
  std::size_t _walkEnd = 0;
  World* _world = nullptr;              // followed only while there are members, and they end with the world
  std::vector<std::uint32_t> _members;  // entity indices, kNone for a hole
  std::vector<std::uint32_t> _places;   // by entity index: its place in _members, or kNone
  std::vector<ComponentId> _included;
  std::vector<ComponentId> _excluded;
};

}  // namespace ecs
