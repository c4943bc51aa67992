// Target hit points, the ragdoll death in the target's pose, and how each variant counts a kill.
#include "game_fixture.h"
#include "missions/DamageManager.h"
#include "missions/DamageManager2.h"
#include "missions/DamageManager3.h"
#include "missions/GuiScript.h"
#include "player/General.h"

namespace game::test {
namespace {

// A standing target with a head bone, two ragdoll templates (the second has a bone the target lacks)
// and the mission flow.
std::string scene(const std::string& manager, const std::string& deadbody) {
  // The template's head sits at height 5 and the target's at 1.7 with a tilt, so a ragdoll that
  // kept its template pose would be noticed. The target's half turn also makes a mix-up of local
  // and world poses show.
  return R"({"scene": "targets", "templates": [
    {"id": "ragdoll_a", "name": "RagdollA", "children": [{"name": "Head", "position": [0, 5, 0]}]},
    {"id": "ragdoll_b", "name": "RagdollB", "children": [{"name": "Tail", "position": [0, 0, -3]}]}],
  "objects": [
    {"id": "flow", "name": "Flow", "components": [{"type": "GuiScript"}]},
    {"id": "car", "name": "Car", "position": [50, 0, 0]},
    {"id": "target", "name": "Target", "position": [0, 0, 100], "rotation": [0, 180, 0],
     "components": [{"type": ")" + manager + R"(", "fields": {"deadbody": )" + deadbody + R"(, "car": {"ref": "car"}}}],
     "children": [{"name": "Head", "position": [0, 1.7, 0.1], "rotation": [20, 0, 0]}]}]})";
}

// The last argument of ApplyDamage is an index into this list: 0 picks RagdollA and 1 RagdollB.
const char* kBoth = R"([{"ref": "ragdoll_a"}, {"ref": "ragdoll_b"}])";

struct DamageTest : GameTest {
  DamageManagerBase& target() { return *object("Target").get_component<DamageManagerBase>(); }
  // Counts active root objects only. A ragdoll parented to a car is not among them, so look at the
  // car's children for that one.
  int ragdolls(const std::string& name) {
    int n = 0;
    for (eng::GameObject* root : engine.root_objects()) n += root->name() == name + "(Clone)" && root->active_in_hierarchy();
    return n;
  }
};

TEST_F(DamageTest, FourHeadshotsKillAndTheRagdollTakesThePose) {
  load(scene("DamageManager", kBoth));
  frames(1);
  // The reference outlives the switch-off, when a search by name among active objects no longer
  // finds the target, and turns false once the object is destroyed.
  eng::Ref<eng::GameObject> live = &object("Target");
  for (int expected : {70, 40, 10}) {
    target().ApplyDamage(30, {0, 0, 3000}, 100.f, 0);
    EXPECT_EQ(target().hp, expected);
  }
  EXPECT_EQ(General::score, 0);
  target().ApplyDamage(30, {0, 0, 3000}, 99.5f, 0);
  // The fourth hit takes 10 to -20: hit points are not clamped at zero, and the kill adds 10 to
  // the score.
  EXPECT_EQ(General::score, 10);
  EXPECT_FALSE(live->active_self());  // switched off at once
  EXPECT_EQ(live->get_component<DamageManagerBase>()->hp, -20);
  EXPECT_FLOAT_EQ(live->get_component<DamageManagerBase>()->distancedamage, 99.5f);
  eng::GameObject* body = engine.find("RagdollA(Clone)");
  ASSERT_NE(body, nullptr);
  EXPECT_NEAR(glm::distance(body->transform().position(), eng::Vec3(0, 0, 100)), 0, 1e-4);
  eng::Transform* head = body->transform().find("Head");
  eng::Transform* live_head = live->transform().find("Head");
  EXPECT_NEAR(glm::distance(head->position(), live_head->position()), 0, 1e-4);
  EXPECT_LT(eng::angle_between(head->rotation(), live_head->rotation()), 0.01f);
  frames(66);  // 1.1 s: the target's object is gone, the ragdoll stays 5 s
  EXPECT_FALSE(live);
  EXPECT_EQ(ragdolls("RagdollA"), 1);
  // 66 + 240 frames make 5.1 s, just past the ragdoll's 5 s.
  frames(240);
  EXPECT_EQ(ragdolls("RagdollA"), 0);
  EXPECT_EQ(General::score, 10);
}

TEST_F(DamageTest, DamageAfterDeathChangesNothing) {
  load(scene("DamageManager", kBoth));
  frames(1);
  // Index 2 is past the two templates, so no ragdoll is built. No frame runs before the second
  // hit, so the per-frame check cannot add its own count and the score must stay at 10.
  target().ApplyDamage(120, {}, 10.f, 2);
  EXPECT_EQ(General::score, 10);
  DamageManagerBase& dead = *engine.find_any("Target")->get_component<DamageManagerBase>();
  dead.ApplyDamage(30, {}, 5.f, 0);
  EXPECT_EQ(dead.hp, -20);
  EXPECT_FLOAT_EQ(dead.distancedamage, 10.f);
  EXPECT_EQ(General::score, 10);
}

