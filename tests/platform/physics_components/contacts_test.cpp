// Trigger contacts through the components: once per pair on both sides, none from disabled
// colliders or inactive objects, a fault ends one call only; the controller's hits; 2D triggers.
#include <gtest/gtest.h>

#include "contact_probe.h"
#include "platform/character_controller.h"
#include "platform/physics.h"

namespace eng::test {
namespace {

// Zone's box is two units wide at x = 10, so it covers x from 9 to 11, and Mover starts well
// outside it. Zone carries two probes so a test can tell an event sent to every behaviour from one
// sent only to the first.
constexpr const char* kZoneScene = R"({"scene": "zone", "objects": [
  {"id": "Zone", "position": [10, 0, 0], "components": [
    {"type": "BoxCollider", "fields": {"is_trigger": true, "size": [2, 2, 2]}},
    {"type": "ContactProbe", "fields": {"label": "zone"}},
    {"type": "ContactProbe", "fields": {"label": "zone2"}}]},
  {"id": "Mover", "position": [0, 0, 0], "components": [
    {"type": "SphereCollider"}, {"type": "Rigidbody", "fields": {"is_kinematic": true}},
    {"type": "ContactProbe", "fields": {"label": "mover"}}]}]})";

struct ContactsTest : EngineTest {
  void pass_through_zone() {
    Transform& mover = engine.find("Mover")->transform();
    // One frame runs per position. The centre is outside the box at 0, inside at 9.5, 10 and 10.5,
    // then outside at 20. The second frame at 20 would reveal an exit sent twice.
    for (float x : {0.0f, 9.5f, 10.0f, 10.5f, 20.0f, 20.0f}) {
      mover.set_position({x, 0, 0});
      engine.run_frame(0.02);
    }
  }
};

TEST_F(ContactsTest, TriggerEnterAndExitReachEveryBehaviourOnBothSidesOncePerPair) {
  ASSERT_TRUE(engine.load_scene_text(kZoneScene));
  pass_through_zone();
  EXPECT_EQ(lines_of("zone:"), (std::vector<std::string>{"zone:trigger_enter Mover", "zone:trigger_exit Mover"}));
  EXPECT_EQ(lines_of("zone2:"), (std::vector<std::string>{"zone2:trigger_enter Mover", "zone2:trigger_exit Mover"}));
  EXPECT_EQ(lines_of("mover:"), (std::vector<std::string>{"mover:trigger_enter Zone", "mover:trigger_exit Zone"}));
  // Three frames overlap: the one at 9.5 gives the enter, and those at 10 and 10.5 give the two
  // stays. Stays are counted here, not traced, so the exact line lists above hold only enter and
  // exit.
  EXPECT_EQ(engine.find("Zone")->get_component<ContactProbe>()->stays, 2);
}

TEST_F(ContactsTest, FaultInTriggerEnterEndsThatCallOnly) {
  ASSERT_TRUE(engine.load_scene_text(kZoneScene));
  // Only Zone's first probe faults. The second probe on the same object and the one on Mover must
  // still get both of their events.
  engine.find("Zone")->get_component<ContactProbe>()->fault_on_enter = true;
  pass_through_zone();
  EXPECT_EQ(lines_of("zone2:"), (std::vector<std::string>{"zone2:trigger_enter Mover", "zone2:trigger_exit Mover"}));
  EXPECT_EQ(lines_of("mover:").size(), 2u);
  EXPECT_EQ(lines_of("zone:").size(), 2u);  // its exit still comes
  bool reported = false;
  // Both fragments must occur in the same error line, so the report has to tie the fault's text to
  // the hook that raised it.
  for (const LogLine& l : engine.log().lines())
    reported |= l.level == LogLevel::Error && l.text.find("on_trigger_enter") != std::string::npos &&
                l.text.find("probe fault") != std::string::npos;
  EXPECT_TRUE(reported);
}

// One way to take Zone out of the physics. The name becomes the suffix of the test's name, and the
// lambdas can be plain function pointers because they capture nothing.
struct Switch {
  const char* name;
  void (*apply)(GameObject& zone);
};

class SwitchedOffZone : public ContactsTest, public ::testing::WithParamInterface<Switch> {};

