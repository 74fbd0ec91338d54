#include "game/hud/state_buttons.h"

#include "engine/content/fields.h"
#include "shell/input/touch_controls.h"
#include "shell/states/game_state.h"

namespace game {
namespace {

// A second tap finds either that the screen is on its way out, or that the first has entered the state already. A
// state that is current is not entered again: a round that is won must not be paid for twice.
template <class State>
void EnterFrom(ecs::Entity screen) {
  const auto* record = screen.Find<shell::UIScreen>();
  if (record == nullptr || !record->Active) return;
  ecs::World& world = screen.GetWorld();
  if (ecs::Filter<State>(world).IsEmpty()) shell::StateFactory::CreateState<State>(world);
}

}  // namespace

void StateTransitionButton::Describe(engine::Fields& fields) {
  WordEventButton::Describe(fields);
  fields("state", _state);
}

void StateTransitionButton::Do() {
  switch (_state) {
    case States::NextLevelState: return EnterFrom<shell::NextLevelState>(_screen);
    case States::GamePlayState: return EnterFrom<shell::GamePlayState>(_screen);
    case States::RoundCompletedState: return EnterFrom<shell::RoundCompletedState>(_screen);
    case States::RoundFailedState: return EnterFrom<shell::RoundFailedState>(_screen);
    case States::RestartRoundState: return EnterFrom<shell::RestartRoundState>(_screen);
  }
}

void TTSButton::Init(ecs::World& /*world*/, ecs::Entity screen) { _entity = screen; }

void TTSButton::OnPointerDown(const engine::PointerEvent& /*event*/) { EnterFrom<shell::GamePlayState>(_entity); }

void TTSButton::OnUpdate() {
  shell::TouchControls* controls = shell::TouchControlsView::TouchControls();
  if (controls != nullptr && controls->Keyboard().KeyboardMove().Phase() == engine::InputActionPhase::Started) {
    EnterFrom<shell::GamePlayState>(_entity);
  }
}

}  // namespace game
