/*
 * Puts a template load off until the end-of-frame phase and keeps its outcome in a state that
 * copies of the handle share. The subscribed callback either holds the template or records the
 * error text. The queries read that state, and without one they answer not done, not failed and no
 * result.
 */
#include "engine/content/address.h"

#include "engine/content/library.h"
#include "engine/core/application.h"

namespace engine {

struct AddressLoad::State {
  Subscription Pending;
  Ref<Template> Loaded;
  std::string Error;
  bool IsDone = false;
};

AddressLoad AddressLoad::Start(std::string address) {
  AddressLoad load;
  load._state = std::make_shared<State>();
  State& state = *load._state;
  state.Pending = Phases().EndOfFrame.Subscribe([&state, address = std::move(address)] {
    state.Pending.Cancel();
    state.IsDone = true;
    try {
      state.Loaded = static_cast<Template&>(Content().Hold(address, RefTargetOf<Template>()));
    } catch (const std::exception& error) {
      state.Error = error.what();
    }
  });
  return load;
}

bool AddressLoad::IsDone() const { return _state && _state->IsDone; }

bool AddressLoad::HasFailed() const { return !Error().empty(); }

float AddressLoad::Progress() const { return IsDone() ? 1 : 0; }

const std::string& AddressLoad::Error() const {
  static const std::string none;
  return _state ? _state->Error : none;
}

Ref<Template> AddressLoad::Result() const { return _state ? _state->Loaded : nullptr; }

void AddressLoad::Release() {
  if (!_state) return;
  _state->Pending.Cancel();
  // Only a load that got its template gives it back, and clearing the reference keeps a second
  // Release from doing so again.
  if (_state->Loaded) Content().Release(*_state->Loaded);
  _state->Loaded = nullptr;
}

}  // namespace engine
