// The per-frame mission scripts on one small fixture: start actions and the rules before and after
// the first shot, the failure mark without a failure request, completion at each threshold, the
// bullet-distance counter, the pick-ups and their zones, and the slow-motion opening.
#include <string>

#include "game_fixture.h"
#include "missions/BezierMover.h"
#include "missions/GuiScript.h"
#include "missions/Level14Second.h"
#include "missions/Level4_Part2.h"
#include "missions/mission_kit_objects.h"
#include "platform/animation.h"
#include "platform/collider.h"
#include "platform/ui_graphics.h"
#include "player/General.h"
#include "player/Gun.h"

namespace game::test {
namespace {

// The script sits on "Script" at the origin, with the mission kit, a rifle and a HUD. "Finish" stands
// `goal` units along x; "Walker", "Soldier", "Soldier2" and "Car1" to "Car3" carry a switched-off
// path mover and clips; "Dummy" is off; "Point" stands 20 units along z; "CounterLabel" is a text; "Stop"
// and "Over" are zones tagged so.
std::string frame_scene(const std::string& type, const std::string& fields, float goal, const std::string& extra = "") {
  // The clips don't play by themselves and the movers start off, so a clip or speed that a test
  // sees was set by the script.
  const std::string mover = R"({"type": "BezierMover", "enabled": false}, {"type": "Animation", "fields": {"clips": ["walk", "run", "idle", "Idle", "IdleAim"], "play_automatically": false}})";
  // Each entry ends in a comma, so the calls can be chained and more entries can follow. The z
  // positions keep the actors apart until a test moves one.
  auto moving = [&](const std::string& name, int z) {
    return R"({"id": ")" + name + R"(", "name": ")" + name + R"(", "position": [0, 0, )" + std::to_string(z) + R"(], "components": [)" + mover + "]},";
  };
  // `extra` sits between two entries, so each entry in it must end in a comma. The script's object
  // comes last and closes the list without one.
  return R"({"scene": "frames", "include": ["templates/mission_kit.json"], "objects": [)" + mission_kit_objects() + R"(
    {"id": "goal", "name": "Finish", "position": [)" + std::to_string(goal) + R"(, 0, 0]},
    {"id": "point", "name": "Point", "position": [0, 0, 20]},
    {"id": "label", "name": "CounterLabel", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"id": "stop", "name": "Stop", "tag": "stop", "layer": 2, "components": [{"type": "BoxCollider", "fields": {"is_trigger": true}}]},
    {"id": "over", "name": "Over", "tag": "over", "layer": 2, "components": [{"type": "BoxCollider", "fields": {"is_trigger": true}}]},
    )" + moving("Walker", -50) + moving("Soldier", -60) + moving("Soldier2", -61) + moving("Car1", -70) + moving("Car2", -80) +
         moving("Car3", -90) + R"(
    {"id": "Dummy", "name": "Dummy", "active": false},
    )" + extra + R"(
    {"id": "script", "name": "Script", "components": [{"type": ")" + type + R"(", "fields": {)" + fields + R"(}}]}]})";
}

const std::string kCarFields = R"("car": {"ref": "Car1"}, "destination": {"ref": "goal"})";
const std::string kTraffic = R"("car1": {"ref": "Car1"}, "car2": {"ref": "Car2"}, "car3": {"ref": "Car3"})";
const std::string kConvoy = kTraffic + R"(, "Destinaton": {"ref": "goal"})";
const std::string kPickup =
    R"("car": {"ref": "Car1"}, "target": {"ref": "Walker"}, "dummy": {"ref": "Dummy"}, "carpoint": {"ref": "point"})";
// The "player" here is the object "Finish", so the `goal` argument of `start` places the player.
// The target is "Walker" at z -50, which gives a distance of 50 when `goal` is 0.
const std::string kCounter =
    R"("target": {"ref": "Walker"}, "player": {"ref": "goal"}, "soldier": {"ref": "Soldier"}, "bulletdistance": {"ref": "label"})";
const std::string kCounter2 = kCounter + R"(, "soldier2": {"ref": "Soldier2"})";

struct FrameTest : GameTest {
  // Runs one frame after the load, so the scripts' start actions are done before a test looks or
  // interferes.
  void start(const std::string& type, const std::string& fields, float goal = 50, const std::string& extra = "") {
    load(frame_scene(type, fields, goal, extra));
    frames(1);
  }
  // The name must exist in the loaded scene, since the result is dereferenced at once. Objects
  // that are switched off are found too, which the checks on "Dummy" and on cars taken off rely
  // on.
  eng::GameObject& any(const std::string& name) { return *engine.find_any(name); }
  BezierMover& mover(const std::string& name) { return any(name).require_component<BezierMover>(); }
  bool playing(const std::string& name, const char* clip) {
    return any(name).require_component<eng::Animation>().is_playing(clip);
  }
  std::string label() { return any("CounterLabel").require_component<eng::Text>().text; }
};

