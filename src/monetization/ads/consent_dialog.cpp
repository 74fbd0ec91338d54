/*
 * Holds the start-up back until the privacy notice is settled. InitService polls _canLoadGame once
 * a frame, and Init, the accept button or GDPRNotNeeded sets it. Acceptance is stored as a
 * preference key, so later runs pass straight through Init.
 */
#include "monetization/ads/consent_dialog.h"

#include <utility>

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/storage/preferences.h"

namespace monetization {

void ConsentDialog::Describe(engine::Fields& fields) {
  fields("autoInit", _autoInit);
  fields("accept", _accept);
}

void ConsentDialog::Validate(engine::ContentCheck& check) const { check.ExpectSet(_accept, *this, "accept"); }

engine::Routine ConsentDialog::InitService() {
  if (_autoInit) Init(nullptr);
  while (!_canLoadGame) co_await engine::NextFrame{};
}

void ConsentDialog::Init(std::function<void()> onAcceptPolicy) {
  const bool wasAccepted = engine::Preferences().HasKey(GDPR_SHOWN_KEY);
  SetActive(!wasAccepted);
  if (wasAccepted) {
    if (onAcceptPolicy) onAcceptPolicy();
    _canLoadGame = true;
    return;
  }
  _accept->Clicked.Subscribe(*this, [this, onAcceptPolicy = std::move(onAcceptPolicy)] {
    SetActive(false);
    // Runs before the flag is set, so the callback has returned when the start-up goes on.
    if (onAcceptPolicy) onAcceptPolicy();
    engine::Preferences().SetInt(GDPR_SHOWN_KEY, 1);
    _canLoadGame = true;
  });
}

// Stores no key, so a later Init still asks.
void ConsentDialog::GDPRNotNeeded() {
  SetActive(false);
  _canLoadGame = true;
}

void ConsentDialog::OnMessage(std::string_view message) {
  if (message == "Init") Init(nullptr);
  if (message == "GDPRNotNeeded") GDPRNotNeeded();
}

}  // namespace monetization
