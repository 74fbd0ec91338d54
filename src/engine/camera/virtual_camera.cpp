/*
 * Moves the real camera after the live virtual camera. On each step the brain begins a shot if the
 * live camera or its targets changed, advances all shots, drops the hidden ones, and mixes the
 * remaining views from oldest to newest. The result goes to its own object and the Camera beside
 * it.
 */
#include "engine/camera/virtual_camera.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/ease.h"

namespace engine {
namespace {

// The part of a lag that remains after `damping` seconds. Half that time leaves 0.1, and since the
// parts multiply, the frame rate doesn't matter while the target stands still.
constexpr float kLagLeftAfterDamping = 0.01F;

CameraView Mix(const CameraView& from, const CameraView& to, float share) {
  // Pitch and yaw turn apart, which keeps the horizon level on the way.
  const Vec3 start = EulerAngles(from.Rotation);
  // Brings each turn into -180 to 180 degrees: from 350 to 10 is -340, plus 540 is 200, less 180
  // is a turn of 20.
  const Vec3 turn = glm::mod(EulerAngles(to.Rotation) - start + 540.0F, 360.0F) - 180.0F;
  return {Lerp(from.Position, to.Position, share), Euler(start + turn * share),
          Lerp(from.FieldOfView, to.FieldOfView, share)};
}

}  // namespace

void CameraBlend::Describe(Fields& fields) {
  fields("style", style);
  fields("time", time);
  fields("curve", curve);
}

float CameraBlend::ShareAt(float elapsed) const {
  // Also keeps a `time` of 0 away from the division.
  if (IsOverAt(elapsed)) return 1;
  const float progress = elapsed / time;
  switch (style) {
    case BlendStyle::EaseInOut: return Evaluate(Ease::InOutSine, progress);
    case BlendStyle::EaseIn: return Evaluate(Ease::OutSine, progress);  // eases into the new view
    case BlendStyle::EaseOut: return Evaluate(Ease::InSine, progress);  // eases out of the old one
    case BlendStyle::HardIn: return Evaluate(Ease::InCubic, progress);
    case BlendStyle::HardOut: return Evaluate(Ease::OutCubic, progress);
    case BlendStyle::Custom: return curve.Evaluate(progress);
    default: return progress;
  }
}

void VirtualCamera::Describe(Fields& fields) {
  fields("follow", follow);
  fields("lookAt", lookAt);
  fields("followOffset", followOffset);
  fields("lookAtOffset", lookAtOffset);
  fields("portraitShift", portraitShift);
  fields("damping", damping);
  fields("fieldOfView", fieldOfView);
}

Vec3 VirtualCamera::AimOffset() const {
  return Screen().Orientation() == ScreenOrientation::Landscape ? lookAtOffset : lookAtOffset + portraitShift;
}

// The sums match those in Shot::Advance at a share of 1, so change them together. Framing moves
// both place and aim, which leaves the direction as it was.
CameraView VirtualCamera::RestingView(Quat rotation) const {
  const Vec3 position = follow->Position() + followOffset + framing;
  if (lookAt) rotation = LookRotation(lookAt->Position() + AimOffset() + framing - position);
  return {position, rotation, fieldOfView};
}

void CameraBrain::Describe(Fields& fields) { fields("defaultBlend", defaultBlend); }

void CameraBrain::Validate(ContentCheck& check) const {
  check.Expect(Owner().GetComponent<Camera>() != nullptr, *this, "a CameraBrain needs a Camera beside it");
}

void CameraBrain::OnDisable() {
  Stepped::OnDisable();
  // After being enabled again, the brain starts with a fresh shot and no blend.
  _shots.clear();
}

void CameraBrain::Step() {
  BeginShotIfChanged();
  if (_shots.empty()) return;
  for (Shot& shot : _shots) shot.Advance(Time().DeltaTime());

  // The first shot has nothing to blend from, and one that has blended in hides those before it.
  const auto isIn = [](const Shot& shot) { return shot.Blend.IsOverAt(shot.Elapsed); };
  // The search stops short of the first shot, so if no later one is in, nothing is erased. If the
  // second of three is in, the first goes and the second becomes the base.
  _shots.erase(_shots.begin(), std::find_if(_shots.rbegin(), _shots.rend() - 1, isIn).base() - 1);

  CameraView view = _shots.front().View;
  for (const Shot& shot : std::span(_shots).subspan(1)) view = Mix(view, shot.View, shot.Blend.ShareAt(shot.Elapsed));
  Owner().SetPosition(view.Position);
  Owner().SetRotation(view.Rotation);
  Owner().RequireComponent<Camera>().fieldOfView = view.FieldOfView;
}

void CameraBrain::BeginShotIfChanged() {
  const Ref<VirtualCamera> live = LiveCamera();
  if (!live) return;
  if (!_shots.empty()) {
    const Shot& last = _shots.back();
    if (last.Source == live && last.Follow == live->follow && last.LookAt == live->lookAt) return;
  }
  // Where a target is missing, the shot keeps this place or direction of the virtual camera's own
  // object.
  const CameraView standing{live->Owner().Position(), live->Owner().Rotation(), live->fieldOfView};
  _shots.push_back({live, live->follow, live->lookAt, defaultBlend, 0, standing});
}

// Place and aim lag alike, so a camera that follows what it looks at glides without turning.
void CameraBrain::Shot::Advance(float seconds) {
  // Counts on even without a Source, so the blend over a frozen view still ends.
  Elapsed += seconds;
  if (!Source) return;
  const bool lags = IsPlaced && Source->damping > 0;
  // The first time, the share is 1, which puts the view straight on its targets instead of gliding
  // in from its starting values.
  const float share = lags ? 1 - std::pow(kLagLeftAfterDamping, seconds / Source->damping) : 1;
  IsPlaced = true;

  View.FieldOfView = Source->fieldOfView;
  if (Follow) View.Position = Lerp(View.Position, Follow->Position() + Source->followOffset + Source->framing, share);
  if (!LookAt) return;
  // Comes after the position, because the rotation is taken from the place just reached.
  Aim = Lerp(Aim, LookAt->Position() + Source->AimOffset() + Source->framing, share);
  View.Rotation = LookRotation(Aim - View.Position);
}

}  // namespace engine
