// The wave and ambush mission scripts: Level5's count and health-bar failure, the releases of
// Level9 and Level9b and Level9's count, and the enemies that Level11 and Level13 wake after the
// first shot.
#include <string>
#include <tuple>

#include "../player/hud_fixture.h"
#include "game_fixture.h"
#include "missions/Attackers.h"
#include "missions/GuiScript.h"
#include "missions/Level5.h"
#include "missions/Level9.h"
#include "missions/Mover.h"
#include "missions/WaveScript.h"
#include "missions/fight_objects.h"
#include "platform/animation.h"
#include "platform/navigation.h"
#include "player/General.h"
#include "player/Gun.h"

namespace game::test {
namespace {

using Level5Test = HudTest;

// The script is spliced into the HUD scene as extra object text, which is why that text starts
// with a comma. It refers to the scene's own object "hud".
TEST_F(Level5Test, TheCounterFollowsTheScoreInStepsOfTen) {
  load(hud_scene(R"(, {"id": "script", "name": "Script", "components": [{"type": "Level5", "fields": {"GeneralScript": {"ref": "hud"}}}]})"),
       9);
  frames(1);
  EXPECT_EQ(Level5::counter, 10);
  // The rows run in this order in one scene. 105 comes after 90 and expects the same 1, although
  // 100 gives 0, so a score between tens leaves the count where it was. From 150 on, the count
  // stays at 0 and does not go negative.
  const std::tuple<int, int> steps[] = {{0, 10}, {10, 9}, {90, 1}, {105, 1}, {100, 0}, {150, 0}, {200, 0}, {210, 0}};
  for (const auto& [score, count] : steps) {
    General::score = score;
    frames(1);
    EXPECT_EQ(Level5::counter, count) << score;
    // Completion is tested separately from the count: 105 completes the mission while the counter
    // still reads 1.
    EXPECT_EQ(GuiScript::completed, score >= 100) << score;
    // The flag is static and would stay set, so it is cleared to make the next row show the script
    // setting it again.
    GuiScript::completed = false;
  }
}

TEST_F(Level5Test, OnlyAnEmptyHealthBarFailsTheMission) {
  load(hud_scene(R"(, {"id": "script", "name": "Script", "components": [{"type": "Level5", "fields": {"GeneralScript": {"ref": "hud"}}}]})"),
       9);
  frames(1);
  // The nearly empty bar has to come first, because nothing here clears the failed flag between
  // the two rounds.
  for (const float health : {0.1f, 0.0f}) {
    PlayerHealth::health = health;
    frames(2);
    EXPECT_EQ(GuiScript::failed, health == 0) << health_fill();
  }
}

// "Script" carries `type` with seven (or `count`) spawn points "P0" to "P6", 10 units apart along x.
std::string wave_scene(const std::string& type, int count = 7) {
  std::string points, refs;
  for (int i = 0; i < count; ++i) {
    // For i = 3 this gives id "p3", name "P3" and position [30, 0, 100]. Each point ends with a
    // comma, so the script object has to follow them in the list.
    points += R"({"id": "p)" + std::to_string(i) + R"(", "name": "P)" + std::to_string(i) + R"(", "position": [)" +
              std::to_string(10 * i) + ", 0, 100]},\n";
    refs += std::string(i ? ", " : "") + R"({"ref": "p)" + std::to_string(i) + R"("})";
  }
  // The killer is a template and not an object of the scene, so the "Enemy" tag finds nothing
  // until a copy is released.
  return R"({"scene": "wave", "templates": [{"id": "killer", "name": "Killer", "tag": "Enemy"}], "objects": [)" + points +
         R"({"id": "script", "name": "Script", "components": [{"type": ")" + type +
         R"(", "fields": {"killers": {"ref": "killer"}, "points": [)" + refs + "]}}]}]}";
}

