// Rigid bodies through the components: a falling body's transform follows it, collisions reach
// both sides, and a kinematic body written by code reaches the next step.
#include <gtest/gtest.h>

#include "contact_probe.h"
#include "platform/physics.h"
#include "platform/rigidbody.h"

namespace eng::test {
namespace {

// The floor's top is at y = 0.5 and the crate starts with its centre at y = 5. Both carry a
// ContactProbe, whose label prefixes the lines it writes, so each side's hooks can be told apart
// in the trace.
constexpr const char* kFallScene = R"({"scene": "fall", "objects": [
  {"id": "Floor", "position": [0, 0, 0], "components": [
    {"type": "BoxCollider", "fields": {"size": [20, 1, 20]}},
    {"type": "ContactProbe", "fields": {"label": "floor"}}]},
  {"id": "Crate", "position": [0, 5, 0], "components": [
    {"type": "BoxCollider"},
    {"type": "Rigidbody", "fields": {"mass": 2}},
    {"type": "ContactProbe", "fields": {"label": "crate"}}]}]})";

struct BodiesTest : EngineTest {
  void run(double seconds) {
    // 50 frames of 0.02 s make one second; the product is cut to a whole number, so 0.5 gives 25
    // frames.
    for (int i = 0; i < int(seconds * 50); ++i) engine.run_frame(0.02);
  }
};

TEST_F(BodiesTest, FallingBodyMovesItsTransformAndRestsOnTheFloor) {
  ASSERT_TRUE(engine.load_scene_text(kFallScene));
  Transform& crate = engine.find("Crate")->transform();
  run(0.5);
  const float mid_fall = crate.position().y;
  // Half a second of free fall covers about 1.2 units, which puts the crate near y = 3.8: clearly
  // moving but still far above the floor.
  EXPECT_LT(mid_fall, 4.0f);
  EXPECT_GT(mid_fall, 1.0f);
  run(2.5);
  EXPECT_NEAR(crate.position().y, 1.0f, 0.05f);  // floor top 0.5 plus half the crate
  // A resting crate must have lost its falling speed; a body that kept gathering velocity while
  // held by the floor would fail here.
  EXPECT_TRUE(engine.find("Crate")->get_component<Rigidbody>()->velocity().y > -0.1f);
}

TEST_F(BodiesTest, CollisionEnterReachesBothSidesOnceWithTheVelocityOfImpact) {
  ASSERT_TRUE(engine.load_scene_text(kFallScene));
  run(3);
  // The text asked for covers enter and exit lines alike, so this single line also shows that the
  // crate did not leave the floor again within the 3 seconds.
  EXPECT_EQ(lines_of("crate:collision"), std::vector<std::string>{"crate:collision_enter Floor"});
  EXPECT_EQ(lines_of("floor:collision"), std::vector<std::string>{"floor:collision_enter Crate"});
  auto& crate = *engine.find("Crate")->get_component<ContactProbe>();
  auto& floor = *engine.find("Floor")->get_component<ContactProbe>();
  // Falling 3.5 units: about 8 units per second downwards at impact, seen from each side.
  EXPECT_LT(crate.last_relative_velocity.y, -6.0f);
  // The floor sees the same impact with the opposite sign, since each side gets the velocity of
  // the other relative to itself.
  EXPECT_GT(floor.last_relative_velocity.y, 6.0f);
  EXPECT_GT(crate.last_normal.y, 0.9f);  // from the floor towards the crate
}

TEST_F(BodiesTest, BodyAddedByCodeTakesTheObjectsColliderAndKeepsTheVelocityGiven) {
  ASSERT_TRUE(engine.load_scene_text(R"({"scene": "s", "objects": [
    {"id": "Ball", "position": [0, 10, 0], "components": [{"type": "SphereCollider"}]}]})"));
  GameObject& ball = *engine.find("Ball");
  // The collider was already loaded without a body, so adding one must take over that collider
  // instead of leaving it static.
  auto& body = ball.add_component<Rigidbody>();
  body.set_use_gravity(false);
  body.set_velocity({3, 0, 0});
  // The link must exist at once, before the first frame runs.
  EXPECT_EQ(ball.get_component<SphereCollider>()->attached_rigidbody(), &body);
  run(1);
  // One second at 3 units per second; with gravity off the height must not change.
  EXPECT_NEAR(ball.transform().position().x, 3.0f, 0.1f);
  EXPECT_NEAR(ball.transform().position().y, 10.0f, 1e-3f);
}

