// The player's health: hits, view shake, failure reports at 0, damage zones and the trigger target.
#include "../player/hud_fixture.h"
#include "missions/GuiScript.h"
#include "missions/PlayerHealth.h"
#include "player/CameraSHake.h"

namespace game::test {
namespace {

using PlayerHealthTest = HudTest;

TEST_F(PlayerHealthTest, EachHitTakesItsDamageAndRestartsTheShake) {
  load(hud_scene(), 3);
  frames(1);
  auto& health = object("Player").require_component<PlayerHealth>();
  auto& shaker = object("Shaker").require_component<CameraSHake>();
  const GuiScript& flow = object("Flow").require_component<GuiScript>();
  for (int hit = 1; hit <= 20; ++hit) {
    // Zeroing the shake before every hit makes the 0.02 below proof that this hit set it, not one
    // left over from the hit before.
    shaker.shake = 0;
    health.ApplyDamage(5);
    EXPECT_EQ(shaker.shake, 0.02f);
    // The failure request comes with the hit that reaches 0, not before: it lowers the delay.
    EXPECT_EQ(flow.delaytimer < 3, hit == 20) << hit;
  }
  EXPECT_EQ(PlayerHealth::health, 0);  // twenty hits of 5 reach exactly 0
  health.ApplyDamage(5);
  EXPECT_EQ(PlayerHealth::health, -5);  // no bound below
}

TEST_F(PlayerHealthTest, InAHealthBarBuildOnlyAReportWhileTheBarShowsEmptyOpensTheFailurePanel) {
  load(hud_scene(), 1);
  frames(1);
  auto& health = object("Player").require_component<PlayerHealth>();
  PlayerHealth::health = 5;
  // This frame lets the bar take up the 5. The panel needs a hit that arrives while the bar
  // already shows empty, so the hit that brings health to 0 does not open it, even after 30 more
  // frames.
  frames(1);
  health.ApplyDamage(5);  // 0 now, but the bar still shows 5
  frames(30);
  EXPECT_FALSE(engine.find_any("Canvas/Fail")->active_self());
  EXPECT_EQ(health_fill(), 0);
  health.ApplyDamage(5);
  frames(1);
  EXPECT_FALSE(engine.find_any("Canvas/Fail")->active_self());  // after 0.2 s
  // With the frame above this makes 13 frames, about 0.217 s, just past the 0.2 s after which the
  // panel opens.
  frames(12);
  EXPECT_TRUE(engine.find_any("Canvas/Fail")->active_self());
}

TEST_F(PlayerHealthTest, OutsideTheHealthBarBuildsAReportOnlyLowersTheFailureDelay) {
  load(hud_scene(), 7);
  frames(1);
  // Health is at 0 and a frame has passed before the hit, as in the test above. Here the report
  // still leaves the panel closed after 30 frames, and only the delay drops below 3.
  PlayerHealth::health = 0;
  frames(1);
  object("Player").require_component<PlayerHealth>().ApplyDamage(5);
  frames(30);
  EXPECT_FALSE(engine.find_any("Canvas/Fail")->active_self());
  EXPECT_LT(object("Flow").require_component<GuiScript>().delaytimer, 3);
}

// The text starts with a comma because it is added behind objects already in the scene's list. The
// box reaches 2 units from its centre on each axis, so z = 20 lies well outside it.
const char* kZone = R"(,
  {"id": "zone", "name": "Zone", "position": [0, 1, 0], "components": [
    {"type": "BoxCollider", "fields": {"is_trigger": true, "size": [4, 4, 4]}}, {"type": "DamageZone", "fields": {"damage": 2}}]})";

TEST_F(PlayerHealthTest, ADamageZoneTakesItsDamageOnEveryStepThePlayerStaysInside) {
  load(hud_scene(kZone), 3);
  const float step = eng::Time::fixed_delta_time();
  frames(3, step);  // one physics step a frame; the stays have begun
  // With frames as long as the fixed step, each one holds exactly one step and must cost exactly
  // 2. Frames of another length could hold no step or several.
  for (int i = 0; i < 5; ++i) {
    const float before = PlayerHealth::health;
    frames(1, step);
    EXPECT_FLOAT_EQ(before - PlayerHealth::health, 2) << i;
  }
  object("Player").transform().set_position({0, 0, 20});
  // These frames let the physics see that the player has left before the reference value is read.
  // Otherwise a last stay could still lower health after it.
  frames(2);
  const float outside = PlayerHealth::health;
  frames(10);
  EXPECT_EQ(PlayerHealth::health, outside);
}

TEST_F(PlayerHealthTest, TheTriggerTargetGoesAtTheFirstBulletAndIgnoresOtherTags) {
  load(R"({"scene": "t", "objects": [
    {"id": "target", "name": "Target", "components": [{"type": "BoxCollider", "fields": {"is_trigger": true}}, {"type": "EnemyHealth"}]},
    {"id": "rock", "name": "Rock", "position": [0, 0, 5], "components": [{"type": "BoxCollider", "fields": {"size": [0.2, 0.2, 0.2]}},
      {"type": "Rigidbody", "fields": {"use_gravity": false}}]}]})");
  frames(3);
  object("Rock").transform().set_position({0, 0, 0});
  frames(3);
  ASSERT_NE(engine.find_any("Target"), nullptr);
  // The rock has to leave before it gets its tag, so that its return is a new entry into the
  // trigger. The tag is then the only difference from the first entry, which left the target
  // standing.
  object("Rock").transform().set_position({0, 0, 5});
  frames(2);
  object("Rock").set_tag("Bullet");
  object("Rock").transform().set_position({0, 0, 0});
  frames(3);
  EXPECT_EQ(engine.find_any("Target"), nullptr);
}

}  // namespace
}  // namespace game::test
