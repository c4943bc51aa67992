// The actors around the targets: the fleeing target's speeds, health bar, countdown and requests;
// crowds and idle people set off by the first shot; the motorbike's tyres and fall; the getaway car
// started by the escape and halted for good; the rotor per physics step.
#include <cmath>
#include <string>

#include "game_fixture.h"
#include "missions/BezierMover.h"
#include "missions/DamageManager.h"
#include "missions/Enemies.h"
#include "missions/GuiScript.h"
#include "missions/Level02Walk.h"
#include "missions/Level15.h"
#include "missions/cars.h"
#include "missions/mission_kit_objects.h"
#include "platform/animation.h"
#include "platform/collider.h"
#include "platform/rigidbody.h"
#include "platform/ui_graphics.h"
#include "player/General.h"
#include "player/Gun.h"

namespace game::test {
namespace {

// "Actor" at the origin carries the behaviour under test, a path mover on a two-point route and
// clips, with `extra` components; "Finish" stands `goal` units along x; "Tyre" is a wheel; "CounterLabel" a
// text, "Bar" a fill image; "Shown" is off; "Stopper" is a zone tagged so.
std::string actor_scene(const std::string& type, const std::string& fields, float goal = 50, const std::string& extra = "",
                        bool mover_on = true) {
  // The actor and "Finish" share a height of 5, so their distance is just `goal`. The route is
  // level too, so a loss of height can't come from the path. `extra` must end in a comma, as the
  // tested behaviour follows it. "Stopper" is 50 units below the origin, where nothing runs into
  // it by chance.
  return R"({"scene": "actors", "include": ["templates/mission_kit.json"], "objects": [)" + mission_kit_objects() + R"(
    {"id": "route", "name": "Route", "components": [{"type": "AIWayPoints", "fields": {"waypoints": [{"ref": "route/A"}, {"ref": "route/B"}]}}],
     "children": [{"name": "A", "position": [0, 5, 0]}, {"name": "B", "position": [0, 5, 100]}]},
    {"id": "goal", "name": "Finish", "position": [)" + std::to_string(goal) + R"(, 5, 0]},
    {"id": "tyre", "name": "Tyre"},
    {"id": "label", "name": "CounterLabel", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"id": "bar", "name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"id": "shown", "name": "Shown", "active": false},
    {"id": "stopper", "name": "Stopper", "tag": "stopper", "layer": 2, "position": [0, -50, 0], "components": [{"type": "BoxCollider", "fields": {"is_trigger": true}}]},
    {"id": "actor", "name": "Actor", "position": [0, 5, 0], "components": [
      {"type": "BezierMover", "enabled": )" + (mover_on ? "true" : "false") + R"(, "fields": {"waypointscontainer": {"ref": "route"}}},
      {"type": "Animation", "fields": {"clips": ["walk", "run", "idle"], "play_automatically": false}},
      {"type": "BoxCollider"}, )" + extra + R"(
      {"type": ")" + type + R"(", "fields": {)" + fields + R"(}}]}]})";
}

const std::string kEnemy = R"("target": {"ref": "actor"}, "destination": {"ref": "goal"}, "EnemyHealth": {"ref": "bar"})";

struct ActorTest : GameTest {
  // The one frame run here counts in the timings below: after `frames(59)` a test has seen 60
  // frames.
  void start(const std::string& type, const std::string& fields, float goal = 50, const std::string& extra = "", bool mover_on = true) {
    load(actor_scene(type, fields, goal, extra, mover_on));
    frames(1);
  }
  eng::GameObject& actor() { return *engine.find_any("Actor"); }
  BezierMover& mover() { return actor().require_component<BezierMover>(); }
  bool playing(const char* clip) { return actor().require_component<eng::Animation>().is_playing(clip); }
  // Runs on past the next tick (the first comes 1 s after the start, then every 0.5 s).
  void tick() { frames(30); }
  // The angle is twice the arc cosine of |w|. The absolute value is needed because q and -q are
  // the same rotation, and the cap at 1 keeps a rounding error from giving NaN. Results lie
  // between 0 and 180, so a test must stay below a half turn.
  float turned_degrees(const std::string& name) {
    const eng::Quat q = engine.find_any(name)->transform().local_rotation();
    return glm::degrees(2 * std::acos(std::fmin(1.f, std::fabs(q.w))));
  }
};

