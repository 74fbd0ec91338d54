// What the game asks of an ad network. Completions and events arrive on the main thread, never inside the call that
// asked for them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace sdk {

struct AdError {
  int Code = 0;
  std::string Message;
};

struct AdShowResult {
  std::optional<AdError> Error;
  std::string Metrics;
};

class IFullscreenAd {
 public:
  virtual ~IFullscreenAd() = default;

  virtual const std::string& PlacementName() const = 0;
  // Completes once the ad is on the screen, or has failed to get there.
  virtual void Show(std::function<void(const AdShowResult&)> onResult) = 0;
  // After this it can't be shown and doesn't expire. A reward that it owes is still reported.
  virtual void Invalidate() = 0;
};

// Every handler must be set, but for OnReward: having that one is what makes it a request for a rewarded ad.
struct FullscreenAdRequest {
  using Handler = std::function<void(const IFullscreenAd&)>;

  std::string PlacementName;
  std::map<std::string, std::string> Keywords;
  Handler OnClick;
  std::function<void(const IFullscreenAd&, const std::optional<AdError>&)> OnClose;
  Handler OnImpression;
  Handler OnExpire;
  Handler OnReward;  // may come before or after the close
};

struct AdLoadResult {
  std::shared_ptr<IFullscreenAd> Ad;  // null if there is an error
  std::optional<AdError> Error;
};

// In device-independent points.
struct BannerSize {
  int Width = 0;
  int Height = 0;
};
inline constexpr BannerSize kStandardBanner{320, 50};
inline constexpr BannerSize kMediumRectangle{300, 250};

enum class BannerLocation { BottomCenter, Center, TopCenter };
enum class VerticalAlignment { Bottom, Center, Top };
enum class HorizontalAlignment { Left, Center, Right };

// Switching its object on and off shows and hides it. It loads either way.
class IBannerView : public engine::Component {
 public:
  // Where an ad that is smaller than the view stands within it.
  virtual void SetAlignment(VerticalAlignment vertical, HorizontalAlignment horizontal) = 0;
  // Never completes if the view is destroyed first.
  virtual void Load(std::function<void(const std::optional<AdError>&)> onResult) = 0;

  engine::Event<> Clicked;
};

// The id and the signature identify the application to the network, and are never logged.
struct MediationSettings {
  std::string ApplicationId;
  std::string ApplicationSignature;
  bool IsLoggingEnabled = false;
};

class IAdMediation : public engine::Component {
 public:
  virtual const MediationSettings& Settings() const = 0;

  virtual void Start(const std::string& applicationId, const std::string& applicationSignature) = 0;
  // May also throw, and then never completes.
  virtual void LoadFullscreenAd(FullscreenAdRequest request, std::function<void(const AdLoadResult&)> onResult) = 0;
  virtual IBannerView& CreateBanner(const std::string& placementName, engine::SceneObject& parent, BannerSize size,
                                    BannerLocation location) = 0;

  engine::Event<const std::optional<std::string>&> StartFinished;  // with the error, if there was one
  engine::Event<const std::string&> UnexpectedSystemError;
};

}  // namespace sdk