TEST_F(DamageTest, BonesWithoutANamesakeKeepTheTemplatePose) {
  load(scene("DamageManager", kBoth));
  frames(1);
  // Index 1 picks RagdollB, whose Tail has no counterpart in the target.
  target().ApplyDamage(200, {}, 1.f, 1);
  eng::GameObject* body = engine.find("RagdollB(Clone)");
  ASSERT_NE(body, nullptr);
  EXPECT_NEAR(glm::distance(body->transform().find("Tail")->local_position(), eng::Vec3(0, 0, -3)), 0, 1e-5);
}

TEST_F(DamageTest, ASuffixOutsideTheTemplatesCountsNowAndAgainNextFrame) {
  load(scene("DamageManager", kBoth));
  frames(1);
  target().ApplyDamage(100, {}, 1.f, 7);
  EXPECT_EQ(General::score, 10);
  EXPECT_TRUE(object("Target").active_self());  // no ragdoll: still standing
  frames(1);                                     // the per-frame check swaps in a random template
  EXPECT_EQ(General::score, 20);
  // The template is picked at random, so only the sum of both counts is certain.
  EXPECT_EQ(ragdolls("RagdollA") + ragdolls("RagdollB"), 1);
  EXPECT_EQ(engine.find("Target"), nullptr);
}

TEST_F(DamageTest, WithoutRagdollTemplatesTheKillCountsOnce) {
  load(scene("DamageManager", "[]"));
  frames(1);
  target().ApplyDamage(100, {}, 1.f, 0);
  // 1.5 s of frames, each with a chance to count the kill again. With an empty list it stays at
  // 10, where an index outside a filled list ends at 20.
  frames(90);
  EXPECT_EQ(General::score, 10);
  EXPECT_EQ(engine.find_any("Target"), nullptr);  // gone after its second
}

TEST_F(DamageTest, VariantsCountTheirOwnWay) {
  load(scene("DamageManager3", kBoth));
  frames(1);
  target().ApplyDamage(100, {}, 1.f, 0);
  // DamageManager3 adds 20 for the kill, twice what DamageManager adds.
  EXPECT_EQ(General::score, 20);
  load(scene("DamageManager2", kBoth));
  // A score other than zero shows that DamageManager2 adds nothing: it stays 40, and the log line
  // carries that same total.
  General::score = 40;
  target().hp = 0;
  frames(1);  // only the per-frame check kills a variant
  EXPECT_EQ(General::score, 40);
  EXPECT_TRUE(engine.log().contains("Total Score40"));
}

TEST_F(DamageTest, InVehicleBuildsTheRagdollRidesTheCarAndGoesSooner) {
  // The second argument is the build number; build 12 is the in-vehicle case.
  load(scene("DamageManager", kBoth), 12);
  frames(1);
  target().ApplyDamage(100, {}, 1.f, 0);
  DamageManagerBase& dead = *engine.find_any("Target")->get_component<DamageManagerBase>();
  ASSERT_TRUE(dead.ragdog);
  EXPECT_EQ(dead.ragdog->transform().parent(), &object("Car").transform());
  // The car stands at x 50, so the ragdoll must keep its world position when it becomes the car's
  // child instead of jumping to the car.
  EXPECT_NEAR(glm::distance(dead.ragdog->transform().position(), eng::Vec3(0, 0, 100)), 0, 1e-4);
  frames(36);  // 0.6 s
  EXPECT_EQ(ragdolls("RagdollA"), 0);
  // After 0.6 s the ragdoll is gone from the car, long before the 5 s it lasts on foot.
  EXPECT_EQ(object("Car").transform().child_count(), 0);
}

TEST_F(DamageTest, WithoutAMissionFlowTheKillStillCountsAndTheCallEnds) {
  load(R"({"scene": "bare", "templates": [{"id": "r", "name": "R"}], "objects": [
    {"id": "t", "name": "Target", "components": [{"type": "DamageManager", "fields": {"deadbody": [{"ref": "r"}]}}]}]})");
  target().hp = 0;
  frames(1);
  EXPECT_EQ(General::score, 10);
  // The update ends in an error because the scene has no GuiScript, yet the score has risen and
  // the target is off. Both therefore have to happen before the mission flow is needed.
  EXPECT_TRUE(engine.log().contains("DamageManager on 'Target' in update"));
  EXPECT_EQ(engine.find("Target"), nullptr);
}

}  // namespace
}  // namespace game::test