TEST_P(SwitchedOffZone, IsNotHitAndSendsNoEvents) {
  ASSERT_TRUE(engine.load_scene_text(kZoneScene));
  // The switch is applied before the first frame, so no contact exists yet and no exit can be owed
  // to Mover.
  GetParam().apply(*engine.find("Zone"));
  // The ray drops from y = 5 straight through Zone's centre, so only the switch can explain a
  // miss.
  EXPECT_FALSE(Physics::raycast({10, 5, 0}, {0, -1, 0}).has_value());
  pass_through_zone();
  EXPECT_TRUE(lines_of("mover:").empty());
}

INSTANTIATE_TEST_SUITE_P(Components, SwitchedOffZone,
                         ::testing::Values(Switch{"collider_disabled", [](GameObject& z) {
                                             // Looking up the base type finds the BoxCollider, so
                                             // the case doesn't depend on the collider's shape.
                                             z.get_component<Collider>()->set_enabled(false);
                                           }},
                                           Switch{"object_inactive", [](GameObject& z) { z.set_active(false); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactsTest, ControllerMoveReportsItsHitsAndEntersTriggers) {
  ASSERT_TRUE(engine.load_scene_text(R"({"scene": "walk", "objects": [
    {"id": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "fields": {"size": [40, 1, 40]}}]},
    {"id": "Wall", "position": [3, 1, 0], "components": [{"type": "BoxCollider", "fields": {"size": [1, 4, 10]}}]},
    {"id": "Zone", "position": [1.5, 1, 0], "components": [
      {"type": "BoxCollider", "fields": {"is_trigger": true, "size": [1, 2, 2]}},
      {"type": "ContactProbe", "fields": {"label": "zone"}}]},
    {"id": "Player", "position": [0, 0.05, 0], "components": [
      {"type": "CharacterController", "fields": {"center": [0, 1, 0]}},
      {"type": "ContactProbe", "fields": {"label": "player", "controller_motion": [0.1, -0.05, 0]}}]}]})"));
  // Fifty steps of 0.1 ask for 5 units along x, more than the way to the wall, so the last frames
  // all push against it. The downward 0.05 in each step keeps the controller pressed on the floor,
  // whose top is at y = 0.
  for (int i = 0; i < 50; ++i) engine.run_frame(0.02);
  GameObject& player = *engine.find("Player");
  auto& controller = *player.get_component<CharacterController>();
  // The wall's near face is at 3 - 0.5 = 2.5. The controller's centre stops its 0.5 radius and the
  // skin width short of that, just under x = 2.
  EXPECT_NEAR(player.transform().position().x, 3 - 0.5f - 0.5f - controller.skin_width(), 0.05f);
  EXPECT_TRUE(controller.is_grounded());
  EXPECT_TRUE(has(controller.collision_flags(), CollisionFlags::Sides));
  bool hit_wall = false;
  for (const auto& l : lines_of("player:controller_hit")) hit_wall |= l == "player:controller_hit Wall";
  EXPECT_TRUE(hit_wall);
  // Zone covers x from 1 to 2 and the stopped controller still reaches into it, so an enter
  // without an exit is right.
  EXPECT_EQ(lines_of("zone:"), std::vector<std::string>{"zone:trigger_enter Player"});
  EXPECT_EQ(lines_of("player:trigger"), std::vector<std::string>{"player:trigger_enter Zone"});
}

TEST_F(ContactsTest, TriggerEnter2DReachesBothSides) {
  ASSERT_TRUE(engine.load_scene_text(R"({"scene": "snake", "objects": [
    {"id": "Food", "position": [3, 0, 0], "components": [
      {"type": "CircleCollider2D", "fields": {"is_trigger": true}},
      {"type": "ContactProbe", "fields": {"label": "food"}}]},
    {"id": "Head", "position": [0, 0, 0], "components": [
      {"type": "BoxCollider2D"}, {"type": "Rigidbody2D", "fields": {"is_kinematic": true}},
      {"type": "ContactProbe", "fields": {"label": "head"}}]}]})"));
  Transform& head = engine.find("Head")->transform();
  // The repeated 3 keeps Head on Food for a second frame, which must not give a second enter; the
  // jump to 8 gives the exit.
  for (float x : {0.0f, 3.0f, 3.0f, 8.0f}) {
    head.set_position({x, 0, 0});
    engine.run_frame(0.02);
  }
  EXPECT_EQ(lines_of("food:"), (std::vector<std::string>{"food:trigger_enter_2d Head", "food:trigger_exit_2d Head"}));
  EXPECT_EQ(lines_of("head:"), (std::vector<std::string>{"head:trigger_enter_2d Food", "head:trigger_exit_2d Food"}));
}

}  // namespace
}  // namespace eng::test
