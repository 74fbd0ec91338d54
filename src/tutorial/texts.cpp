/*
 * Shows the instruction of the running tutorial step and, once no step has run for a while, a
 * reminder. ShowTutorialTextNotification reacts to signals by looking up the step's text in the
 * game config and driving the view, which fades one of two text objects in and out and distorts
 * the glyphs of the fancy one every frame. The reminder needs no signal: it counts the time
 * without a running step and then picks its text by the saved flags of the steps.
 */
#include "tutorial/texts.h"

#include <algorithm>
#include <cmath>

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "engine/localization/localization.h"
#include "mechanic/resources/ui_helpers.h"

namespace tutorial {
namespace {

constexpr StepId kFancyStep = StepId::PutWoodBoardsToBuildingSite;

constexpr float kSwell = 10;  // design pixels by which a letter's corners move outwards
constexpr float kPhasePerLetter = 0.5F;
constexpr float kSaturationSwing = 0.5F;
constexpr float kPhasePerPixel = 0.01F;

// Inactive objects are searched too, because both styles get their text while at least one of them
// may be hidden.
engine::Text* FindText(const engine::SceneObject& view) {
  return view.GetComponentInChildren<engine::Text>(engine::Search::IncludeInactive);
}

void ExpectText(engine::ContentCheck& check, const engine::Component& owner, engine::Ref<engine::SceneObject> view,
                const std::string& field) {
  // The search dereferences the view, so it runs only if the view is set.
  if (check.ExpectSet(view, owner, field))
    check.Expect(FindText(*view) != nullptr, owner, "`" + field + "` has no text");
}

// Hue and value stay as they are, so each channel's distance from the brightest scales with the saturation.
engine::Color AddSaturation(const engine::Color& color, float change) {
  const float value = std::max({color.R, color.G, color.B});
  const float spread = value - std::min({color.R, color.G, color.B});
  // Black has no saturation to change, and the division by value below needs it above zero.
  if (value <= 0) return color;
  const float saturation = spread / value + change;
  const auto channel = [&](float own, float depthOfGrey) {
    // Depth is 0 for the brightest channel and 1 for the darkest. For (1, 0.5, 0.5) and a change
    // of 0.25 the saturation goes from 0.5 to 0.75: red stays 1, and green and blue drop to 0.25,
    // which rounds to 64/255.
    const float depth = spread > 0 ? (value - own) / spread : depthOfGrey;  // a grey has the hue of red
    return std::nearbyint(engine::Clamp01(value * (1 - saturation * depth)) * 255) / 255;
  };
  return {channel(color.R, 0), channel(color.G, 1), channel(color.B, 1), color.A};
}

// Pushes the corners away from the quad's centre and shifts their colours. The negative half of
// the sine is clamped to zero, so a letter rests for half of each wave and never shrinks; at a
// phase of pi/2 letter 0 swells by the full 10 pixels.
void Ripple(engine::GlyphQuad& glyph, float phase) {
  engine::Vec2 centre{0};
  for (const engine::Vec2 vertex : glyph.Vertices) centre += vertex / 4.0F;
  const float swell =
      engine::Clamp01(std::sin(static_cast<float>(glyph.CharacterIndex) * kPhasePerLetter + phase)) * kSwell;
  for (size_t i = 0; i < glyph.Vertices.size(); ++i) {
    engine::Vec2& vertex = glyph.Vertices[i];
    // The colour is taken before the corner moves, so the colour wave follows the resting position
    // and not the swell.
    glyph.Colors[i] =
        AddSaturation(glyph.Colors[i], kSaturationSwing * std::sin(kPhasePerPixel * (vertex.x + vertex.y) + phase));
    vertex += engine::Normalized(vertex - centre) * swell;
  }
}

}  // namespace

void TutorialTextComponent::Describe(engine::Fields& fields) {
  fields("basicTutorialText", basicTutorialText);
  fields("fancyTutorialText", fancyTutorialText);
}

void TutorialTextComponent::Validate(engine::ContentCheck& check) const {
  ExpectText(check, *this, basicTutorialText, "basicTutorialText");
  ExpectText(check, *this, fancyTutorialText, "fancyTutorialText");
}

void TutorialTextComponent::Init(ecs::World& world, ecs::Entity /*screen*/) {
  world.NewEntity(TutorialText{*this}, game::InitUIViewTag{});
  // _isActive starts as true, so this first Hide gets past its guard and puts both objects away at
  // once.
  Hide(true);
}

void TutorialTextComponent::Show(bool isFancy) {
  if (_isActive && isFancy == _isFancy) return;
  _isActive = true;
  _isFancy = isFancy;
  // A fade-out that is still running is brought to its end first, so that it can't work against
  // the fade-in that follows.
  CompleteTweens();
  mechanic::TweeningHelpers::ActivateObjectWithFadeIn(isFancy ? fancyTutorialText : basicTutorialText,
                                                      TextAppearAnimationDuration);
}

void TutorialTextComponent::Hide(bool instant) {
  if (!_isActive) return;
  _isActive = false;
  CompleteTweens();
  mechanic::TweeningHelpers::DeactivateObjectWithFadeOut(basicTutorialText, TextAppearAnimationDuration);
  mechanic::TweeningHelpers::DeactivateObjectWithFadeOut(fancyTutorialText, TextAppearAnimationDuration);
  if (instant) CompleteTweens();
}

// Both styles get the text, so this may be called before Show has chosen one.
void TutorialTextComponent::SetText(const std::string& text) const {
  FindText(*basicTutorialText)->SetText(text);
  FindText(*fancyTutorialText)->SetText(text);
}

void TutorialTextComponent::OnUpdate() {
  // Hide leaves _isFancy as it is, so the ripple goes on through the fade-out until the object is
  // inactive.
  if (!_isFancy || !fancyTutorialText->IsActive()) return;
  const auto phase = static_cast<float>(engine::Time().Now() * ChangeSpeed);
  for (engine::GlyphQuad& glyph : FindText(*fancyTutorialText)->RebuildGlyphs()) Ripple(glyph, phase);
}

void TutorialTextComponent::CompleteTweens() const {
  engine::CompleteTweens(basicTutorialText);
  engine::CompleteTweens(fancyTutorialText);
}

void ShowTutorialTextNotification::Run() {
  // Completions are handled first. If one step ends and another starts in the same run, the new
  // text is shown after the hide and stays.
  if (!_endTutorial.IsEmpty()) {
    for (auto [entity, text] : _tutorialText) text.View->Hide(false);
  }
  // A new view may have missed the start signals of steps that are already running, so it is
  // filled from the running steps themselves. Each open one is asked in turn, and the last that
  // has a text wins.
  for (auto [entity, text] : _initTutorialText) {
    bool isShown = false;
    for (auto [step, progress] : _tutorialStepInProgress) {
      if (!progress.CurrentStep->IsCompleted()) isShown |= ShowText(*text.View, progress.CurrentStep->TutorialStepId);
    }
    if (!isShown) text.View->Hide(false);
    entity.Remove<game::InitUIViewTag>();
  }
  for (auto [signal, start] : _startTutorial) {
    for (auto [entity, text] : _tutorialText) ShowText(*text.View, start.TutorialStep->TutorialStepId);
  }
}

// Uses the first notification for the step. Without one it returns false and doesn't touch the
// view.
bool ShowTutorialTextNotification::ShowText(TutorialTextComponent& tutorialTextComponent, StepId tutorialStep) const {
  for (const game::TutorialTextNotification& notification : _gameConfig->tutorialTextNotifications) {
    if (notification.tutorialStepId != tutorialStep) continue;
    tutorialTextComponent.SetText(engine::Translate(notification.text));
    tutorialTextComponent.Show(tutorialStep == kFancyStep);
    return true;
  }
  return false;
}

void TutorialReminderComponent::Reminder::Describe(engine::Fields& fields) {
  fields("afterStep", afterStep);
  fields("untilStep", untilStep);
  fields("text", text);
}

void TutorialReminderComponent::Describe(engine::Fields& fields) {
  fields("gameConfig", gameConfig);
  fields("view", view);
  fields("delay", delay);
  fields("reminders", reminders);
}

void TutorialReminderComponent::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(gameConfig, *this, "gameConfig");
  ExpectText(check, *this, view, "view");
  for (const Reminder& reminder : reminders) engine::ExpectTerm(check, *this, reminder.text);
}

