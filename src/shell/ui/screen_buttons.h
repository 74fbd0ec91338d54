// Extensions that turn the click of a button into something that happens in the world.
#pragma once

#include "engine/ui/button.h"
#include "shell/ui/screens.h"

namespace shell {

// A subclass that overrides Describe, Validate, Init or OnCreate calls this class's too.
class WordEventButton : public AUIEntity {
 public:
  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void Init(ecs::World& world, ecs::Entity screen) override;

  // Called at each click, but not before Init.
  virtual void Do() = 0;

 protected:
  void OnCreate() override;
  engine::Ref<engine::Button> GetButton() const;

  ecs::World* _world = nullptr;
  ecs::Entity _screen;

 private:
  engine::Ref<engine::Button> _button;  // the button of its own object if not set
};

class ShowScreenButton final : public WordEventButton {
 public:
  void Describe(engine::Fields& fields) override;
  void Do() override { Action(); }

  void Action() const;  // requests the target screen; does nothing before Init

 private:
  int _targetID = 0;
  int _targetLayer = 0;
};

}  // namespace shell