// Error lines from the object "Script" or naming it, with their repeats.
int script_errors(eng::Engine& engine) {
  // Repeated messages may share one log line, so the sum takes each line's repeat count. Counting
  // lines would miss errors that come once per frame.
  int n = 0;
  for (const auto& line : engine.log().lines())
    if (line.level == eng::LogLevel::Error && (line.source == "Script" || line.text.find("'Script'") != std::string::npos))
      n += line.repeats;
  return n;
}

struct WaveTest : GameTest, ::testing::WithParamInterface<const char*> {
  // The member hides the free function of the same name, so the call has to be qualified.
  int script_errors() { return game::test::script_errors(engine); }
  // Copies standing at spawn point i.
  int at_point(int i) {
    int n = 0;
    // Adds 1 for each match. Comparing floats exactly works because the multiples of ten are exact
    // and the copies are expected to stay where they were released.
    for (eng::GameObject* copy : engine.find_all_with_tag("Enemy")) n += copy->transform().position().x == 10.0f * i;
    return n;
  }
  WaveScript& script() { return object("Script").require_component<WaveScript>(); }
};

TEST_P(WaveTest, ReleasesEveryFiveSecondsCyclingThroughPointsOneToSix) {
  load(wave_scene(GetParam()));
  // 19 frames of 0.25 s make 4.75 s, one frame short of the first release. A quarter is exact in
  // binary, so the sum does not drift.
  frames(19, 0.25);
  EXPECT_TRUE(engine.find_all_with_tag("Enemy").empty());
  // Point 0 is used once. After point 6 the cycle goes back to 1, not 0.
  const int order[] = {0, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5};
  int expected[7] = {};
  for (int i = 0; i < 12; ++i) {
    frames(i == 0 ? 1 : 20, 0.25);
    ++expected[order[i]];
    // Copies pile up, so the totals of all points are compared after each release; this also shows
    // a copy at a wrong point. The last totals are 1, 2, 2, 2, 2, 2, 1.
    for (int p = 0; p < 7; ++p) EXPECT_EQ(at_point(p), expected[p]) << "release " << i << " point " << p;
  }
}

TEST_P(WaveTest, AFrameLongerThanThePeriodReleasesOneAndRestartsAtFive) {
  load(wave_scene(GetParam()));
  eng::Time::set_time_scale(18);  // a capped frame of 1/3 s becomes 6 s of game time
  frames(1, 1.0 / 3);
  EXPECT_EQ(engine.find_all_with_tag("Enemy").size(), 1u);
  // The second beyond the period is dropped. Carrying it over would leave 4.
  EXPECT_EQ(script().timer, 5);
  EXPECT_EQ(script().counter, 1);
}

TEST_P(WaveTest, WithSixPointsNothingIsReleasedNorCompletedAndEachTryIsAnError) {
  load(wave_scene(GetParam(), 6));
  frames(301);  // past the first release
  // Enough for either script to complete, as Level9 needs 100 and Level9b 30, so the score is not
  // what holds completion back.
  General::score = 100;
  const int errors = script_errors();
  frames(10);
  EXPECT_TRUE(engine.find_all_with_tag("Enemy").empty());
  EXPECT_FALSE(GuiScript::completed);
  // Ten frames give ten errors: a failed try comes again on the next frame, not five seconds
  // later.
  EXPECT_EQ(script_errors(), errors + 10);
}

INSTANTIATE_TEST_SUITE_P(WaveScripts, WaveTest, ::testing::Values("Level9", "Level9b"));

using Level9Test = GameTest;

TEST_F(Level9Test, RemainingGoesBelowZeroPastOneHundred) {
  load(wave_scene("Level9"));
  // 95 holds nine whole tens and leaves 1. Unlike Level5's counter, this one passes zero, so 110
  // gives -1.
  const std::tuple<int, int> cases[] = {{0, 10}, {95, 1}, {100, 0}, {110, -1}};
  for (const auto& [score, remaining] : cases) {
    General::score = score;
    frames(1);
    EXPECT_EQ(Level9::remaining, remaining) << score;
  }
}

