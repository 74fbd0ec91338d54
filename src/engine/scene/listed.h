// Components that can be found without searching the scenes, and those that a phase of the frame steps.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/global.h"
#include "engine/scene/component.h"

namespace engine {

// T derives from Listed<T>. An override of OnEnable or OnDisable calls this class's before anything else.
template <class T, class Base = Component>
class Listed : public Base {
 public:
  // The live one that was enabled last, or null.
  static T* Newest() {
    const std::vector<Listed*>& members = Global<Roll>().Members;
    const auto last = std::find_if(members.rbegin(), members.rend(), [](Listed* member) { return member != nullptr; });
    return last != members.rend() ? static_cast<T*>(*last) : nullptr;
  }

  // In the order in which they were enabled. They may come and go meanwhile, and one that comes is not visited. What a
  // visit throws is logged.
  template <class Visitor>
  static void ForEachLive(Visitor visit) {
    Roll& roll = Global<Roll>();
    ++roll.Walks;
    for (size_t i = 0, count = roll.Members.size(); i < count; ++i) {
      if (T* member = static_cast<T*>(roll.Members[i])) Guarded(member, [&] { visit(*member); });
    }
    --roll.Walks;
    roll.Tidy();
  }

 protected:
  void OnEnable() override {
    Base::OnEnable();
    Roll& roll = Global<Roll>();
    _placeInRoll = roll.Members.size();
    roll.Members.push_back(this);
  }

  void OnDisable() override {
    Base::OnDisable();
    Roll& roll = Global<Roll>();
    roll.Members[_placeInRoll] = nullptr;
    ++roll.Holes;
    roll.Tidy();
  }

 private:
  struct Roll {
    std::vector<Listed*> Members;  // null where one has left
    size_t Holes = 0;
    int Walks = 0;

    // Closing the holes only once they outnumber the members keeps leaving at a constant cost on average.
    void Tidy() {
      if (Walks > 0 || 2 * Holes <= Members.size()) return;
      std::erase(Members, nullptr);
      Holes = 0;
      for (size_t i = 0; i < Members.size(); ++i) Members[i]->_placeInRoll = i;
    }
  };

  size_t _placeInRoll = 0;
};

// While it is live, its Step is called once in that phase of every frame.
template <class T, Event<> FramePhases::*Phase, class Base = Component>
class Stepped : public Listed<T, Base> {
 protected:
  void OnEnable() override {
    Listed<T, Base>::OnEnable();
    Global<Stepper>();
  }

 private:
  struct Stepper {
    Subscription Stepping = (Phases().*Phase).Subscribe(&Stepped::StepAll);
  };

  static void StepAll() {
    Listed<T, Base>::ForEachLive([](Stepped& member) { member.Step(); });
  }

  virtual void Step() = 0;
};

}  // namespace engine
