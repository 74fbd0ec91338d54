// The live components of one type, stepped in a phase of the frame: each joins in OnEnable and leaves in OnDisable.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {

// Members are stepped in the order of joining. They may come and go meanwhile; one that comes waits for the next frame.
template <class T>
class LiveList {
 public:
  LiveList(Event<>& phase, void (T::*step)()) : _stepping(phase.Subscribe([this, step] { StepAll(step); })) {}

  void Add(T& component) { _members.push_back(&component); }
  void Remove(T& component) { std::ranges::replace(_members, &component, static_cast<T*>(nullptr)); }

  // The member of longest standing, or null.
  T* First() const {
    const auto first = std::ranges::find_if(_members, [](const T* member) { return member != nullptr; });
    return first != _members.end() ? *first : nullptr;
  }

 private:
  void StepAll(void (T::*step)()) {
    std::erase(_members, nullptr);
    for (size_t i = 0, count = _members.size(); i < count; ++i) {
      if (T* member = _members[i]) Guarded(member, [&] { (member->*step)(); });
    }
  }

  std::vector<T*> _members;  // null where one has left
  Subscription _stepping;
};

}  // namespace engine
