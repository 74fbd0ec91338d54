// Which components the engine calls each frame: the live ones that override the callback, in the order they came alive.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

class ComponentSchedule {
 public:
  // A component that came alive. One that stops being live drops out by itself.
  void Enlist(Component& component);

  void Start();
  void FixedUpdate() { Run(_fixedUpdate); }
  void Update() { Run(_update); }
  void LateUpdate() { Run(_lateUpdate); }

 private:
  struct Roll {
    Component::Callback Kind;
    void (Component::*Call)();
    std::vector<Ref<Component>> Members;
  };

  static void Add(Roll& roll, Component& component);
  static void Run(Roll& roll);

  Roll _start{Component::kStart, &Component::OnStart, {}};
  Roll _fixedUpdate{Component::kFixedUpdate, &Component::OnFixedUpdate, {}};
  Roll _update{Component::kUpdate, &Component::OnUpdate, {}};
  Roll _lateUpdate{Component::kLateUpdate, &Component::OnLateUpdate, {}};
};

}  // namespace engine