TEST_F(ActorTest, EnemiesSlowsWithItsHitPointsAndShowsTheBar) {
  struct Step {
    int hp;
    float speed;
  };
  // The values sit on both sides of each border: 500 still runs at 4, 499 and 300 give 2.5, and
  // 299 gives 2.
  for (const Step s : {Step{500, 4}, Step{499, 2.5f}, Step{300, 2.5f}, Step{299, 2}}) {
    start("Enemies", kEnemy, 50, R"({"type": "DamageManager"},)");
    EXPECT_TRUE(playing("run"));
    actor().require_component<DamageManager>().hp = s.hp;
    // Together with the frame in `start` this goes just past the first tick at one second, when
    // the speed and the bar are brought up to date.
    frames(60);
    EXPECT_FLOAT_EQ(mover().speed, s.speed) << s.hp;
    EXPECT_FLOAT_EQ(actor().require_component<Enemies>().temp, static_cast<float>(s.hp));
    // The bar is filled in proportion to 500 hit points, so 300 gives 0.6.
    EXPECT_FLOAT_EQ(engine.find_any("Bar")->require_component<eng::Image>().fill_amount(), s.hp / 500.f);
  }
}

TEST_F(ActorTest, EnemiesCountsItsLabelDownOnePerTickIntoNegatives) {
  start("Enemies", kEnemy + R"(, "textNumber": 1, "TextObject": {"ref": "label"})", 50, R"({"type": "DamageManager"},)");
  // One frame short of the first tick, so the label must not have been written yet.
  frames(59);
  EXPECT_EQ(engine.find_any("CounterLabel")->require_component<eng::Text>().text, "");
  // The first tick takes the number from 1 to 0 before it is shown, so the label never reads 1.
  frames(1);
  EXPECT_EQ(engine.find_any("CounterLabel")->require_component<eng::Text>().text, "0");
  // One more second holds two ticks, which take the number from 0 to -2. Zero doesn't stop the
  // countdown.
  frames(60);
  EXPECT_EQ(engine.find_any("CounterLabel")->require_component<eng::Text>().text, "-2");
  EXPECT_EQ(actor().require_component<Enemies>().textNumber, -2);
}

TEST_F(ActorTest, EnemiesWithoutALabelKeepsItsNumber) {
  start("Enemies", kEnemy + R"(, "textNumber": 120)", 50, R"({"type": "DamageManager"},)");
  // Two seconds hold several ticks, so a countdown that ran without a label would show in the
  // number.
  frames(120);
  EXPECT_EQ(actor().require_component<Enemies>().textNumber, 120);
}

TEST_F(ActorTest, EnemiesRequestsAFailureOnEveryTickWithinTwoUnits) {
  // The mover is off in this scene, so the actor keeps exactly this distance. Two units is already
  // too far.
  for (const float goal : {1.99f, 2.f}) {
    // As build 20, whose failure test opens the panel on a request while the runner's flag stands.
    load(actor_scene("Enemies", kEnemy, goal, R"({"type": "DamageManager"},)", false), 20);
    Level15::escape = true;
    // The first tick comes after 60 frames, and the other 30 leave the panel time to open.
    frames(90);
    EXPECT_EQ(engine.find_any("MissionKit/Canvas/FailPanel")->active_self(), goal < 2) << goal;
    // The panel stopped game time; started again, the next tick asks again.
    GuiScript::failed = false;
    // The ticks run on game time, so without this no further tick would come and the check below
    // would find no new request.
    eng::Time::set_time_scale(1);
    tick();
    EXPECT_EQ(GuiScript::failed, goal < 2) << goal;
  }
}

TEST_F(ActorTest, CrowdRunsFromTheShotFrameOn) {
  start("Crowd", R"("crowds": {"ref": "actor"})");
  EXPECT_FLOAT_EQ(mover().speed, 0.5f);
  EXPECT_TRUE(playing("walk"));
  Gun::shot = true;
  // One frame is enough, since the crowd has no delay after the shot.
  frames(1);
  EXPECT_FLOAT_EQ(mover().speed, 2.5f);
  EXPECT_TRUE(playing("run"));
}

TEST_F(ActorTest, AiChangerStandsUntilASecondOfGameTimeAfterTheShot) {
  start("AiChanger", R"("People": {"ref": "actor"})");
  // The scene starts with the mover on, so finding it off shows that the script's start switched
  // it off.
  EXPECT_FALSE(mover().enabled());
  EXPECT_TRUE(playing("idle"));
  // A full second without a shot must change nothing, as the wait is counted from the shot and not
  // from the start.
  frames(60);
  EXPECT_FALSE(mover().enabled());
  Gun::shot = true;
  // 7 x 0.125 = 0.875 s is still inside the wait, and the eighth frame completes the second.
  frames(7, 0.125);
  EXPECT_FALSE(mover().enabled());
  frames(1, 0.125);
  EXPECT_TRUE(mover().enabled());
  EXPECT_FLOAT_EQ(mover().speed, 2);
  EXPECT_TRUE(playing("run"));
}

