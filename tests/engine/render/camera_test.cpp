/*
 * Checks that a camera's conversions between world, screen and viewport agree with each other and
 * with the matrix used for drawing. It also checks how views of different proportions frame the
 * scene, and how the camera rig moves an eye between shots. The rig test goes from an animator
 * state to the shot listed for it, and from there to a blend.
 */
#include "engine/render/camera.h"

#include "engine/motion/animator.h"
#include "engine/render/camera_rig.h"
#include "engine/scene/screen.h"
#include "tests/engine/render/render_test.h"
#include "tests/support/engine/matchers.h"

namespace engine {
namespace {

using tests::IsNear;
using CameraTest = tests::RenderTest;

TEST_F(CameraTest, TheRayThroughAPointOfTheScreenHitsWhatIsDrawnThere) {
  Spawn(R"({"position": [0, 30, -20], "rotation": [55, 10, 0], "Camera": {"main": true}})");
  Camera& camera = *Camera::Main();
  const Vec3 target(5, 0, 4);
  // A shifted lens moves what is drawn and what is pressed alike.
  for (const Vec2& shift : {Vec2(0, 0), Vec2(-0.1f, -0.3f)}) {
    camera.lensShift = shift;
    for (bool orthographic : {false, true}) {
      camera.orthographic = orthographic;
      const Vec3 point = camera.WorldToScreenPoint(target);
      // With the target right of and above the middle, a conversion that mirrored an axis could
      // not pass unnoticed.
      EXPECT_GT(point.x, Screen::Width() / 2);
      EXPECT_GT(point.y, Screen::Height() / 2);
      EXPECT_THAT(camera.ScreenToWorldPoint(point), IsNear(target));
      const Ray ray = camera.ScreenPointToRay(point);
      // The target lies on the plane y = 0, and this parameter is where the ray crosses that
      // plane.
      EXPECT_THAT(ray.At(-ray.origin.y / ray.direction.y), IsNear(target));

      const Vec4 clip = camera.GetView(Screen::Size()).worldToClip * Vec4(target, 1);
      // Dividing by w gives -1 to 1, which is brought to 0 to 1 and then to pixels. The depth is
      // copied from the point, so only x and y are really compared.
      EXPECT_THAT(Vec3((Vec2(clip) / clip.w + 1.0f) / 2.0f * Screen::Size(), point.z), IsNear(point, 0.01f));
    }
  }
  camera.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, TheDesignedFrameFitsEveryScreen) {
  const Camera& camera = *Spawn(R"({"Camera": {}})").Get<Camera>();
  // The corner is taken at 900 by 1950, a ratio of about 0.46. At 300 by 400, which is wider, the
  // height still fits exactly and the sides show more; at 900 by 2100 the width fits and the
  // height shows more.
  const Vec3 corner = camera.GetView({900, 1950}).FromViewport({1, 1, 10});
  const Vec3 onTablet = camera.GetView({300, 400}).ToViewport(corner),
             onTall = camera.GetView({900, 2100}).ToViewport(corner);
  EXPECT_NEAR(onTablet.y, 1, 1e-4);
  EXPECT_LT(onTablet.x, 1);
  EXPECT_NEAR(onTall.x, 1, 1e-4);
  EXPECT_LT(onTall.y, 1);
}

TEST_F(CameraTest, TheRigFollowsTheAnimatorWithTheBlendsThatItHasAtTheTime) {
  Object& set = Spawn(R"({"children": [
    {"name": "Eye", "Animator": {"unscaled": true, "controller": {"states": {"Menu": {}, "Run": {}, "Other": {}}}},
     "CameraRig": {"shots": [{"state": "Menu", "shot": "Far"}, {"state": "Run", "shot": "Near"}],
                   "blends": {"seconds": 1, "ease": "Linear", "rules": [{"to": "Far", "seconds": 0}]}}},
    {"name": "Far", "position": [0, 0, -10], "CameraShot": {"fieldOfView": 20}},
    {"name": "Near", "position": [0, 10, 0], "CameraShot": {"fieldOfView": 60}}]})");
  Object& eye = *set.FindChild("Eye");
  const auto play = [&](const char* state, int frames) {
    eye.Get<Animator>()->Play(state);
    RunFrames(frames);
    return eye.Position();
  };
  // Game time stands still, so the blends below can advance only because the animator is unscaled.
  Clock::SetTimeScale(0);
  EXPECT_THAT(play("Menu", 1), IsNear({0, 0, -10}));
  // 25 frames are half of the one second blend: halfway from (0, 0, -10) to (0, 10, 0), with a
  // field of view halfway from 20 to 60.
  EXPECT_THAT(play("Run", 25), IsNear({0, 5, -5}, 0.01f));
  EXPECT_NEAR(eye.Get<Camera>()->fieldOfView, 40, 0.1);
  // No shot is listed for this state, so the blend to Near carries on and ends after 25 + 30
  // frames.
  EXPECT_THAT(play("Other", 30), IsNear({0, 10, 0}));
  // The rule for Far has 0 seconds and overrides the general second, which makes this a cut.
  EXPECT_THAT(play("Menu", 1), IsNear({0, 0, -10}));
  eye.Get<CameraRig>()->SetBlends(nullptr);
  EXPECT_THAT(play("Run", 1), IsNear({0, 10, 0}));
}

}  // namespace
}  // namespace engine
