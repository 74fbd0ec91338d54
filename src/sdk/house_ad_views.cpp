/*
 * Puts the house ads on the screen: a full-screen one that counts real time, and a banner. Play
 * restarts the screen's clock, OnUpdate advances it and ShowProgress derives every indicator from
 * it; Close then reports whether the time ran out. A banner needs Setup first, since that stores
 * the network and picks the creative that SetAlignment and Load rely on.
 */
#include "sdk/house_ad_views.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "sdk/house_ad_mediation.h"

namespace sdk {
namespace {

// The locations and alignments each run from the bottom or the left, through the middle, to the far side.
template <class Position>
float FractionOf(Position position) {
  // The enumerators count 0, 1, 2 and give 0, 0.5 and 1, so their order matters:
  // BannerLocation::TopCenter becomes an anchor at 1.
  return static_cast<float>(position) / 2;
}

}  // namespace

void HouseAdScreen::Describe(engine::Fields& fields) {
  fields("seconds", _seconds);
  fields("creative", _creative);
  fields("close", _close);
  fields("timer", _timer);
  fields("timerText", _timerText);
  fields("timerFill", _timerFill);
  fields("rewardPending", _rewardPending);
  fields("rewardEarned", _rewardEarned);
}

void HouseAdScreen::Validate(engine::ContentCheck& check) const {
  check.Expect(_seconds > 0, *this, "`seconds` must be above 0");
  check.ExpectSet(_creative, *this, "creative");
  check.ExpectSet(_close, *this, "close");
  check.ExpectSet(_timer, *this, "timer");
  check.ExpectSet(_timerText, *this, "timerText");
  check.ExpectSet(_timerFill, *this, "timerFill");
  check.ExpectSet(_rewardPending, *this, "rewardPending");
  check.ExpectSet(_rewardEarned, *this, "rewardEarned");
}

void HouseAdScreen::Play(bool isRewarded) {
  _isRewarded = isRewarded;
  _elapsed = 0;
  ShowProgress();
}

void HouseAdScreen::OnCreate() {
  _creative->Clicked.Subscribe(*this, [this] { Clicked.Invoke(); });
  _close->Clicked.Subscribe(*this, [this] { Close(); });
}

void HouseAdScreen::OnEnable() { _inputCapture = engine::Input().CaptureForInterface(); }

void HouseAdScreen::OnUpdate() {
  // Once the time has run out the clock stands still, and the last ShowProgress has already
  // switched the indicators over.
  if (WasWatched()) return;
  _elapsed += engine::Time().UnscaledDeltaTime();
  ShowProgress();
}

void HouseAdScreen::ShowProgress() {
  const float remaining = _seconds - _elapsed;
  _timer->SetActive(!WasWatched());
  // Rounded up, so that 0 isn't shown while time remains: of 3 seconds with 0.5 elapsed, 2.5 are
  // left and the text says 3.
  _timerText->SetText(std::to_string(static_cast<int>(std::ceil(remaining))));
  _timerFill->SetFillAmount(remaining / _seconds);
  _rewardPending->SetActive(_isRewarded && !WasWatched());
  _rewardEarned->SetActive(_isRewarded && WasWatched());
}

void HouseAdScreen::Close() {
  // Without this, a second close before the object is gone would raise Closed again.
  if (Owner().IsBeingDestroyed()) return;
  Owner().SetActive(false);
  Owner().Destroy();
  Closed.Invoke(WasWatched());
}

void HouseBanner::Describe(engine::Fields& fields) {
  fields("frame", _frame);
  fields("stripCreative", _stripCreative);
  fields("rectangleCreative", _rectangleCreative);
  fields("pixelsPerPoint", _pixelsPerPoint);
}

void HouseBanner::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(_frame, *this, "frame");
  check.ExpectSet(_stripCreative, *this, "stripCreative");
  check.ExpectSet(_rectangleCreative, *this, "rectangleCreative");
}

void HouseBanner::Setup(HouseAdMediation& network, BannerSize size, BannerLocation location) {
  _network = network;
  // Only the height decides: 50 is below 250 and gets the strip, while 250 or more gets the
  // rectangle.
  _creative = size.Height < kMediumRectangle.Height ? _stripCreative : _rectangleCreative;
  _creative->Clicked.Subscribe(*this, [this] { Clicked.Invoke(); });
  const engine::Vec2 anchor(0.5F, FractionOf(location));
  _frame->SetAnchors(anchor, anchor);
  _frame->SetSize(engine::Vec2(size.Width, size.Height) * _pixelsPerPoint);
}

void HouseBanner::SetAlignment(VerticalAlignment vertical, HorizontalAlignment horizontal) {
  const engine::Vec2 anchor(FractionOf(horizontal), FractionOf(vertical));
  _creative->Owner().RequireComponent<engine::RectTransform>().SetAnchors(anchor, anchor);
}

void HouseBanner::Load(std::function<void(const std::optional<AdError>&)> onResult) {
  // Captures the creative and not `this`, because the banner may be destroyed before the load
  // ends; the callback then returns without completing.
  _network->Fetch([creative = _creative, onResult = std::move(onResult)](const std::optional<AdError>& error) {
    if (!creative || creative->Owner().IsBeingDestroyed()) return;
    // An error switches the creative off, even if an earlier load had shown it.
    creative->Owner().SetActive(!error);
    onResult(error);
  });
}

}  // namespace sdk
