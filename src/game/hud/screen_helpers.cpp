/*
 * Holds four screen aids that work apart from one another. The caption is written on a message and
 * the sprite chosen when the screen's width changes, while the other two do their work once, in
 * Init, by setting up entities.
 */
#include "game/hud/screen_helpers.h"

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/core/application.h"
#include "engine/localization/localization.h"
#include "shell/levels/progression.h"

namespace game {

void CurrentLevelPanel::Describe(engine::Fields& fields) {
  fields("view", _view);
  fields("levelPrefix", _levelPrefix);
}

void CurrentLevelPanel::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(_view, *this, "view");
  engine::ExpectTerm(check, *this, _levelPrefix);
}

void CurrentLevelPanel::OnMessage(std::string_view message) {
  if (message == "UpdateView") UpdateView();
}

void CurrentLevelPanel::UpdateView() const {
  // Levels are counted from 0 but shown from 1, so level 4 reads as 5.
  _view->SetText(engine::Translate(_levelPrefix) + std::to_string(shell::ProgressionInfo::CurrentLevel() + 1));
}

void ScreenPivotSetterComponent::Describe(engine::Fields& fields) { fields("canvas", canvas); }

void ScreenPivotSetterComponent::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(canvas, *this, "canvas");
}

// The handle goes on the screen's own entity, so whoever holds the screen can reach the pivot.
void ScreenPivotSetterComponent::Init(ecs::World& /*world*/, ecs::Entity screen) {
  screen.Set(ScreenPivotSetter{*this});
}

void ScreenRatioBasedSprite::Describe(engine::Fields& fields) {
  fields("targetImage", targetImage);
  fields("landscapeSprite", landscapeSprite);
  fields("portraitSprite", portraitSprite);
}

void ScreenRatioBasedSprite::OnUpdate() {
  // Turning a 1080 by 1920 screen makes it 1920 wide, which is enough to notice the new
  // orientation.
  if (engine::Screen().Size().x != _screenWidth) UpdateSprite();
}

void ScreenRatioBasedSprite::UpdateSprite() {
  // Recorded before the image is tested, so that a missing image doesn't bring the call back in
  // every frame.
  _screenWidth = engine::Screen().Size().x;
  if (!targetImage) return;
  const bool isLandscape = engine::Screen().Orientation() == engine::ScreenOrientation::Landscape;
  targetImage->SetSprite(isLandscape ? landscapeSprite : portraitSprite);
}

void UISubElementsIniter::Describe(engine::Fields& fields) { fields("viewElements", viewElements); }

void UISubElementsIniter::Init(ecs::World& world, ecs::Entity /*screen*/) {
  for (const auto& element : viewElements) element->Spawn(world.NewEntity(), world);
}

}  // namespace game
