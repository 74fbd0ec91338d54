// Tells the world, by a tag, when the application is without the focus.
#pragma once

#include "ecs/ecs.h"
#include "engine/scene/component.h"

namespace frame {

struct ApplicationIsNotFocusedTag {};

// A scene component and a system at once. It does nothing until a list has borrowed and initialised it.
class ApplicationFocusTracker final : public engine::Component, public ecs::InitSystem {
 public:
  void Init() override { _isInList = true; }
  void Destroy() override { _isInList = false; }

 private:
  void OnCreate() override;
  void OnApplicationFocus(bool hasFocus);

  bool _isInList = false;
  ecs::Filter<ApplicationIsNotFocusedTag> _hasNoFocus{this};
};

}  // namespace frame
