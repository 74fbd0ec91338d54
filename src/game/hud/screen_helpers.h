// Small aids for laying out screens: the level's caption, a movable pivot, a picture for each orientation, and entities
// for the objects inside a screen.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/view.h"
#include "shell/ui/screens.h"

namespace game {

// A screen has it redrawn by sending "UpdateView" when it is shown.
class CurrentLevelPanel final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void OnMessage(std::string_view message) override;

  void UpdateView() const;

 private:
  engine::Ref<engine::Text> _view;
  std::string _levelPrefix;  // a term, with the blank that sets it off from the number
};

class ScreenPivotSetterComponent final : public shell::AUIEntity {
 public:
  engine::Ref<engine::Canvas> canvas;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void Init(ecs::World& world, ecs::Entity screen) override;

  // The point out of which the canvas grows, from 0 to 1 across it.
  void SetScreenPivot(engine::Vec2 position) const { canvas->Rectangle().SetPivot(position); }
};

struct ScreenPivotSetter {
  engine::Ref<ScreenPivotSetterComponent> View;
};

class ScreenRatioBasedSprite final : public engine::Component {
 public:
  engine::Ref<engine::Image> targetImage;
  engine::Sprite landscapeSprite;
  engine::Sprite portraitSprite;  // also for a square screen

  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override { UpdateSprite(); }
  void OnUpdate() override;
  void UpdateSprite();

  int _screenWidth = 0;
};

class UISubElementsIniter final : public shell::AUIEntity {
 public:
  std::vector<engine::Ref<frame::ViewElement>> viewElements;

  void Describe(engine::Fields& fields) override;
  void Init(ecs::World& world, ecs::Entity screen) override;
};

}  // namespace game
