// The saved switch that removes ads. NoAdsBehaviourConfig says what it does to each kind.
#pragma once

#include <string>
#include <string_view>

namespace monetization {

// RegisterAdsTypes has the value under this key checked as an int, the type that
// DefaultNoAdsStateHolder writes.
inline constexpr std::string_view NoAdsSaveKey = "wh_jgzh";

class INoAdsStateHolder {
 public:
  virtual ~INoAdsStateHolder() = default;

  virtual bool NoAdsEnabled() const = 0;
  // Without `autoSave` the default holder changes only memory until Save is called.
  virtual void SetNoAds(bool noAdsEnable, bool autoSave) = 0;
  virtual void Load() = 0;
  virtual void Save() const = 0;
};

class DefaultNoAdsStateHolder final : public INoAdsStateHolder {
 public:
  // Copies the key, so the view need not outlive the constructor call.
  explicit DefaultNoAdsStateHolder(std::string_view noAdsSaveKey) : _noAdsSaveKey(noAdsSaveKey) {}

  bool NoAdsEnabled() const override { return _noAdsEnabled; }
  void SetNoAds(bool noAdsEnable, bool autoSave) override;
  void Load() override;
  void Save() const override;

 private:
  bool _noAdsEnabled = false;
  std::string _noAdsSaveKey;
};

}  // namespace monetization
