// The privacy notice of the first run. The start-up waits until the player has accepted it.
#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/button.h"
#include "frame/service_initializers.h"

namespace monetization {

// Its own object is the dialog.
class ConsentDialog final : public frame::AsyncMonoServiceInitializer {
 public:
  static constexpr std::string_view GDPR_SHOWN_KEY = "qz_uads_gdpr_shown";  // only its presence counts

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;

  engine::Routine InitService() override;
  // Asks, unless the player has accepted before. Without `autoInit` the start-up waits for this or GDPRNotNeeded.
  void Init(std::function<void()> onAcceptPolicy);
  void GDPRNotNeeded();
  void SetActive(bool value) { Owner().SetActive(value); }

  // Content calls Init and GDPRNotNeeded as messages.
  void OnMessage(std::string_view message) override;

 private:
  bool _autoInit = true;
  engine::Ref<engine::Button> _accept;
  bool _canLoadGame = false;
};

}  // namespace monetization
