// The game's own ads as the player sees them: the full-screen one and the banner.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/ad_mediation.h"

namespace sdk {

class HouseAdMediation;

// Keeps the pointer and the keys from the game for as long as it shows. It can be closed at any time.
class HouseAdScreen final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;

  void Play(bool isRewarded);
  // Whether its time has run out, which is what earns a reward.
  bool WasWatched() const { return _elapsed >= _seconds; }

  engine::Event<> Clicked;
  engine::Event<bool> Closed;  // with WasWatched

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override { _inputCapture.Cancel(); }

 private:
  void ShowProgress();
  void Close();

  float _seconds = 3;  // of real time
  engine::Ref<engine::Button> _creative;
  engine::Ref<engine::Button> _close;
  engine::Ref<engine::SceneObject> _timer;  // shown until the time has run out
  engine::Ref<engine::Text> _timerText;
  engine::Ref<engine::Image> _timerFill;
  engine::Ref<engine::SceneObject> _rewardPending;
  engine::Ref<engine::SceneObject> _rewardEarned;

  float _elapsed = 0;
  bool _isRewarded = false;
  engine::Subscription _inputCapture;
};

// Empty until it has loaded; then it shows the creative that suits its shape.
class HouseBanner final : public IBannerView {
 public:
  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;

  void Setup(HouseAdMediation& network, BannerSize size, BannerLocation location);
  void SetAlignment(VerticalAlignment vertical, HorizontalAlignment horizontal) override;
  void Load(std::function<void(const std::optional<AdError>&)> onResult) override;

 private:
  engine::Ref<engine::RectTransform> _frame;
  engine::Ref<engine::Button> _stripCreative;
  engine::Ref<engine::Button> _rectangleCreative;
  float _pixelsPerPoint = 1;  // design pixels

  engine::Ref<HouseAdMediation> _network;
  engine::Ref<engine::Button> _creative;
};

}  // namespace sdk
