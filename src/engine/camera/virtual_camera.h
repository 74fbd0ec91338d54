// The camera rig: virtual cameras say where the view could be, and a brain moves the real camera between them.
#pragma once

#include <vector>

#include "engine/content/enum.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/scene/listed.h"

namespace engine {

enum class BlendStyle {
  Cut = 0,
  EaseInOut = 1,
  EaseIn = 2,
  EaseOut = 3,
  HardIn = 4,
  HardOut = 5,
  Linear = 6,
  Custom = 7
};
ENGINE_DESCRIBE_ENUM(BlendStyle, Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear, Custom)

struct CameraBlend {
  BlendStyle style = BlendStyle::EaseInOut;
  float time = 2;  // seconds
  Curve curve;     // of the style Custom

  void Describe(Fields& fields);

  // How much of the new camera shows after that many seconds.
  float ShareAt(float elapsed) const;
  bool IsOverAt(float elapsed) const { return style == BlendStyle::Cut || elapsed >= time; }
};

struct CameraView {
  Vec3 Position = kZero;
  Quat Rotation = kIdentity;
  float FieldOfView = 0;  // vertical, degrees
};

// Of those that are enabled, the one enabled last is live.
class VirtualCamera final : public Listed<VirtualCamera> {
 public:
  Ref<SceneObject> follow;    // without one it stays where it is
  Ref<SceneObject> lookAt;    // without one it keeps its direction
  Vec3 followOffset = kZero;  // metres, in world axes
  Vec3 lookAtOffset = kZero;
  Vec3 portraitShift = kZero;  // added to lookAtOffset on an upright screen
  float damping = 0;           // seconds in which it makes up nearly all of a lag
  float fieldOfView = 40;
  Vec3 framing = kZero;  // metres in world axes, by which the game moves the view to keep what matters in sight

  void Describe(Fields& fields) override;

  // From `lookAt` to the point that it looks at, on the present screen.
  Vec3 AimOffset() const;
  // Where it comes to rest once it has caught up with what it follows, framing included. Without a `lookAt` it keeps
  // `rotation`. It must have a `follow`.
  CameraView RestingView(Quat rotation) const;
};

// Stands beside a Camera. A change of the live camera, or of its targets, is blended from the view of that moment.
class CameraBrain final : public Stepped<CameraBrain, &FramePhases::Camera> {
 public:
  CameraBlend defaultBlend;  // a blend under way keeps the one that it began with

  // The brain that shows the virtual cameras, or null.
  static CameraBrain* Find() { return Newest(); }

  void Describe(Fields& fields) override;
  void Validate(ContentCheck& check) const override;

  static Ref<VirtualCamera> LiveCamera() { return VirtualCamera::Newest(); }
  bool IsBlending() const { return _shots.size() > 1; }

 private:
  void OnDisable() override;

  // A virtual camera with the targets that it had when it went live, which it keeps following while it fades out.
  struct Shot {
    Ref<VirtualCamera> Source;
    Ref<SceneObject> Follow;
    Ref<SceneObject> LookAt;
    CameraBlend Blend;
    float Elapsed = 0;
    CameraView View;
    Vec3 Aim = kZero;  // the point it looks at
    bool IsPlaced = false;

    void Advance(float seconds);
  };

  void Step() override;
  void BeginShotIfChanged();

  std::vector<Shot> _shots;  // each blends in over those before it
};

}  // namespace engine