// `fields` points at one of the strings above, so rows can share them. The string has to outlive
// the table.
struct RuleCase {
  const char* name;
  const char* type;
  const std::string* fields;
  const char* object;
  float at_start;  // its speed after the start and before the shot
  float after;     // its speed once any delay is over
  bool delayed;    // by the 0.5 delay
};

const RuleCase kRules[] = {
    {"Level4", "Level4", &kCarFields, "Car1", 1, 3, true},
    {"Level7a", "Level7a", &kCarFields, "Car1", 1, 2.5f, true},
    {"Level10_car1", "Level10", &kTraffic, "Car1", 1, 4, false},
    {"Level10_car3", "Level10", &kTraffic, "Car3", 1, 4, false},
    {"Level20_car2", "Level20", &kConvoy, "Car2", 1, 4, false},
    {"Level14Second_car", "Level14Second", &kPickup, "Car1", 3, 7, false},
    {"Level14Second_target", "Level14Second", &kPickup, "Walker", 1, 6, false},
    {"Level14Third_car", "Level14Third", &kPickup, "Car1", 3, 7, false},
};

class FrameRules : public FrameTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(FrameRules, StartAndTheFirstShotSetTheSpeeds) {
  const RuleCase c = GetParam();
  start(c.type, *c.fields);
  // Ten frames without a shot show that the start speed holds and isn't just a first-frame value.
  frames(10);
  EXPECT_FLOAT_EQ(mover(c.object).speed, c.at_start);
  Gun::shot = true;
  // Frame times of 1/8 s run a delay of 0.5 out on the fourth frame.
  frames(c.delayed ? 3 : 1, 0.125);
  // A delayed rule has run for 3 x 0.125 = 0.375 s here and must still show the start speed. An
  // undelayed one must have changed in the very frame of the shot.
  EXPECT_FLOAT_EQ(mover(c.object).speed, c.delayed ? c.at_start : c.after);
  // This brings the delay to exactly 0.5, as 0.125 has no rounding error in binary. For undelayed
  // rows it checks that the new speed stays.
  frames(1, 0.125);
  EXPECT_FLOAT_EQ(mover(c.object).speed, c.after);
}

// The row's name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, FrameRules, ::testing::ValuesIn(kRules), [](const auto& info) { return std::string(info.param.name); });

struct FailCase {
  const char* type;
  const std::string* fields;
  float limit;
};

class FrameFailureMark : public FrameTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(FrameFailureMark, RaisedJustInsideTheDistanceWithoutARequest) {
  const FailCase c = GetParam();
  // The limit itself is outside: with a limit of 2, a gap of 1.99 raises the mark and a gap of
  // exactly 2 doesn't.
  for (const float gap : {c.limit - 0.01f, c.limit}) {
    // Loads the scene again for each gap. The first gap raises the static mark, and the second
    // expects it to be down, so the new start has to clear it.
    start(c.type, *c.fields, 50);
    // The distance is measured from the script's object (Level4, Level7a) or from the first car.
    any("Script").transform().set_position({50 - gap, 0, 0});
    any("Car1").transform().set_position({50 - gap, 0, 0});
    // Two seconds of frames, far more than the 15 frames in which the flow tests see a requested
    // failure panel open.
    frames(120);
    EXPECT_EQ(GuiScript::failed, gap < c.limit) << gap;
    // The mark alone opens nothing. The panel needs a call of the failure function as well, which
    // these scripts don't make.
    EXPECT_FALSE(engine.find_any("MissionKit/Canvas/FailPanel")->active_self()) << gap;
  }
}

// The tests are named after the script type, so a type can have one row only in this table.
INSTANTIATE_TEST_SUITE_P(Table, FrameFailureMark,
                         ::testing::Values(FailCase{"Level4", &kCarFields, 2}, FailCase{"Level7a", &kCarFields, 2},
                                           FailCase{"Level20", &kConvoy, 5}),
                         [](const auto& info) { return std::string(info.param.type); });

