/*
 * Checks how a camera maps between world, viewport and screen, and which camera is the main one. A
 * point is sent through a conversion and compared with a figure worked out by hand, or with what
 * the inverse, a ray or the drawing matrix gives for it.
 */
#include "engine/render/camera.h"

#include "support/engine_test.h"

namespace {

using namespace engine;
using support::IsNear;

class CameraLensTest : public support::EngineTest {
 protected:
  Camera& SpawnCamera(std::string_view placement = "") {
    return Spawn(fmt::format("{}\ncomponents: [Camera: {{fieldOfView: 90}}]", placement)).RequireComponent<Camera>();
  }
};

TEST_F(CameraLensTest, RightAndUpInTheWorldAreRightAndUpOnTheScreen) {
  Screen().Resize({200, 100});
  const Camera& camera = SpawnCamera();
  // With a field of view of 90 degrees, the view at depth 10 reaches 10 up, which is 50 pixels. So
  // 5 metres are 25 pixels from the middle at (100, 50), and z carries the depth.
  EXPECT_THAT(camera.WorldToScreenPoint({5, 5, 10}), IsNear(Vec3(125, 75, 10), 0.01F));
  EXPECT_THAT(Camera::ScreenToViewportPoint({50, 100, 3}), IsNear(Vec3(0.25, 1, 3), 0.001F));
  EXPECT_LT(camera.WorldToScreenPoint({0, 0, -1}).z, 0);
}

TEST_F(CameraLensTest, ConversionsRaysAndDrawingAgree) {
  const Camera& camera = SpawnCamera("position: [3, 12, -9]\nrotation: [50, 20, 0]");
  const Vec3 point(4, 0.5, 2);
  const Vec3 screen = camera.WorldToScreenPoint(point);
  EXPECT_THAT(camera.ScreenToWorldPoint(screen), IsNear(point, 0.001F));

  const Ray ray = camera.ScreenPointToRay(screen);
  EXPECT_THAT(ray.At(glm::distance(ray.Origin, point)), IsNear(point, 0.001F));

  // Clip coordinates divided by w run from -1 to 1, and the viewport from 0 to 1, hence the half
  // and the offset.
  const Vec4 clip = camera.ViewpointFor(Screen().Size()).ViewProjection() * Vec4(point, 1);
  EXPECT_THAT(Vec2(clip) / clip.w * 0.5F + 0.5F, IsNear(Vec2(camera.WorldToViewportPoint(point)), 0.001F));
}

TEST_F(CameraLensTest, ATallerScreenKeepsTheWidthInView) {
  const Camera& camera = SpawnCamera();
  const Vec3 corner = camera.ViewportToWorldPoint({1, 1, 10});
  Screen().Resize({1080, 2400});
  // 2400 / 1080 is 1.25 times 16 / 9, the shape of the screen before the resize.
  EXPECT_THAT(camera.ViewportToWorldPoint({1, 1, 10}), IsNear(Vec3(corner.x, corner.y * 1.25F, 10), 0.001F));
}

TEST_F(CameraLensTest, TheMainCameraIsTheNewestLiveOne) {
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera& first = SpawnCamera();
  Camera& second = SpawnCamera();
  EXPECT_EQ(Camera::Main(), &second);
  second.Owner().Destroy();
  Step();
  EXPECT_EQ(Camera::Main(), &first);
}

}  // namespace
