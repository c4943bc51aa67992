// Cameras: rays through screen points, world-to-screen and back, the projection, the main camera.
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/camera.h"
#include "platform/engine_fixture.h"
#include "platform/transform.h"

namespace eng::test {
namespace {

// Gives each test its own engine through EngineTest. camera() makes a new object on every call,
// even for a name used before, and places it before the Camera component is added. The Camera it
// returns belongs to that engine, so the reference must not outlive the test.
struct CameraTest : EngineTest {
  Camera& camera(const std::string& name, Vec3 position = {0, 0, 0}, Vec3 euler_degrees = {0, 0, 0}) {
    GameObject& o = engine.create_object(name);
    o.transform().set_position(position);
    o.transform().set_euler_angles(euler_degrees);
    return o.add_component<Camera>();
  }
};

void expect_near(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(CameraTest, TheScreenCentreRayStartsOnTheNearPlaneAndLooksForward) {
  Camera& c = camera("cam", {1, 2, 3}, {0, 90, 0});  // looking along +X
  // The expected screen is 1280 by 720 pixels, so (640, 360) is its centre. A yaw of 90 degrees
  // turns the default forward axis +Z to +X.
  Ray r = c.screen_point_to_ray({640, 360, 0});
  expect_near(r.direction, {1, 0, 0});
  // The ray starts near_clip ahead of the camera along the view axis, not at the camera's own
  // position.
  expect_near(r.origin, Vec3(1, 2, 3) + Vec3(c.near_clip, 0, 0));
}

TEST_F(CameraTest, EdgeRaysSpanTheFieldOfView) {
  Camera& c = camera("cam");
  c.field_of_view = 90;  // tan(45) = 1: the top edge is at 45 degrees up
  float aspect = 1280.f / 720.f;
  EXPECT_FLOAT_EQ(c.aspect(), aspect);
  // Screen y grows upwards: 720 is the top edge and 0 the bottom one.
  expect_near(c.screen_point_to_ray({640, 720, 0}).direction, normalized({0, 1, 1}));
  // The field of view is vertical, so the horizontal half extent is tan(45) times the aspect,
  // about 1.78 for 1280 by 720.
  expect_near(c.screen_point_to_ray({0, 0, 0}).direction, normalized({-aspect, -1, 1}));  // bottom left
  expect_near(c.viewport_point_to_ray({1, 0.5f, 0}).direction, normalized({aspect, 0, 1}));
}

TEST_F(CameraTest, WorldToScreenAndBackRoundTrip) {
  struct Case {
    Vec3 position, euler;
    Vec4 viewport;
    Vec3 world;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}, {0, 0, 10}},
      {{0, 1, -10}, {10, 30, 0}, {0, 0, 1, 1}, {3, 2, 5}},
      {{5, 0, 5}, {-20, 200, 15}, {0.5f, 0.25f, 0.5f, 0.5f}, {1, -1, -3}},
      {{0, 0, 0}, {0, 0, 0}, {0, 0, 0.5f, 1}, {-4, 3, 2}},  // beyond the viewport still maps
  };
  for (const Case& k : cases) {
    Camera& c = camera("cam", k.position, k.euler);
    c.viewport = k.viewport;
    // The screen point's z keeps the depth, without which the way back could not tell points on
    // one ray apart.
    Vec3 screen = c.world_to_screen_point(k.world);
    expect_near(c.screen_to_world_point(screen), k.world, 1e-3f);
    // The screen point's ray passes through the world point at the screen point's depth.
    Ray r = c.screen_point_to_ray(screen);
    // The direction has unit length, so the dot product is the distance from the ray's own origin,
    // which lies on the near plane.
    float along = glm::dot(k.world - r.origin, r.direction);
    expect_near(r.point(along), k.world, 1e-3f);
    // The cameras of earlier cases stay in the engine, so each is switched off before the next is
    // made.
    c.game_object().set_active(false);
  }
  Camera& c = camera("plain");
  Vec3 s = c.world_to_screen_point({0, 0, 10});
  // z is the distance along the view axis in world units, 10 here, and not a depth scaled to 0..1.
  expect_near(s, {640, 360, 10});
  EXPECT_LT(c.world_to_screen_point({0, 0, -5}).z, 0);  // behind the camera
}

TEST_F(CameraTest, TheProjectionAgreesWithTheViewportMapping) {
  Camera& c = camera("cam", {2, 1, -4}, {15, -40, 0});
  c.near_clip = 0.5f;
  c.far_clip = 200;
  Mat4 view_proj = c.projection_matrix() * c.world_to_camera_matrix();
  for (Vec3 world : {Vec3(0, 0, 0), Vec3(-3, 2, 6), Vec3(1, -1, 20)}) {
    Vec4 clip = view_proj * Vec4(world, 1);
    Vec3 ndc = Vec3(clip) / clip.w;
    Vec3 v = c.world_to_viewport_point(world);
    // Normalised coordinates run from -1 to 1 and viewport ones from 0 to 1, so an ndc of 0
    // becomes 0.5.
    EXPECT_NEAR((ndc.x + 1) / 2, v.x, 1e-4f);
    EXPECT_NEAR((ndc.y + 1) / 2, v.y, 1e-4f);
    EXPECT_NEAR(clip.w, v.z, 1e-4f);  // left-handed: w is the distance along +Z
  }
  Mat4 p = c.projection_matrix();
  // Both points are in camera space, on the view axis at near_clip and far_clip. After the divide
  // by w they must land on -1 and 1, the depth range of this projection.
  Vec4 near_point = p * Vec4(0, 0, 0.5f, 1), far_point = p * Vec4(0, 0, 200, 1);
  EXPECT_NEAR(near_point.z / near_point.w, -1, 1e-4f);
  EXPECT_NEAR(far_point.z / far_point.w, 1, 1e-4f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraAndAllGoByDepth) {
  EXPECT_EQ(Camera::main(), nullptr);
  // Two tagged cameras that must be passed over: this one has its component disabled, the next
  // sits on an inactive object.
  Camera& off = camera("off");
  off.game_object().set_tag("MainCamera");
  off.set_enabled(false);
  Camera& hidden = camera("hidden");
  hidden.game_object().set_tag("MainCamera");
  hidden.game_object().set_active(false);
  Camera& overlay = camera("overlay");
  // Untagged, so it can't become the main camera but still belongs in the list of all.
  overlay.depth = 5;
  Camera& view = camera("view");
  view.game_object().set_tag("MainCamera");
  view.depth = -1;
  Camera& second = camera("second");
  second.game_object().set_tag("MainCamera");
  // The same depth as overlay: the tie is listed in creation order, overlay first.
  second.depth = 5;
  EXPECT_EQ(Camera::main(), &view);
  EXPECT_EQ(Camera::all(), (std::vector<Camera*>{&view, &overlay, &second}));
  // The main camera is looked up from the current state, so disabling view lets second take over
  // at once.
  view.set_enabled(false);
  EXPECT_EQ(Camera::main(), &second);
}

}  // namespace
}  // namespace eng::test