void TutorialReminderComponent::Init(ecs::World& world, ecs::Entity /*screen*/) {
  _running = ecs::Filter<TutorialStepInProgress>(world);
  view->SetActive(false);
}

void TutorialReminderComponent::OnUpdate() {
  // Any running step sets the clock back to zero, so the delay is counted anew from the end of the
  // last one.
  _idleTime = _running.IsEmpty() ? _idleTime + engine::Time().DeltaTime() : 0;
  const Reminder* reminder = _idleTime > delay ? FindReminder() : nullptr;
  if (reminder == nullptr) {
    view->SetActive(false);
  } else if (!view->IsActiveSelf()) {
    // Done only as the view appears; on every frame it would start the fade-in over and over.
    FindText(*view)->SetTerm(reminder->text);
    mechanic::TweeningHelpers::ActivateObjectWithFadeIn(view, TutorialTextComponent::TextAppearAnimationDuration);
  }
}

const TutorialReminderComponent::Reminder* TutorialReminderComponent::FindReminder() const {
  if (!gameConfig->tutorialIsEnabled) return nullptr;  // a save may stand between two steps for good
  for (const Reminder& reminder : reminders) {
    if (IsSavedAsCompleted(reminder.afterStep) && !IsSavedAsCompleted(reminder.untilStep)) return &reminder;
  }
  return nullptr;
}

}  // namespace tutorial
