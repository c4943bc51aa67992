// The enemies that fire back: the attackers' range and fire loop, their completion tests, the
// movers that follow the shared attack flag, the homing enemy bullets and the enemy sniper's volley.
#include <string>
#include <tuple>

#include "game_fixture.h"
#include "missions/Attackers.h"
#include "missions/AttackersSniper.h"
#include "missions/EnemyBullet.h"
#include "missions/GuiScript.h"
#include "missions/Mover.h"
#include "missions/PlayerHealth.h"
#include "missions/fight_objects.h"
#include "platform/navigation.h"
#include "player/General.h"

namespace game::test {
namespace {

// Builds small fight scenes from text, runs them frame by frame and reads the effect from live
// bullets, the player's health and the static flags of Attackers, AttackersSniper and GuiScript.
// An attacker in range sets the shared attack flag and its own fire flag, its timer then spawns
// bullets, and a bullet homes on the player and takes 5 health. The movers read the shared flag,
// so the order of updates matters to them. The sniper's volley starts from a trigger contact and
// leads to a delayed failure.
struct AttackersTest : GameTest {
  AttackersTest() = default;
  explicit AttackersTest(eng::EngineOptions o) : GameTest(std::move(o)) {}
  size_t bullets() { return engine.find_objects_of_type<EnemyBullet>().size(); }
  Attackers& attackers(const std::string& name) { return object(name).require_component<Attackers>(); }
};

TEST_F(AttackersTest, TheDrawnRangeIncludesItsEnd) {
  const std::tuple<int, float, bool> cases[] = {{32, 32, true}, {28, 28.01f, false}, {28, 28, true}, {32, 32.01f, false}};
  for (const auto& [drawn, distance, in_range] : cases) {
    // Queued before the scene loads, so that the attacker's draw of its range finds the scripted
    // number waiting.
    engine.random().script_int_draws({drawn});
    load(fight_scene(attacker("A", distance)));
    frames(1);
    EXPECT_EQ(attackers("A").distanceToShoot, drawn);
    // The shared flag and the attacker's own flag are both checked. With 28 drawn, a distance of
    // 28 is in range and 28.01 is not.
    EXPECT_EQ(Attackers::attack, in_range) << drawn << " at " << distance;
    EXPECT_EQ(attackers("A").fire, in_range);
  }
}

TEST_F(AttackersTest, TheFirstShotComesOnTheNextFrameAndThePeriodIsRoundedUpToFrames) {
  // 0.11 s at 60 frames a second is 6.6 frames, so a shot comes every 7. 0.5 s at 7 frames a
  // second is 3.5, so every 4. A rate of 0 still takes one frame per shot.
  const std::tuple<double, float, int> cases[] = {{1.0 / 60, 0.11f, 7}, {1.0 / 7, 0.5f, 4}, {1.0 / 60, 0, 1}};
  for (const auto& [dt, rate, period] : cases) {
    load(fight_scene(attacker("A", 10, rate)));
    frames(1, dt);
    EXPECT_EQ(bullets(), 0u) << rate;
    frames(1, dt);
    EXPECT_EQ(bullets(), 1u) << rate;
    // One frame short of the period must add no bullet and the next frame must add one, which pins
    // the period exactly.
    frames(period - 1, dt);
    EXPECT_EQ(bullets(), 1u) << rate;
    frames(1, dt);
    EXPECT_EQ(bullets(), 2u) << rate;
  }
}

TEST_F(AttackersTest, OutOfRangeTheTimerStandsStill) {
  load(fight_scene(attacker("A", 10, 1)));
  frames(10);
  object("Player").transform().set_position({0, 0, 100});
  frames(1);  // the last frame in range still counts down
  const float kept = attackers("A").fireTimer;
  const size_t fired = bullets();
  // Two seconds, twice the attacker's period, so a timer still running would have changed and
  // fired. The exact comparison below holds only if nothing touches the value.
  frames(120);
  EXPECT_EQ(attackers("A").fireTimer, kept);
  EXPECT_EQ(bullets(), fired);
  EXPECT_FALSE(attackers("A").fire);
}

TEST_F(AttackersTest, AnAttackerCompletesItsMissionAtItsBuildsScore) {
  // Build and completing score. A score of 0 marks a build in which no score completes the
  // mission, so 10000 is tried there instead.
  const std::tuple<int, int> cases[] = {{9, 100}, {14, 100}, {18, 100}, {11, 30}, {12, 200}, {7, 0}};
  for (const auto& [build, score] : cases) {
    load(fight_scene(attacker("A", 100)), build);
    frames(1);
    General::score = score - 10;
    frames(1);
    // The flag is static, so this also shows that the completion from the previous case did not
    // carry over into the new scene.
    EXPECT_FALSE(GuiScript::completed) << build;
    General::score = score == 0 ? 10000 : score;
    frames(1);
    EXPECT_EQ(GuiScript::completed, score != 0) << build;
  }
}

TEST_F(AttackersTest, InThePoliceBuildTheEnemysMoverIsSwitchedOff) {
  // Build 7 is the control: the same scene there leaves the mover on.
  for (const int build : {11, 7}) {
    load(fight_scene(attacker("A", 100)), build);
    frames(1);
    EXPECT_EQ(object("A").require_component<Mover>().enabled(), build != 11) << build;
  }
}

TEST_F(AttackersTest, AnAttackerSpawnedWithoutAPlayerFiresOnceThePlayerIsBack) {
  load(fight_scene(attacker("A", 10, 0.1f), 30, false));
  frames(10);
  EXPECT_EQ(bullets(), 0u);
  // At least one error per frame: the attacker keeps trying without a player and does not give up,
  // which is why it can fire later.
  EXPECT_GE(engine.log().count(eng::LogLevel::Error), 10);
  // The player is inactive, and find_any also returns inactive objects.
  engine.find_any("Player")->set_active(true);
  frames(3);
  EXPECT_GE(bullets(), 1u);
}

TEST_F(AttackersTest, AnEnemyBulletHomesAtMostItsSpeedAFrameThroughAWallAndHitsOnlyThePlayer) {
  load(fight_scene(R"({"id": "wall", "name": "Wall", "position": [0, 0, 10], "components": [{"type": "BoxCollider", "fields": {"size": [4, 4, 0.5]}}]},
    {"id": "b", "name": "B", "layer": 2, "position": [0, 0, 20], "components": [
      {"type": "SphereCollider", "fields": {"is_trigger": true, "radius": 0.2}},
      {"type": "Rigidbody", "fields": {"is_kinematic": true, "use_gravity": false}},
      {"type": "EnemyBullet", "fields": {"bulletSpeed": 30}}]},
    )"));
  // Starts at the bullet's own position, so the first frame's step is measured too.
  float last = 20;
  for (int frame = 0; frame < 60 && engine.find("B"); ++frame) {
    frames(1);
    // The bullet may be gone after the frame just run, and object() throws for a missing one.
    if (!engine.find("B")) break;
    const float z = object("B").transform().position().z;
    // 30 units a second is 0.5 in a frame of 1/60 s; the rest is slack for float rounding.
    EXPECT_LE(last - z, 0.5f + 1e-4f);
    EXPECT_GE(z, 0);
    // Until the bullet is within half a unit of the player no health may be lost, also while it
    // passes the wall at 10.
    if (z > 0.5f) {
      EXPECT_EQ(PlayerHealth::health, 100) << z;
    }
    last = z;
  }
  frames(2);
  EXPECT_EQ(engine.find_any("B"), nullptr);
  EXPECT_EQ(PlayerHealth::health, 95);
}

TEST_F(AttackersTest, TheAttackerTemplateStopsInRangeAndItsFirstShotHitsThePlayer) {
  load(fight_scene(R"({"id": "a", "template": "attacker", "position": [0, 0, 20]},
    )", 0, true, R"(, "templates/attacker.json")"));
  frames(2);
  // Stops the test when there is no bullet, because the next line takes the first element of the
  // list.
  ASSERT_EQ(bullets(), 1u);
  EXPECT_EQ(engine.find_objects_of_type<EnemyBullet>().front()->game_object().layer(), 2);
  EXPECT_FALSE(object("Attacker").require_component<eng::NavMeshAgent>().enabled());
  frames(60);
  // One hit of 5 and no bullet left in flight, so no second shot was fired during this second.
  EXPECT_EQ(PlayerHealth::health, 95);
  EXPECT_EQ(bullets(), 0u);
}

// The parameter is whether hooks run in reverse. The options come from a static function because
// the base class, which holds the engine, is constructed from them.
struct ReversedAttackersTest : AttackersTest, ::testing::WithParamInterface<bool> {
  static eng::EngineOptions reversed(bool reverse) {
    eng::EngineOptions o = options();
    o.reverse_hook_order = reverse;
    return o;
  }
  ReversedAttackersTest() : AttackersTest(reversed(GetParam())) {}
};

// Each attacker overwrites the shared flag in its own update, so the last one decides. In scene
// order Far leaves it false, and in reverse order Near leaves it true.
TEST_P(ReversedAttackersTest, TheFlagAndTheMoversFollowTheAttackerUpdatedLast) {
  // "Near" is in range, "Far" is not; the scene order puts Far after Near and two walkers with
  // their movers after both, so each order updates the movers on one side of the attackers.
  const std::string walker = R"({"type": "Mover"}, {"type": "NavMeshAgent"}]},
    )";
  load(fight_scene(attacker("Near", 10, 0.5f, false) + attacker("Far", 90, 0.5f, false) +
                   R"({"id": "w1", "name": "Walker1", "position": [3, 0, 40], "components": [)" + walker +
                   R"({"id": "w2", "name": "Walker2", "position": [-3, 0, 40], "components": [)" + walker));
  // More than one frame, so that movers updated before the attackers also get to see the flag, one
  // frame late.
  frames(3);
  const bool last_in_range = GetParam();  // reversed, Near updates last
  EXPECT_EQ(Attackers::attack, last_in_range);
  for (const char* name : {"Walker1", "Walker2"}) {
    auto& agent = object(name).require_component<eng::NavMeshAgent>();
    EXPECT_EQ(agent.enabled(), !last_in_range) << name;
    if (!last_in_range) {
      // The destination is moved only where the agents are still on, to show that their movers
      // keep following it.
      object("Destination").transform().set_position({5, 0, 30});
      frames(2);
      EXPECT_NEAR(glm::distance(agent.destination(), eng::Vec3(5, 0, 30)), 0, 0.5f) << name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(HookOrders, ReversedAttackersTest, ::testing::Bool());

// The sniper's zone at the origin of its trigger, 26 units from the player; "Walker" stands
// outside it with `tag`.
std::string sniper_scene(const std::string& tag, float bullet_speed = 30) {
  // The zone reaches from 24 to 28 along z and the walker waits at 60. The walker has a collider
  // and a kinematic body, so it can be placed inside and touch the trigger without being pushed or
  // falling.
  return fight_scene(R"({"id": "sniper", "name": "Sniper", "position": [0, 10, 26], "components": [
      {"type": "Animation", "fields": {"clips": ["idle", "FireGun"], "play_automatically": false}}],
     "children": [{"name": "Muzzle", "position": [0, 1.5, 0]}]},
    {"id": "zone", "name": "AlertZone", "position": [0, 0, 26], "components": [
      {"type": "BoxCollider", "fields": {"is_trigger": true, "size": [4, 4, 4]}},
      {"type": "AttackersSniper", "fields": {"enemy": {"ref": "sniper"}, "rayCastEmitter": {"ref": "sniper/Muzzle"}, "bullet": {"ref": "shot"}}}]},
    {"id": "walker", "name": "Walker", "tag": ")" + tag + R"(", "position": [0, 0, 60], "components": [
      {"type": "BoxCollider", "fields": {"size": [0.5, 1, 0.5]}}, {"type": "Rigidbody", "fields": {"is_kinematic": true, "use_gravity": false}}]},
    )", bullet_speed);
}

struct SniperTest : AttackersTest {
  // The log is not cleared between scenes of one test, so callers compare the count before and
  // after.
  int not_hit_lines() {
    int n = 0;
    for (const auto& line : engine.log().lines()) n += line.text == "NOT HIT";
    return n;
  }
  void walk_in() {
    object("Walker").transform().set_position({0, 0, 26});
    frames(3);
  }
};

TEST_F(SniperTest, AnyFirstContactFiresTheWholeVolleyAndTheSecondNothing) {
  // Both tags start the volley; only the NotHit one also writes its line to the log.
  for (const char* tag : {"NotHit", "Untagged"}) {
    load(sniper_scene(tag));
    frames(2);
    // True until the first contact. The volley clears it, and a second contact then fires nothing.
    EXPECT_TRUE(AttackersSniper::hitplayer);
    const int lines_before = not_hit_lines();
    walk_in();
    EXPECT_EQ(bullets(), 21u) << tag;
    EXPECT_FALSE(AttackersSniper::hitplayer);
    EXPECT_TRUE(AttackersSniper::escape);
    EXPECT_EQ(not_hit_lines() - lines_before, std::string(tag) == "NotHit" ? 1 : 0) << tag;
    object("Walker").transform().set_position({0, 0, 60});
    frames(3);
    walk_in();
    // By now some bullets may have landed, each taking 5 health and vanishing. Those in flight
    // plus those landed must still be 21: at health 70, for example, 6 have landed and 15 must be
    // flying.
    EXPECT_EQ(bullets() + static_cast<size_t>((100 - PlayerHealth::health) / 5), 21u) << tag;
  }
}

TEST_F(SniperTest, TheFailureComesThreeSecondsOfGameTimeLater) {
  // Bullets of speed 0 do not reach the player, so the failure cannot come from lost health.
  load(sniper_scene("Untagged", 0), 4);  // the sniper's build keeps the mark while escape is set
  frames(2);
  walk_in();
  frames(170);  // 2.88 s after the volley, with the contact's frames
  EXPECT_FALSE(GuiScript::failed);
  // Brings the count to 193 frames, about 3.2 s, just past the three-second delay.
  frames(20);
  EXPECT_TRUE(GuiScript::failed);
}

TEST_F(SniperTest, TheVolleyTakes105) {
  load(sniper_scene("Untagged"));
  frames(2);
  walk_in();
  frames(120);
  // 21 bullets at 5 each take 105 from 100, and health is not held at zero.
  EXPECT_EQ(PlayerHealth::health, -5);
  EXPECT_EQ(bullets(), 0u);
}

TEST_F(SniperTest, AtTimeScaleZeroNoFailureComes) {
  load(sniper_scene("Untagged"));
  frames(2);
  walk_in();
  eng::Time::set_time_scale(0);
  // Over 6 s of frames pass without game time moving, so the delay does not run out although
  // escape is already set.
  frames(400);
  EXPECT_FALSE(GuiScript::failed);
  EXPECT_TRUE(AttackersSniper::escape);
}

}  // namespace
}  // namespace game::test
