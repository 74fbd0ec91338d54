// An ad network with no network behind it: every ad that it serves is one of the game's own.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/template.h"
#include "engine/routines/routine.h"
#include "sdk/ad_mediation.h"

namespace sdk {

// What a real network does on a bad day. Each is looked at when its operation ends, and holds until it is cleared.
struct MediationFaults {
  std::optional<std::string> StartError;
  std::optional<AdError> LoadError;  // of full-screen ads and banners alike
  bool LoadThrows = false;           // looked at when a full-screen load begins
  std::optional<AdError> ShowError;
  std::optional<AdError> CloseError;
  std::optional<float> RewardDelay;  // seconds of real time after the close; otherwise the reward comes just before it
  bool RewardIsLost = false;
};

class HouseAdMediation final : public IAdMediation {
 public:
  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;

  const MediationSettings& Settings() const override { return _settings; }
  void Start(const std::string& applicationId, const std::string& applicationSignature) override;
  void LoadFullscreenAd(FullscreenAdRequest request, std::function<void(const AdLoadResult&)> onResult) override;
  IBannerView& CreateBanner(const std::string& placementName, engine::SceneObject& parent, BannerSize size,
                            BannerLocation location) override;

  // Completes after the time that a load takes, with its error if there is one.
  void Fetch(std::function<void(const std::optional<AdError>&)> onResult);

  // Every ad that is loaded and not yet shown.
  void ExpireLoadedAds();

  MediationFaults Faults;

 private:
  class Ad;

  void After(float realSeconds, std::function<void()> action);
  engine::Routine PresentInTurn(std::shared_ptr<Ad> ad, std::function<void(const AdShowResult&)> onResult);
  AdShowResult Present(const std::shared_ptr<Ad>& ad);
  void Dismiss(bool wasWatched);

  MediationSettings _settings;
  engine::Ref<engine::Template> _fullscreenAd;
  engine::Ref<engine::Template> _bannerAd;
  float _startSeconds = 0;
  float _loadSeconds = 0;

  bool _isStarted = false;
  std::vector<std::weak_ptr<Ad>> _loaded;
  std::shared_ptr<Ad> _onScreen;
};

}  // namespace sdk