TEST_F(FrameTest, Level20TakesItsCarsOffAndRepeatsItsLine) {
  start("Level20", kConvoy, 50);
  // Two units before "Finish" at x 50, well inside the limit of 5 that the failure table uses for
  // Level20.
  any("Car1").transform().set_position({48, 0, 0});
  frames(3);
  EXPECT_FALSE(any("Car1").active_self());
  EXPECT_FALSE(any("Car3").active_self());
  int over = 0;
  // Each comparison adds 0 or 1. The check below asks for at least one line and not an exact
  // number, because the line may repeat from frame to frame.
  for (const auto& line : engine.log().lines()) over += line.text == "over";
  EXPECT_GE(over, 1);
  // Lowers the mark by hand, so that finding it up after the next frame proves the script raised
  // it again although its cars are switched off.
  GuiScript::failed = false;
  frames(1);
  EXPECT_TRUE(GuiScript::failed);  // the cars keep their last positions
}

struct CompletionCase {
  const char* type;
  const std::string* fields;
  int threshold;  // 0: never
};

const std::string kNone;

class FrameCompletion : public FrameTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(FrameCompletion, AtTheThresholdAndNotOneKillBelow) {
  const CompletionCase c = GetParam();
  start(c.type, *c.fields);
  // One kill is worth 10 here, so a threshold of 30 is tried with 20 first. Rows that must not
  // complete get 1000, far above every threshold in the table.
  General::score = c.threshold ? c.threshold - 10 : 1000;
  frames(2);
  EXPECT_FALSE(GuiScript::completed);
  // Rows with threshold 0 end here, since the rest would set their score to 0 and expect
  // completion.
  if (!c.threshold) return;
  General::score = c.threshold;
  // A single frame is enough, because the script compares the score on its own update and no kill
  // has to be reported to it.
  frames(1);
  EXPECT_TRUE(GuiScript::completed);
}

INSTANTIATE_TEST_SUITE_P(Table, FrameCompletion,
                         ::testing::Values(CompletionCase{"Leve1_part2", &kNone, 10}, CompletionCase{"Level4", &kCarFields, 10},
                                           CompletionCase{"Level4_Part2", &kCounter, 20},
                                           CompletionCase{"Level6_Part2", &kCounter2, 30}, CompletionCase{"Level20", &kConvoy, 10},
                                           CompletionCase{"Level7a", &kCarFields, 0}, CompletionCase{"Level10", &kTraffic, 0},
                                           CompletionCase{"Level14Second", &kPickup, 0}),
                         [](const auto& info) { return std::string(info.param.type); });

TEST_F(FrameTest, TheCounterRunsFastBelowHalfSpeedOnly) {
  struct Scale {
    float scale;
    float rate;
  };
  // Exactly half speed counts as normal. At 0.49 one frame adds 0.49 / 60 x 500 = 4.083, while at
  // 0.5 it adds 0.5 / 60 x 10 = 0.083.
  for (const Scale s : {Scale{0.49f, 500}, Scale{0.5f, 10}}) {
    start("Level4_Part2", kCounter);
    // Set after the start, because the flow tests show a mission's start putting the scale back to
    // 1.
    eng::Time::set_time_scale(s.scale);
    Gun::shot = true;
    frames(1);
    const float counted = any("Script").require_component<Level4_Part2>().initial;
    EXPECT_NEAR(counted, s.scale / 60 * s.rate, 1e-5) << s.scale;
  }
}

TEST_F(FrameTest, TheCounterStopsAtTheFirstValueAboveTheDistance) {
  start("Level6_Part2", kCounter2, 0);  // the player at the origin, the target 50 units off
  // The script was created as "Level6_Part2", yet the lookup by Level4_Part2 finds it, so both
  // counters can be read through this one type.
  auto& script = any("Script").require_component<Level4_Part2>();
  EXPECT_FLOAT_EQ(script.distance, 50);
  Gun::shot = true;
  // At 10 per second a frame of 0.25 s adds 2.5. Twenty frames reach exactly 50, which isn't above
  // the distance, so the count goes on to 52.5 and stops. Without the stop, 400 frames would reach
  // 1000.
  frames(400, 0.25);  // 2.5 a frame
  EXPECT_GT(script.initial, 50);
  EXPECT_LE(script.initial - 2.5f, 50);
  EXPECT_EQ(label(), "52.50");
  // The last line of the log is still the final value, so nothing else was logged in the many
  // frames after the stop.
  EXPECT_EQ(engine.log().lines().back().text, "52.50");
}

