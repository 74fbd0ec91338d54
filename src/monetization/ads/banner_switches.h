// Components that switch the banner and the medium rectangle: on a control's request, or once when they start.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace monetization {

class UAds;

// Acts on the facade's service unless it was given another.
class AdsSwitch : public engine::Component {
 protected:
  UAds& Ads() const;

  engine::Ref<UAds> _uAds;
};

// Content calls ShowBanner and HideBanner as messages.
class BannerStateSwitcher final : public AdsSwitch {
 public:
  void Setup(engine::Ref<UAds> uAds) { _uAds = uAds; }
  void ShowBanner() const { SetBanner(true); }
  void HideBanner() const { SetBanner(false); }
  void SetBanner(bool bannerEnabled) const;
  void OnMessage(std::string_view message) override;
};

// Content calls ShowMREC and HideMREC as messages.
class MRECStateSwitcher final : public AdsSwitch {
 public:
  void Setup(engine::Ref<UAds> uAds) { _uAds = uAds; }
  void ShowMREC() const { SetMREC(true); }
  void HideMREC() const { SetMREC(false); }
  void SetMREC(bool enabled) const;
  void OnMessage(std::string_view message) override;
};

// Switches once, and then removes its object, only itself or nothing.
class AdsSwitchOnStart : public AdsSwitch {
 public:
  void Describe(engine::Fields& fields) override;
  void SetOnCompleteBehaviour(bool destroyObject, bool destroyComponent);

 protected:
  static engine::SceneObject& CreateKeptObject(std::string name);

  virtual void Apply() const = 0;
  void OnStart() override;

 private:
  bool _destroyObjectOnComplete = false;
  bool _destroyComponentOnComplete = true;
};

class BannerStateSwitcherOnStart final : public AdsSwitchOnStart {
 public:
  static BannerStateSwitcherOnStart& CreateNew(bool bannerActive, engine::Ref<UAds> uAds);
  static BannerStateSwitcherOnStart& AddNewTo(engine::SceneObject& attachTo, bool bannerActive, engine::Ref<UAds> uAds);

  void Describe(engine::Fields& fields) override;
  BannerStateSwitcherOnStart& Setup(bool bannerEnabled, engine::Ref<UAds> uAds);

 private:
  void Apply() const override;

  bool _bannerEnabled = false;
};

class MRECStateSwitcherOnStart final : public AdsSwitchOnStart {
 public:
  static MRECStateSwitcherOnStart& CreateNew(bool mrecActive, engine::Ref<UAds> uAds);
  static MRECStateSwitcherOnStart& AddNewTo(engine::SceneObject& attachTo, bool mrecActive, engine::Ref<UAds> uAds);

  void Describe(engine::Fields& fields) override;
  MRECStateSwitcherOnStart& Setup(bool mrecEnabled, engine::Ref<UAds> uAds);

 private:
  void Apply() const override;

  bool _mrecEnabled = false;
};

}  // namespace monetization
