/*
 * Turns banner and medium-rectangle ads on or off through the ad service, either by message or
 * once at start. Each switch reaches the service through Ads(), and the two message-driven ones
 * call it straight away. The two start-up ones first store a flag and a service in Setup; OnStart
 * then runs Apply and cleans up. Those values must be in place before OnStart, as Apply runs
 * nowhere else.
 */
#include "monetization/ads/banner_switches.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/scene/scenes.h"
#include "monetization/ads/ads_facade.h"
#include "monetization/ads/ads_service.h"

namespace monetization {

// Resolved at each call, so a component that was given no service picks up the facade's instance
// when it switches, not when it is created.
UAds& AdsSwitch::Ads() const { return _uAds ? *_uAds : UAdsFacade::UAdsInstance(); }

void BannerStateSwitcher::SetBanner(bool bannerEnabled) const { Ads().SetBanner(bannerEnabled); }

// The text must match exactly; any other message is ignored.
void BannerStateSwitcher::OnMessage(std::string_view message) {
  if (message == "ShowBanner") ShowBanner();
  if (message == "HideBanner") HideBanner();
}

void MRECStateSwitcher::SetMREC(bool enabled) const { Ads().SetMREC(enabled); }

void MRECStateSwitcher::OnMessage(std::string_view message) {
  if (message == "ShowMREC") ShowMREC();
  if (message == "HideMREC") HideMREC();
}

void AdsSwitchOnStart::Describe(engine::Fields& fields) {
  fields("destroyObjectOnComplete", _destroyObjectOnComplete);
  fields("destroyComponentOnComplete", _destroyComponentOnComplete);
}

// With both flags true the object is destroyed, which OnStart tests first; with both false the
// switch stays after it has run.
void AdsSwitchOnStart::SetOnCompleteBehaviour(bool destroyObject, bool destroyComponent) {
  _destroyObjectOnComplete = destroyObject;
  _destroyComponentOnComplete = destroyComponent;
}

engine::SceneObject& AdsSwitchOnStart::CreateKeptObject(std::string name) {
  engine::SceneObject& object = engine::SceneObject::Create(std::move(name));
  engine::Scenes().KeepAcrossLoads(object);
  return object;
}

void AdsSwitchOnStart::OnStart() {
  // Applied first, while the component and the service reference it holds are still intact.
  Apply();
  if (_destroyObjectOnComplete) {
    Owner().Destroy();
  } else if (_destroyComponentOnComplete) {
    Destroy();
  }
}

BannerStateSwitcherOnStart& BannerStateSwitcherOnStart::CreateNew(bool bannerActive, engine::Ref<UAds> uAds) {
  return AddNewTo(CreateKeptObject("BannerStateSwitcherOnStart"), bannerActive, uAds);
}

BannerStateSwitcherOnStart& BannerStateSwitcherOnStart::AddNewTo(engine::SceneObject& attachTo, bool bannerActive,
                                                                 engine::Ref<UAds> uAds) {
  return attachTo.AddComponent<BannerStateSwitcherOnStart>().Setup(bannerActive, uAds);
}

void BannerStateSwitcherOnStart::Describe(engine::Fields& fields) {
  // The base adds the two completion fields, which this override would otherwise leave out.
  AdsSwitchOnStart::Describe(fields);
  fields("bannerEnabled", _bannerEnabled);
}

BannerStateSwitcherOnStart& BannerStateSwitcherOnStart::Setup(bool bannerEnabled, engine::Ref<UAds> uAds) {
  _bannerEnabled = bannerEnabled;
  _uAds = uAds;
  return *this;
}

void BannerStateSwitcherOnStart::Apply() const { Ads().SetBanner(_bannerEnabled); }

MRECStateSwitcherOnStart& MRECStateSwitcherOnStart::CreateNew(bool mrecActive, engine::Ref<UAds> uAds) {
  return AddNewTo(CreateKeptObject("MRECStateSwitcherOnStart"), mrecActive, uAds);
}

MRECStateSwitcherOnStart& MRECStateSwitcherOnStart::AddNewTo(engine::SceneObject& attachTo, bool mrecActive,
                                                             engine::Ref<UAds> uAds) {
  return attachTo.AddComponent<MRECStateSwitcherOnStart>().Setup(mrecActive, uAds);
}

void MRECStateSwitcherOnStart::Describe(engine::Fields& fields) {
  AdsSwitchOnStart::Describe(fields);
  fields("mrecEnabled", _mrecEnabled);
}

MRECStateSwitcherOnStart& MRECStateSwitcherOnStart::Setup(bool mrecEnabled, engine::Ref<UAds> uAds) {
  _mrecEnabled = mrecEnabled;
  _uAds = uAds;
  return *this;
}

void MRECStateSwitcherOnStart::Apply() const { Ads().SetMREC(_mrecEnabled); }

}  // namespace monetization