TEST_F(FrameTest, TheCounterRestartsFromZeroAndTheGuardsAimOnce) {
  // The scene gives the counter a value of 7, which the label shows until the shot.
  start("Level6_Part2", kCounter2 + R"(, "initial": 7)");
  EXPECT_TRUE(playing("Soldier", "Idle"));
  EXPECT_TRUE(playing("Soldier2", "Idle"));
  frames(1);
  EXPECT_EQ(label(), "7.00");
  Gun::shot = true;
  frames(1, 0.25);
  // 2.50 and not 9.50: the shot drops the scene's 7 before the first 0.25 x 10 is added.
  EXPECT_EQ(label(), "2.50");
  EXPECT_TRUE(playing("Soldier", "IdleAim"));
  EXPECT_TRUE(playing("Soldier2", "IdleAim"));
  // Puts one guard back to idle by hand. If the script started the aim on every frame, the next
  // frame would undo this.
  any("Soldier").require_component<eng::Animation>().play("Idle");
  frames(1, 0.25);
  EXPECT_EQ(label(), "5.00");
  EXPECT_TRUE(playing("Soldier", "Idle"));
}

TEST_F(FrameTest, ThePickUpTakesTheTargetInBelowFiveUnits) {
  for (const float gap : {4.99f, 5.f}) {
    start("Level14Second", kPickup);
    // "Point" is at z 20, so a gap of 5 puts the target at z 15, exactly on the limit, where it
    // isn't picked up.
    any("Walker").transform().set_position({0, 0, 20 - gap});
    frames(1);
    const bool picked = gap < 5;
    // The four results must change together: target off, dummy on, car moving and `once` set, or
    // none of them.
    EXPECT_EQ(any("Walker").active_self(), !picked) << gap;
    EXPECT_EQ(any("Dummy").active_self(), picked) << gap;
    EXPECT_EQ(mover("Car1").enabled(), picked) << gap;
    EXPECT_EQ(any("Script").require_component<Level14Second>().once, picked) << gap;
  }
}

TEST_F(FrameTest, AStopLetsTheTargetOutAndAnOverTakesTheCarOff) {
  start("Level14Third", kPickup);
  // Puts the target right on the pick-up point, so that it is already in the car when the stop
  // comes.
  any("Walker").transform().set_position({0, 0, 20});
  frames(1);
  auto& script = any("Script").require_component<Level14Second>();
  // Calls the handler directly with the zone's collider, so the test needs no physics contact and
  // no car driving into the zone.
  script.on_trigger_enter(any("Stop").require_component<eng::Collider>());
  EXPECT_FALSE(mover("Car1").enabled());
  EXPECT_TRUE(any("Walker").active_self());
  EXPECT_TRUE(playing("Walker", "walk"));
  EXPECT_FLOAT_EQ(mover("Walker").speed, 1);
  // The stop must leave the car in the scene, otherwise the last check couldn't tell what the
  // "over" zone does.
  EXPECT_TRUE(any("Car1").active_self());
  script.on_trigger_enter(any("Over").require_component<eng::Collider>());
  EXPECT_FALSE(any("Car1").active_self());
}

TEST_F(FrameTest, TheSlowMotionOpeningHoldsOnlyWithoutTheBulletTimeCamera) {
  start("Leve1_part2", kNone);
  frames(10);
  EXPECT_FLOAT_EQ(eng::Time::time_scale(), 0.05f);
  // A scene of its own, without the mission kit, as the bullet-time camera has to be there from
  // the load on.
  load(R"({"scene": "slow", "include": ["templates/bullet_time.json"], "objects": [
    {"id": "script", "name": "Script", "components": [{"type": "Leve1_part2"}]},
    {"id": "camera", "template": "bullet_time"}]})");
  frames(10);
  EXPECT_GT(eng::Time::time_scale(), 0.5f);  // the camera moves the scale to its target
}

TEST_F(FrameTest, AFrameAtAMissingReferenceEndsWithAnErrorAndTheNextStartsOver) {
  start("Level20", kConvoy, 50);
  // "Finish" is the convoy's "Destinaton", so from here on the script's update meets a reference
  // to a destroyed object.
  eng::destroy(any("Finish"));
  frames(1);
  // Ten points complete Level20 in the table above. The mark stays down here because the update
  // ends at the missing reference before it gets that far.
  General::score = 10;
  frames(3);
  EXPECT_FALSE(GuiScript::completed);
  // At least one error for each of the last three frames, so the script isn't switched off after
  // its first error.
  EXPECT_GE(engine.log().count(eng::LogLevel::Error), 3);
}

}  // namespace
}  // namespace game::test