TEST_F(ActorTest, AiChangerWithoutPeopleReportsItsStartAndThenWaitsQuietly) {
  start("AiChanger", "");
  // Counts the log lines that name the behaviour, whatever their level.
  auto errors = [&] {
    int n = 0;
    for (const auto& line : engine.log().lines()) n += line.text.find("AiChanger") != std::string::npos;
    return n;
  };
  EXPECT_EQ(errors(), 1);
  Gun::shot = true;
  // Goes past the one-second wait, when the people would be set running, and no second report may
  // appear.
  frames(120);
  EXPECT_EQ(errors(), 1);
}

TEST_F(ActorTest, BikeTurnsItsTyresEightDegreesAFrame) {
  // Both tyre fields name the same object, so their turns add up to 16 degrees a frame.
  start("Bike", R"("tire1": {"ref": "tyre"}, "tire2": {"ref": "tyre"}, "bike": {"ref": "actor"})");
  frames(2);
  EXPECT_NEAR(turned_degrees("Tyre"), 48, 0.01);  // two tyres on one object, three frames
}

TEST_F(ActorTest, BikeFallsAtTenPointsWithOneBody) {
  // Without a body the fall has to add one, and with a body it has to use the one there and turn
  // its gravity on.
  for (const bool body : {false, true}) {
    start("Bike", R"("tire1": {"ref": "tyre"}, "tire2": {"ref": "tyre"}, "bike": {"ref": "actor"})", 50,
          body ? R"({"type": "Rigidbody", "fields": {"use_gravity": false}},)" : "");
    frames(10);
    EXPECT_TRUE(mover().enabled());
    // Taken before the score reaches 10, so that the drop is measured from the riding height.
    const float height = actor().transform().position().y;
    General::score = 10;
    frames(60);
    // The mover has to be off for the fall, or it would go on driving the bike along its level
    // route.
    EXPECT_FALSE(mover().enabled()) << body;
    ASSERT_EQ(actor().get_components<eng::Rigidbody>().size(), 1u) << body;
    EXPECT_TRUE(actor().require_component<eng::Rigidbody>().use_gravity());
    EXPECT_LT(actor().transform().position().y, height - 1) << body;
  }
}

TEST_F(ActorTest, CarsDrivesOffOnlyOnceTheWalkerHasEscapedAndStaysAtTheStopper) {
  // The mover starts off here, so only the script can set the car going.
  start("cars", R"("vehicel": {"ref": "actor"}, "bitch": {"ref": "shown"})", 50, "", false);
  // The flag is static and could still be up from an earlier mission, so the test sets it itself.
  Level02Walk::escape = false;
  frames(30);
  EXPECT_FALSE(mover().enabled());
  Level02Walk::escape = true;
  frames(1);
  EXPECT_TRUE(mover().enabled());
  EXPECT_FLOAT_EQ(mover().speed, 10);
  // Hands the handler the zone's collider directly, so the car needn't reach the zone.
  actor().require_component<cars>().on_trigger_enter(engine.find_any("Stopper")->require_component<eng::Collider>());
  EXPECT_FALSE(mover().enabled());
  EXPECT_FLOAT_EQ(mover().speed, 0);
  EXPECT_TRUE(engine.find_any("Shown")->active_self());
  const eng::Vec3 halted = actor().transform().position();
  // The escape flag is still up during this second, so the car stays put only if the script
  // remembers that it was halted.
  frames(60);
  EXPECT_FALSE(mover().enabled());
  EXPECT_EQ(actor().transform().position(), halted);
}

TEST_F(ActorTest, TheRotorTurnsPerPhysicsStepAtTheSameRealPaceInBulletTime) {
  struct Pace {
    float scale;
    float step;
  };
  // Both rows give one physics step per frame. At half scale a frame of 1/32 s is 1/64 s of game
  // time, which is also the step. Four steps of 20 degrees make the 80 in either case.
  for (const Pace p : {Pace{1, 1.f / 32}, Pace{0.5f, 1.f / 64}}) {
    load(R"({"scene": "rotor", "objects": [{"name": "Rotor", "components": [{"type": "Rotate_helicoptor"}]}]})");
    eng::Time::set_time_scale(p.scale);
    eng::Time::set_fixed_delta_time(p.step);
    frames(4, 1.0 / 32);
    EXPECT_NEAR(turned_degrees("Rotor"), 80, 0.01) << p.scale;
  }
}

}  // namespace
}  // namespace game::test