// "Script" carries `type` naming the attackers "E1" to "E`count`", their behaviours off, 60 units out.
std::string ambush_scene(const std::string& type, int count) {
  std::string enemies, refs;
  for (int i = 1; i <= count; ++i) {
    enemies += attacker("E" + std::to_string(i), 60 + i, 0.5f, true, false);
    refs += std::string(i > 1 ? ", " : "") + R"("enemy)" + std::to_string(i) + R"(": {"ref": "E)" + std::to_string(i) + R"("})";
  }
  return fight_scene(enemies + R"({"id": "script", "name": "Script", "components": [{"type": ")" + type + R"(", "fields": {)" +
                     refs + "}}]},\n");
}

struct AmbushTest : GameTest, ::testing::WithParamInterface<std::tuple<const char*, int>> {
  int script_errors() { return game::test::script_errors(engine); }
  int count() const { return std::get<1>(GetParam()); }
  eng::GameObject& enemy(int i) { return object("E" + std::to_string(i)); }
  // True only when all four conditions hold, so a false result means that at least one part is
  // off, not that all are.
  bool awake(int i) {
    eng::GameObject& e = enemy(i);
    return e.require_component<Attackers>().enabled() && e.require_component<Mover>().enabled() &&
           e.require_component<eng::NavMeshAgent>().enabled() && e.require_component<eng::NavMeshAgent>().speed == 1;
  }
};

TEST_P(AmbushTest, EnemiesIdleUntilTheShotAndAttackHalfASecondAfterIt) {
  load(ambush_scene(std::get<0>(GetParam()), count()));
  frames(2);
  // Entry i - 1 is the clip of enemy i. Level11 uses the first six entries, Level13 all ten.
  const char* idle[] = {"Idle1", "Idle2", "Idle", "Idle1", "Idle", "Idle2", "Idle2", "Idle2", "Idle2", "Idle2"};
  for (int i = 1; i <= count(); ++i) {
    EXPECT_TRUE(enemy(i).require_component<eng::Animation>().is_playing(idle[i - 1])) << i;
    EXPECT_FALSE(awake(i)) << i;
  }
  Gun::shot = true;
  frames(29);  // 0.483 s of frame times
  for (int i = 1; i <= count(); ++i) EXPECT_FALSE(awake(i)) << i;
  // 31 frames make about 0.517 s, just past the half second.
  frames(2);
  for (int i = 1; i <= count(); ++i) EXPECT_TRUE(awake(i)) << i;
  // Two enemies are disturbed and a third is destroyed. The script has to wake the two again and
  // cope with its reference to the destroyed one.
  enemy(2).require_component<Attackers>().set_enabled(false);
  enemy(3).require_component<eng::NavMeshAgent>().speed = 4;
  engine.destroy(enemy(1));
  frames(1);
  // The baseline is taken one frame after the destruction, so only errors that keep coming would
  // count.
  const int errors = script_errors();
  frames(2);
  EXPECT_EQ(script_errors(), errors);
  for (int i = 2; i <= count(); ++i) EXPECT_TRUE(awake(i)) << i;
}

INSTANTIATE_TEST_SUITE_P(AmbushScripts, AmbushTest,
                         ::testing::Values(std::make_tuple("Level11", 6), std::make_tuple("Level13", 10)));

using CompletionTest = GameTest;

TEST_F(CompletionTest, EachScriptCompletesAtItsScore) {
  const std::tuple<std::string, int> cases[] = {
      {wave_scene("Level9"), 100}, {wave_scene("Level9b"), 30}, {ambush_scene("Level11", 6), 60}, {ambush_scene("Level13", 10), 100}};
  for (const auto& [scene, threshold] : cases) {
    // The score is static and still holds the last row's threshold, so it is reset before the next
    // scene loads.
    General::score = 0;
    load(scene);
    frames(1);
    // One step of ten below the threshold, for example 20 for Level9b, must not complete yet.
    General::score = threshold - 10;
    frames(1);
    EXPECT_FALSE(GuiScript::completed) << threshold;
    General::score = threshold;
    frames(1);
    EXPECT_TRUE(GuiScript::completed) << threshold;
  }
}

}  // namespace
}  // namespace game::test