TEST_F(BodiesTest, BodyWithoutAColliderFliesThroughEverything) {
  ASSERT_TRUE(engine.load_scene_text(R"({"scene": "s", "objects": [
    {"id": "Wall", "position": [5, 0, 0], "components": [{"type": "BoxCollider", "fields": {"size": [1, 10, 10]}}]},
    {"id": "Shot", "position": [0, 0, 0], "components": [
      {"type": "Rigidbody", "fields": {"use_gravity": false, "velocity": [20, 0, 0]}}]}]})"));
  // At 20 units per second the body covers 0.4 per step, less than the wall's thickness of 1, so
  // it is inside the wall for some steps and would be stopped if it collided.
  run(1);
  EXPECT_NEAR(engine.find("Shot")->transform().position().x, 20.0f, 0.5f);
  // Rays do not see the stand-in shape of a body without a collider.
  auto hits = Physics::raycast_all({15, 0, 0}, {1, 0, 0}, 10);
  // The ray covers x 15 to 25 and the body is near x = 20, so a visible shape would be hit.
  EXPECT_TRUE(hits.empty());
}

TEST_F(BodiesTest, KinematicBodyWrittenInUpdateEntersATriggerAtTheNextStep) {
  ASSERT_TRUE(engine.load_scene_text(R"({"scene": "s", "objects": [
    {"id": "Zone", "position": [10, 0, 0], "components": [
      {"type": "BoxCollider", "fields": {"is_trigger": true, "size": [2, 2, 2]}},
      {"type": "ContactProbe", "fields": {"label": "zone"}}]},
    {"id": "Mover", "position": [0, 0, 0], "components": [
      {"type": "SphereCollider"}, {"type": "Rigidbody", "fields": {"is_kinematic": true}}]}]})"));
  // The first frame steps the world with the mover still at the origin, so the later entry comes
  // from the new pose alone.
  engine.run_frame(0.02);
  engine.find("Mover")->transform().set_position({10, 0, 0});  // as an update hook would
  // Writing the transform alone sends no hook; the trigger is noticed only when the next frame
  // steps the physics.
  EXPECT_TRUE(lines_of("zone:").empty());
  engine.run_frame(0.02);
  EXPECT_EQ(lines_of("zone:"), std::vector<std::string>{"zone:trigger_enter Mover"});
  // The physics world does not write a kinematic body back: the code's pose stands.
  EXPECT_EQ(engine.find("Mover")->transform().position(), Vec3(10, 0, 0));
}

TEST_F(BodiesTest, ImpossibleSizesAndMassesAreRefusedAtLoad) {
  // Each case pairs a component with one negative value and the name that the error must give for
  // it.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"type": "BoxCollider", "fields": {"size": [1, -1, 1]}})", "BoxCollider.size"},
      {R"({"type": "SphereCollider", "fields": {"radius": -0.5}})", "SphereCollider.radius"},
      {R"({"type": "CapsuleCollider", "fields": {"radius": -1}})", "CapsuleCollider.radius"},
      {R"({"type": "CapsuleCollider", "fields": {"height": -2}})", "CapsuleCollider.height"},
      {R"({"type": "CharacterController", "fields": {"radius": -0.1}})", "CharacterController.radius"},
      {R"({"type": "CharacterController", "fields": {"height": -1}})", "CharacterController.height"},
      {R"({"type": "BoxCollider2D", "fields": {"size": [-1, 1]}})", "BoxCollider2D.size"},
      {R"({"type": "CircleCollider2D", "fields": {"radius": -3}})", "CircleCollider2D.radius"},
      {R"({"type": "Rigidbody", "fields": {"mass": -2}})", "Rigidbody.mass"},
  };
  for (const auto& [component, field] : cases) {
    SCOPED_TRACE(field);
    // The engine and its log are shared by all cases, so each compares against the count taken
    // just before its own load.
    const int64_t errors = engine.log().count(LogLevel::Error);
    EXPECT_FALSE(engine.load_scene_text(std::string(R"({"scene": "s", "objects": [{"id": "o", "components": [)") +
                                        component + "]}]}"));
    // Exactly one more error: a refused value must be reported once, with no follow-up errors from
    // the failed load.
    EXPECT_EQ(engine.log().count(LogLevel::Error), errors + 1);
    EXPECT_TRUE(engine.log().contains(std::string("object 'o', ") + field + ": must not be negative"));
  }
  // Zero is the boundary and still loads; only values below it are refused.
  EXPECT_TRUE(engine.load_scene_text(R"({"scene": "s", "objects": [{"id": "o", "components": [
    {"type": "SphereCollider", "fields": {"radius": 0}}, {"type": "Rigidbody", "fields": {"mass": 0}}]}]})"));
}

}  // namespace
}  // namespace eng::test
