// A button that tells what the pointer does to it, and two ways in which its parts can answer.
#pragma once

#include <vector>

#include "engine/tween/ease.h"
#include "engine/ui/button.h"

namespace shell {

// Each event is raised before its flag changes.
class ButtonWithPointerEvents final : public engine::Button {
 public:
  engine::Event<> OnDown;
  engine::Event<> OnUp;
  engine::Event<> OnEnter;
  engine::Event<> OnExit;
  bool Pressed = false;
  bool Hovered = false;

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
};

// Shrinks the button's content while it is pressed.
class ButtonPressScaler final : public engine::Component {
 public:
  engine::Ref<ButtonWithPointerEvents> button;  // that of its own object if not set
  engine::Ref<engine::SceneObject> buttonContentTransform;
  float scalePower = 0.15F;    // the share of its size that it loses
  float scaleDuration = 0.2F;  // seconds of real time, as buttons also work while the game stands still

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;

 private:
  void OnCreate() override;
  void SetPressedScale() const;
  void SetNormalScale() const;
  void ScaleTo(float share, engine::Ease ease) const;

  engine::Vec3 _normalScale = engine::kOne;
};

// Has further graphics follow the button's colours.
class ButtonSubGraphicsColorer final : public engine::Component {
 public:
  engine::Ref<ButtonWithPointerEvents> button;  // that of its own object if not set
  std::vector<engine::Ref<engine::Graphic>> subGraphics;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;

 private:
  void OnCreate() override;
  void ColorSubSpritesPressed() const;
  void ColorSubSpritesDepressed() const;
  void ColorSubSpritesHovered() const;
  void ColorSubSpritesUnhovered() const;
  void ColorSubGraphics(const engine::Color& color) const;
};

}  // namespace shell
