// The ten escape-watching mission scripts on one small fixture: each escape test just inside and
// outside its distance, completion at the build's threshold, the gaits after the first shot, the
// tick's timing, the delays counted in frame times, and the rules particular to a few of them.
#include <string>

#include "game_fixture.h"
#include "missions/BezierMover.h"
#include "missions/DamageManager.h"
#include "missions/GuiScript.h"
#include "missions/Level02Walk.h"
#include "missions/Level14First.h"
#include "missions/Level15.h"
#include "missions/Level3.h"
#include "missions/Level7.h"
#include "missions/MissionTable.h"
#include "platform/animation.h"
#include "platform/collider.h"
#include "platform/ui_graphics.h"
#include "player/General.h"
#include "player/Gun.h"

namespace game::test {
namespace {

// The script sits on "Script" at the origin, with the mission kit, a rifle and a HUD. "Goal" stands
// `goal` units along x; "Walker", "Crowd" and "Car" carry a switched-off path mover and clips;
// "Dummy" is off; "Point" is far away.
std::string script_scene(const std::string& type, const std::string& fields, float goal) {
  const std::string mover = R"({"type": "BezierMover", "enabled": false}, {"type": "Animation", "fields": {"clips": ["walk", "run", "idle"], "play_automatically": false}})";
  return R"({"scene": "escape", "include": ["templates/mission_kit.json"], "objects": [
    {"id": "rifle", "name": "Rifle", "components": [{"type": "Gun"}]},
    {"id": "camera", "name": "ActionCamera"},
    {"id": "hud", "name": "HUD", "components": [{"type": "General", "fields": {"HealthBar": {"ref": "bar"}}}],
     "children": [{"id": "bar", "name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
    {"id": "kit", "template": "mission_kit", "name": "MissionKit", "set": [{"path": "MissionFlow", "type": "GuiScript", "fields": {
      "Gunn": {"ref": "rifle"}, "ActionCameraa": {"ref": "camera"}, "generalScript": {"ref": "hud"}}}]},
    {"id": "goal", "name": "Goal", "position": [)" + std::to_string(goal) + R"(, 0, 0]},
    {"id": "point", "name": "Point", "position": [0, 0, 100]},
    {"id": "walker", "name": "Walker", "position": [0, 0, -50], "components": [)" + mover + R"(, {"type": "DamageManager"}]},
    {"id": "crowd", "name": "Crowd", "position": [0, 0, -60], "components": [)" + mover + R"(]},
    {"id": "car", "name": "Car", "position": [0, 0, -70], "components": [)" + mover + R"(, {"type": "Rigidbody", "fields": {"is_kinematic": true}}]},
    {"id": "dummy", "name": "Dummy", "active": false},
    {"id": "script", "name": "Script", "components": [{"type": "BezierMover", "enabled": false},
      {"type": ")" + type + R"(", "fields": {)" + fields + R"(}}]}]})";
}

struct ScriptCase {
  const char* type;
  int build;
  const char* fields;
  float limit;     // the escape distance
  bool inclusive;  // "at most" rather than "below"
  int threshold;   // completion score, 0: never
};

const ScriptCase kScripts[] = {
    {"Level1", 3, R"("target": {"ref": "script"}, "destination": {"ref": "goal"})", 2, false, 10},
    {"Level02Walk", 5, R"("Girl": {"ref": "walker"}, "Target": {"ref": "goal"})", 3, true, 10},
    {"Level3", 6, R"("target": {"ref": "walker"}, "crowd1": {"ref": "crowd"}, "there": {"ref": "goal"})", 3, true, 10},
    {"Level6", 10, R"("person1": {"ref": "walker"}, "destination": {"ref": "goal"}, "delay": 0.05)", 3, false, 30},
    {"Level7", 12, R"("car": {"ref": "car"}, "destination": {"ref": "goal"})", 2, false, 20},
    {"Level7", 15, R"("car": {"ref": "car"}, "destination": {"ref": "goal"})", 15, false, 10},
    {"Level7", 13, R"("car": {"ref": "car"}, "destination": {"ref": "goal"})", 2, false, 0},
    {"Level8", 13, R"("person1": {"ref": "walker"}, "destination": {"ref": "goal"})", 3, false, 30},
    {"Level9a", 8, R"("bike": {"ref": "car"}, "target": {"ref": "script"}, "destination": {"ref": "goal"})", 10, false, 10},
    {"Level12", 17, R"("Dummy": {"ref": "dummy"}, "Target": {"ref": "walker"}, "car": {"ref": "car"}, "destination": {"ref": "goal"})", 1, true, 10},
    {"Level14First", 19, R"("car": {"ref": "script"}, "target": {"ref": "walker"}, "dummy": {"ref": "dummy"}, "carpoint": {"ref": "point"}, "endpoint": {"ref": "goal"})", 4.5f, false, 10},
    {"Level15", 20, R"("target": {"ref": "walker"}, "destination": {"ref": "goal"}, "EnemyHealth": {"ref": "bar"})", 2, false, 10},
};

std::string case_name(const ::testing::TestParamInfo<ScriptCase>& info) {
  return std::string(info.param.type) + "_build" + std::to_string(info.param.build);
}

bool& escape_flag(const std::string& type) {
  for (const eng::StaticFieldInfo* s : eng::TypeRegistry::global().statics())
    if (s->name == type + ".escape") return *static_cast<bool*>(s->address);
  throw std::runtime_error("no escape flag of " + type);
}

struct ScriptTest : GameTest {
  void start(const ScriptCase& c, float goal) {
    load(script_scene(c.type, c.fields, goal), c.build);
    frames(1);
  }
  // Runs on past the next tick (the first comes 1 s after the start, then every 0.5 s).
  void tick() { frames(30); }
  eng::GameObject& any(const std::string& name) { return *engine.find_any(name); }
  float speed(const std::string& name) { return any(name).require_component<BezierMover>().speed; }
  bool playing(const std::string& name, const char* clip) {
    return any(name).require_component<eng::Animation>().is_playing(clip);
  }
};

class EachScript : public ScriptTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(EachScript, EscapesJustInsideItsDistanceAndNotJustOutside) {
  const ScriptCase c = GetParam();
  struct Place {
    float goal;
    bool escapes;
  };
  for (const Place p : {Place{c.limit - 0.01f, true}, Place{c.limit, c.inclusive}, Place{c.limit + 0.01f, false}}) {
    escape_flag(c.type) = false;
    start(c, p.goal);
    frames(60);
    EXPECT_EQ(escape_flag(c.type), p.escapes) << p.goal;
    // Set by the request, and kept by the mission flow where its rule reads this script's flag.
    const MissionRow row = mission_row(c.build);
    EXPECT_EQ(GuiScript::failed, p.escapes && row.escape && row.escape()) << p.goal;
  }
}

TEST_P(EachScript, CompletesAtTheThresholdAndNotOneKillBelow) {
  const ScriptCase c = GetParam();
  start(c, 50);
  frames(60);
  General::score = c.threshold ? c.threshold - 10 : 1000;
  tick();
  EXPECT_FALSE(GuiScript::completed);
  if (!c.threshold) return;
  General::score = c.threshold;
  tick();
  EXPECT_TRUE(GuiScript::completed);
}

INSTANTIATE_TEST_SUITE_P(Table, EachScript, ::testing::ValuesIn(kScripts), case_name);

struct GaitCase {
  ScriptCase script;
  const char* object;
  float before;       // speed before the first shot
  float after;        // once the delay has run out
  const char* clip;   // playing then; nullptr: none asked for
};

class Gaits : public ScriptTest, public ::testing::WithParamInterface<GaitCase> {};

TEST_P(Gaits, TheFlightGaitFollowsTheFirstShot) {
  const GaitCase g = GetParam();
  start(g.script, 50);
  frames(60);
  EXPECT_FLOAT_EQ(speed(g.object), g.before);
  Gun::shot = true;
  // Ticks a quarter of a second of frame time apart run any delay of 0.5 out in two ticks.
  frames(8, 0.25);
  EXPECT_FLOAT_EQ(speed(g.object), g.after);
  if (g.clip) {
    EXPECT_TRUE(playing(g.object, g.clip));
  }
}

std::string gait_name(const ::testing::TestParamInfo<GaitCase>& info) {
  return case_name({info.param.script, 0}) + "_" + info.param.object;
}

INSTANTIATE_TEST_SUITE_P(Table, Gaits,
                         ::testing::Values(GaitCase{kScripts[1], "Walker", 1, 2, "run"},
                                           GaitCase{kScripts[2], "Walker", 1, 2, "run"},
                                           GaitCase{kScripts[2], "Crowd", 1, 2, "run"},
                                           GaitCase{kScripts[3], "Walker", 1, 3, "run"},
                                           GaitCase{kScripts[4], "Car", 1, 2.5f, nullptr},
                                           GaitCase{kScripts[7], "Walker", 1, 2, "run"},
                                           GaitCase{kScripts[8], "Car", 1, 4, nullptr},
                                           GaitCase{kScripts[9], "Walker", 1, 2, "run"},
                                           GaitCase{kScripts[10], "Script", 3, 4, nullptr},
                                           GaitCase{kScripts[10], "Walker", 1, 4, "run"}),
                         gait_name);

// Level7 counts its delay on ticks, so its lowered delay tells how many ticks ran.
struct TickTest : ScriptTest {
  void SetUp() override {
    start(kScripts[6], 50);
    Gun::shot = true;
  }
  float delay() { return object("Script").require_component<Level7>().delay; }
};

TEST_F(TickTest, TicksOneSecondAfterTheStartThenEveryHalfSecond) {
  frames(57);  // 58 frames: just short of 1 s
  EXPECT_FLOAT_EQ(delay(), 0.5f);
  frames(3);
  EXPECT_FLOAT_EQ(delay(), 0.5f - 1.f / 60);
  frames(27);
  EXPECT_FLOAT_EQ(delay(), 0.5f - 1.f / 60);
  frames(3);
  EXPECT_FLOAT_EQ(delay(), 0.5f - 2.f / 60);
}

TEST_F(TickTest, NoTicksWhileGameTimeStands) {
  eng::Time::set_time_scale(0);
  frames(300);
  EXPECT_FLOAT_EQ(delay(), 0.5f);
}

struct DelayCase {
  double dt;
  int tick;  // the tick after the shot on which the delay has run out
};

class DelayRunsOut : public ScriptTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayRunsOut, OnTheTickThatLowersItToZeroByFrameTimes) {
  const DelayCase d = GetParam();
  const int per_tick = static_cast<int>(0.5 / d.dt + 0.5);
  start(kScripts[4], 50);
  frames(static_cast<int>(1 / d.dt), d.dt);  // the first tick, before the shot
  Gun::shot = true;
  frames(per_tick * (d.tick - 1), d.dt);
  EXPECT_FLOAT_EQ(speed("Car"), 1);
  frames(per_tick, d.dt);
  EXPECT_FLOAT_EQ(speed("Car"), 2.5f);
}

INSTANTIATE_TEST_SUITE_P(Table, DelayRunsOut, ::testing::Values(DelayCase{1.0 / 60, 30}, DelayCase{1.0 / 12, 6}));

TEST_F(ScriptTest, Level3ReportsAKillScoredWhileItsTargetLivesWithoutAFailureCall) {
  start(kScripts[2], 50);
  frames(60);
  General::score = 10;  // the passerby
  tick();
  EXPECT_TRUE(GuiScript::failed);
  EXPECT_FALSE(Level3::escape);
  frames(30);
  EXPECT_FALSE(engine.find_any("MissionKit/Canvas/FailPanel")->active_self());
}

TEST_F(ScriptTest, Level14FirstPicksItsTargetUpBelowFourAndAHalfUnits) {
  for (const float gap : {4.49f, 4.5f}) {
    start(kScripts[10], 50);
    any("Walker").transform().set_position({0, 0, 100 - gap});
    frames(60);
    const bool picked = gap < 4.5f;
    EXPECT_EQ(any("Walker").active_self(), !picked) << gap;
    EXPECT_EQ(any("Dummy").active_self(), picked) << gap;
    EXPECT_EQ(any("Script").require_component<BezierMover>().enabled(), picked) << gap;
    EXPECT_EQ(any("Script").require_component<Level14First>().once, picked) << gap;
  }
}

TEST_F(ScriptTest, Level15SlowsItsTargetAsItsHitPointsFall) {
  struct Step {
    int hp;
    float speed;
  };
  for (const Step s : {Step{500, 4}, Step{499, 2.5f}, Step{300, 2.5f}, Step{299, 2}}) {
    start(kScripts[11], 50);
    any("Walker").require_component<DamageManager>().hp = s.hp;
    frames(60);
    EXPECT_FLOAT_EQ(speed("Walker"), s.speed) << s.hp;
    EXPECT_FLOAT_EQ(any("Script").require_component<Level15>().temp, static_cast<float>(s.hp));
    EXPECT_FLOAT_EQ(any("Bar").require_component<eng::Image>().fill_amount(), s.hp / 500.f);
  }
}

// The contact rules, by the tag of the other collider.
TEST_F(ScriptTest, TriggerContactsByTag) {
  auto touch = [this](eng::Behaviour& script, const char* tag) {
    eng::GameObject& zone = engine.create_object(tag);
    zone.set_tag(tag);
    script.on_trigger_enter(zone.add_component<eng::BoxCollider>());
  };
  start(kScripts[1], 50);
  touch(*any("Script").get_component<EscapeScript>(), "stopper");
  EXPECT_TRUE(Level02Walk::escape);
  EXPECT_FALSE(any("Walker").active_self());
  EXPECT_TRUE(GuiScript::failed);

  start(kScripts[9], 50);
  any("Walker").set_active(false);
  any("Dummy").set_active(true);
  touch(*any("Script").get_component<EscapeScript>(), "stop");
  EXPECT_FALSE(any("Car").require_component<BezierMover>().enabled());
  EXPECT_FALSE(any("Dummy").active_self());
  EXPECT_TRUE(any("Walker").active_self());
  EXPECT_TRUE(playing("Walker", "walk"));
  EXPECT_FLOAT_EQ(speed("Walker"), 2);

  // "over" reports a failure without the escape flag: the mission flow then opens no panel.
  start(kScripts[10], 50);
  touch(*any("Script").get_component<EscapeScript>(), "over");
  EXPECT_FALSE(Level14First::escape);
  EXPECT_FALSE(any("Script").active_self());
  EXPECT_TRUE(engine.log().contains("over"));
}

TEST_F(ScriptTest, ATickAtARemovedTargetEndsBeforeTheCompletionWithAnError) {
  load(script_scene("Level1", R"("target": {"ref": "walker"}, "destination": {"ref": "goal"})", 50), 3);
  frames(1);
  eng::destroy(object("Walker"));
  General::score = 10;
  frames(60);
  EXPECT_FALSE(GuiScript::completed);
  EXPECT_GE(engine.log().count(eng::LogLevel::Error), 1);
}

}  // namespace
}  // namespace game::test
