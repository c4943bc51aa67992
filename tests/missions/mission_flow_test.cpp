// The mission flow: completion by the build's threshold, unlock keys and cash, the failure rules and
// their delay, the panel buttons and the mission timer's reward.
#include <algorithm>

#include "game_fixture.h"
#include "missions/GuiScript.h"
#include "missions/Level1.h"
#include "missions/LevelTimer.h"
#include "platform/host_activity.h"
#include "platform/settings_store.h"
#include "platform/ui_graphics.h"
#include "player/General.h"
#include "player/Gun.h"

namespace game::test {
namespace {

// The mission kit with a rifle, a HUD and a bullet-time camera object of its own.
std::string mission_scene() {
  // The kit comes from its template, and "set" fills in the references of its GuiScript to the
  // rifle, camera and HUD listed here. The health bar starts full, which the failure test on build
  // 9 depends on.
  return R"({"scene": "mission", "include": ["templates/mission_kit.json"], "objects": [
    {"id": "rifle", "name": "Rifle", "components": [{"type": "Gun"}]},
    {"id": "camera", "name": "ActionCamera"},
    {"id": "hud", "name": "HUD", "components": [{"type": "General", "fields": {"HealthBar": {"ref": "bar"}}}],
     "children": [{"id": "bar", "name": "HealthBar", "components": [{"type": "RectTransform"}, {"type": "Image", "fields": {"fill_amount": 1}}]}]},
    {"id": "kit", "template": "mission_kit", "name": "MissionKit", "set": [{"path": "MissionFlow", "type": "GuiScript", "fields": {
      "Gunn": {"ref": "rifle"}, "ActionCameraa": {"ref": "camera"}, "generalScript": {"ref": "hud"}}}]}]})";
}

struct FlowTest : GameTest {
  // `build` is the scene's build index, by which the mission flow chooses its rules. -1 stands for
  // a scene outside the build list.
  void start_mission(int build) {
    load(mission_scene(), build);
    frames(1);
  }
  // Valid only once a scene with the kit is loaded. A new load brings a new instance, so tests
  // fetch it again and don't keep the reference.
  GuiScript& flow() { return *GuiScript::Instance; }
  eng::SettingsStore& store() { return engine.store(); }
  bool panel(const char* name) { return engine.find_any("MissionKit/Canvas/" + std::string(name))->active_self(); }
  // Counts the recorded calls to the host activity by method name, so a second call for the same
  // completion would show as 2.
  int chapings() {
    int n = 0;
    for (const auto& c : eng::host_activity().calls()) n += c.method == "chaping";
    return n;
  }
  // The score has to go up first, because the threshold is compared inside the call.
  void kill(int points) {
    General::score += points;
    flow().ComlpleteFuction();
  }
};

TEST_F(FlowTest, StartResetsTheMissionsFlagsAndCounters) {
  // These statics outlive a scene, so they are set wrong before the load to show that the start
  // itself resets them.
  General::cash = 50;
  GuiScript::failed = GuiScript::completed = GuiScript::nextbool = true;
  Gun::shot = true;
  eng::Time::set_time_scale(0.3f);
  start_mission(5);
  EXPECT_EQ(General::cash, 0);
  EXPECT_FALSE(GuiScript::failed || GuiScript::completed || GuiScript::nextbool || Gun::shot);
  EXPECT_EQ(flow().currentlevelno, 5);
  EXPECT_EQ(eng::Application::target_frame_rate(), 300);
  EXPECT_EQ(eng::Time::time_scale(), 1.f);
}

// One row for a build and score. `key` is the unlock entry that completing writes, and `logs`
// tells whether "Completed" appears in the log.
struct CompletionCase {
  int build;
  int score;
  bool completes;
  const char* key;  // "" when the build writes none
  bool logs;
};

class Completion : public FlowTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(Completion, ByTheBuildsThreshold) {
  const CompletionCase c = GetParam();
  start_mission(c.build);
  // Set after the start, which resets the mission's cash to 0.
  General::cash = 700;
  store().set_int("cash", 1000);
  kill(c.score);
  // Completing adds the mission's cash to the stored amount, 1000 + 700 = 1700, and does so within
  // the call, before any frame runs.
  EXPECT_EQ(store().get_int("cash", 0), c.completes ? 1700 : 1000);
  if (*c.key) {
    EXPECT_EQ(store().get_int(c.key, 0), c.completes ? 1 : 0);
  }
  // Lists all the keys in the store, so that a build which unlocks a wrong or additional mission
  // fails here.
  std::vector<std::string> keys;
  for (const auto& e : store().entries()) keys.push_back(e.key);
  std::vector<std::string> expected_keys = {"cash"};
  if (c.completes && *c.key) expected_keys.push_back(c.key);
  // Sorted to match the order of the store's entries. Capitals sort before small letters, so build
  // 3 expects "Level2" and then "cash".
  std::sort(expected_keys.begin(), expected_keys.end());
  EXPECT_EQ(keys, expected_keys);
  // A row below the threshold must not log either, even if its build logs on completion.
  EXPECT_EQ(engine.log().contains("Completed"), c.completes && c.logs);
  EXPECT_FALSE(GuiScript::completed);  // handled and cleared in the same call
  // At 60 frames a second, 149 frames are 2.483 s and the two below make 2.517 s, so the opening
  // is pinned to the frames around 2.5 s.
  frames(149);  // just before 2.5 s the completion panel is still closed
  EXPECT_FALSE(panel("CompletePanel"));
  EXPECT_EQ(chapings(), 0);
  frames(2);  // just after, it opens
  EXPECT_EQ(panel("CompletePanel"), c.completes);
  // The host is told once, when the panel opens and not when the threshold is reached.
  EXPECT_EQ(chapings(), c.completes ? 1 : 0);
  // The action camera goes off with the completion and must stay on without one.
  EXPECT_EQ(engine.find_any("ActionCamera")->active_self(), !c.completes);
}

// Every build of the per-build table: its threshold completes (one point less does not), and its
// unlock key is the only key written besides "cash".
INSTANTIATE_TEST_SUITE_P(Table, Completion,
                         ::testing::Values(CompletionCase{0, 100000, false, "", false},
                                           CompletionCase{1, 100000, false, "", false},
                                           CompletionCase{2, 20000000, true, "", false},
                                           CompletionCase{2, 19999999, false, "", false},
                                           CompletionCase{3, 10, true, "Level2", true},
                                           CompletionCase{3, 9, false, "Level2", true},
                                           CompletionCase{4, 10, true, "Level3", true},
                                           CompletionCase{4, 9, false, "Level3", true},
                                           CompletionCase{5, 10, true, "Level4", true},
                                           CompletionCase{5, 9, false, "Level4", true},
                                           CompletionCase{6, 10, true, "Level5", true},
                                           CompletionCase{6, 9, false, "Level5", true},
                                           CompletionCase{7, 20, true, "Level6", false},
                                           CompletionCase{7, 19, false, "Level6", false},
                                           CompletionCase{8, 10, true, "Level8", true},
                                           CompletionCase{8, 9, false, "Level8", true},
                                           CompletionCase{9, 100, true, "Level9", false},
                                           CompletionCase{9, 99, false, "Level9", false},
                                           CompletionCase{10, 30, true, "Level10", false},
                                           CompletionCase{10, 29, false, "Level10", false},
                                           CompletionCase{11, 30, true, "Level11", false},
                                           CompletionCase{11, 29, false, "Level11", false},
                                           CompletionCase{12, 20, true, "Level13", false},
                                           CompletionCase{12, 19, false, "Level13", false},
                                           CompletionCase{13, 30, true, "Level14", false},
                                           CompletionCase{13, 29, false, "Level14", false},
                                           CompletionCase{14, 100, true, "Level15", false},
                                           CompletionCase{14, 99, false, "Level15", false},
                                           CompletionCase{15, 10, true, "Level16", true},
                                           CompletionCase{15, 9, false, "Level16", true},
                                           CompletionCase{16, 60, true, "Level17", false},
                                           CompletionCase{16, 59, false, "Level17", false},
                                           CompletionCase{17, 10, true, "Level18", true},
                                           CompletionCase{17, 9, false, "Level18", true},
                                           CompletionCase{18, 100, true, "Level19", false},
                                           CompletionCase{18, 99, false, "Level19", false},
                                           CompletionCase{19, 10, true, "Level20", true},
                                           CompletionCase{19, 9, false, "Level20", true},
                                           CompletionCase{20, 10, true, "", true},
                                           CompletionCase{20, 9, false, "", true},
                                           CompletionCase{21, 10, true, "", true},
                                           CompletionCase{21, 9, false, "", true},
                                           CompletionCase{22, 10, true, "Level7", true},
                                           CompletionCase{22, 9, false, "Level7", true},
                                           CompletionCase{23, 10, true, "Level12", true},
                                           CompletionCase{23, 9, false, "Level12", true},
                                           CompletionCase{24, 100000, false, "", false},
                                           CompletionCase{25, 100000, false, "", false},
                                           CompletionCase{26, 100000, false, "", false},
                                           CompletionCase{27, 100000, false, "", false},
                                           CompletionCase{28, 100000, false, "", false},
                                           CompletionCase{29, 100000, false, "", false},
                                           CompletionCase{30, 30, true, "", false},
                                           CompletionCase{30, 29, false, "", false}));

TEST_F(FlowTest, EveryLaterKillCompletesAgainAndBuildNineRewritesItsKey) {
  start_mission(9);
  General::cash = 100;
  kill(100);
  // Sets the unlock back to 0, so that a 1 after the next kill can only come from a second write.
  store().set_int("Level9", 0);
  kill(10);
  // Both completions paid 100. The mission's cash isn't cleared by the first, so the second adds
  // the same amount again.
  EXPECT_EQ(store().get_int("cash", 0), 200);
  EXPECT_EQ(store().get_int("Level9", 0), 1);
  start_mission(11);
  General::cash = 100;
  kill(30);
  // The same step in build 11, where the 0 must survive the next kill because the key is written
  // only the first time.
  store().set_int("Level11", 0);
  kill(10);
  EXPECT_EQ(store().get_int("Level11", 0), 0);  // once per scene elsewhere
}

TEST_F(FlowTest, AnEscapeOpensTheFailurePanelAndTheDelayCountsCalls) {
  start_mission(3);
  // In build 3 the failure rule asks for this flag. It is set after the start so that the start
  // can't clear it.
  Level1::escape = true;
  General::cash = 40;
  GuiScript::failed = true;
  flow().FailFuction();
  EXPECT_TRUE(GuiScript::failed);  // set again by the escape rule
  // The panel opens within these frames although the failure function isn't called again.
  frames(15);
  EXPECT_TRUE(panel("FailPanel"));
  EXPECT_EQ(store().get_int("cash", 0), 0);  // the tail waits for 3 s of frame times in calls
  // Each pass runs one frame and makes one call, as the delay grows only in calls. Three seconds
  // take about 180 of them, and the cap of 200 ends the loop if the cash is never paid.
  for (int i = 0; i < 200 && store().get_int("cash", 0) == 0; ++i) {
    frames(1);
    flow().FailFuction();
  }
  EXPECT_EQ(store().get_int("cash", 0), 40);
  // The delay is over by now, so a payment that wasn't limited to one would add another 40 here.
  flow().FailFuction();
  EXPECT_EQ(store().get_int("cash", 0), 40);  // once per scene
}

TEST_F(FlowTest, TheHealthBarRuleNeedsAnEmptyBar) {
  start_mission(9);
  GuiScript::failed = true;
  // The bar is still full, so the request is turned down although the mark is up.
  flow().FailFuction();
  frames(15);
  EXPECT_FALSE(panel("FailPanel"));
  object("HUD/HealthBar").require_component<eng::Image>().set_fill_amount(0);
  // Raises the mark again for the second request, so that the bar is the only difference between
  // the two tries.
  GuiScript::failed = true;
  flow().FailFuction();
  frames(15);
  EXPECT_TRUE(panel("FailPanel"));
}

TEST_F(FlowTest, PauseAndResume) {
  start_mission(3);
  // Starts zoomed in, so that the check below shows the pause ending the zoom.
  object("Rifle").require_component<Gun>().Zooming = true;
  flow().PauseButton();
  // Game time stops within the call itself, while the panel follows one frame later.
  EXPECT_EQ(eng::Time::time_scale(), 0.f);
  frames(1);  // the zero-delay call runs although game time stands
  EXPECT_TRUE(panel("PausePanel"));
  EXPECT_FALSE(object("Rifle").require_component<Gun>().Zooming);
  EXPECT_FALSE(engine.find_any("ActionCamera")->active_self());
  EXPECT_TRUE(engine.log().contains("11"));
  flow().ResumeButton();
  // The panel closes on the next frame, like its opening after the pause.
  frames(1);
  EXPECT_FALSE(panel("PausePanel"));
  EXPECT_EQ(eng::Time::time_scale(), 1.f);
  EXPECT_TRUE(engine.find_any("ActionCamera")->active_self());
}

TEST_F(FlowTest, RestartLoadsTheRunningSceneAgainInOrOutsideTheBuildList) {
  // With -1 the scene has no place in the build list, so the restart can't find it by build index.
  // Build 3 covers the ordinary case.
  for (const int build : {-1, 3}) {
    start_mission(build);
    General::score = 40;
    // Pausing first leaves game time at 0 and the panel open, so the restart has to undo both.
    flow().PauseButton();
    frames(1);
    flow().RestartButton();
    // Two frames give the reload time to happen and the new scene time to start.
    frames(2);
    EXPECT_EQ(engine.scene_name(), "mission");
    EXPECT_EQ(engine.scene_build_index(), build);
    EXPECT_EQ(General::score, 0);
    EXPECT_EQ(eng::Time::time_scale(), 1.f);
    EXPECT_FALSE(panel("PausePanel"));
    // A failed load would leave the old scene in place under the same name, so the log is checked
    // as well.
    EXPECT_FALSE(engine.log().contains("no scene"));
  }
}

TEST_F(FlowTest, MenuButtonsStoreTheBestResultsOnlyInTheirBuilds) {
  start_mission(2);
  General::score = 500;
  General::cash = 20;
  // A lower stored best, which the 500 of this mission must replace.
  store().set_int("FreeScore", 300);
  flow().MainMenuButton();
  EXPECT_EQ(store().get_int("FreeScore", 0), 500);
  // The store held no cash, so the mission's 20 is the whole amount. Both values are written
  // before the scene changes.
  EXPECT_EQ(store().get_int("cash", 0), 20);
  frames(1);
  // The menu button of build 2 leads to build 21, while the next button below leads to build 0.
  EXPECT_EQ(engine.scene_build_index(), 21);
}

TEST_F(FlowTest, NextGoesToTheMenuWithTheMissionListOpen) {
  start_mission(4);
  General::cash = 20;
  flow().NextButton();
  // The flag is static, so it is still up when the menu scene has replaced this one.
  EXPECT_TRUE(GuiScript::nextbool);
  frames(1);
  EXPECT_EQ(engine.scene_build_index(), 0);
  EXPECT_EQ(store().get_int("cash", 0), 0);  // the next button adds no cash
}

// `seconds` is the time on the timer in the frame that completes the mission.
struct BonusCase {
  float seconds;
  int bonus;
};

class TimeBonus : public FlowTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(TimeBonus, FixedAtTheFirstCompletedFrame) {
  start_mission(3);
  LevelTimer& timer = object("MissionKit/MissionFlow").require_component<LevelTimer>();
  // The completing frame adds its own time before the bonus is fixed, so that much is taken off
  // first. For 15 the timer starts at about 14.983 and reaches 15.
  timer.timer = GetParam().seconds - eng::Time::delta_time();
  GuiScript::completed = true;
  frames(1);
  // The borders belong to the better bonus: 15 still gives 100 and 30 still gives 50, while 30.1
  // gives 25.
  EXPECT_EQ(LevelTimer::bonus, GetParam().bonus);
}

INSTANTIATE_TEST_SUITE_P(Table, TimeBonus,
                         ::testing::Values(BonusCase{15, 100}, BonusCase{15.1f, 50}, BonusCase{30, 50}, BonusCase{30.1f, 25}));

TEST_F(FlowTest, TheRewardIsPaidOnceCountedUpAndThenGameTimeStops) {
  start_mission(3);
  GuiScript::completed = true;  // as the mission scripts keep setting it
  frames(1);
  EXPECT_EQ(LevelTimer::totalcash, 3000);
  // The whole reward is in the store at the first completed frame, before the text has counted up.
  EXPECT_EQ(store().get_int("cash", 0), 3000);
  eng::Text& reward = engine.find_any("MissionKit/Canvas/CompletePanel/Reward")->require_component<eng::Text>();
  // Ends the loop after 1000 frames if game time never stops, so that a fault shows in the checks
  // below and not as a hang.
  int guard = 0;
  while (eng::Time::time_scale() > 0 && guard++ < 1000) frames(1);
  // `completed` was raised once and many frames have passed, so an unchanged amount shows that the
  // reward isn't paid on each of them.
  EXPECT_EQ(store().get_int("cash", 0), 3000);
  EXPECT_EQ(reward.text.find('.'), std::string::npos);  // the final text has no decimals
  // The count goes up in steps and may pass the reward, so the last text can be anything from 3000
  // to 3009. The stored cash is exact.
  EXPECT_GE(std::stoi(reward.text), 3000);
  EXPECT_LE(std::stoi(reward.text), 3009);
  bool counted = false;
  // Looks for a line that is exactly this text, unlike `contains`, which the other tests use.
  for (const auto& l : engine.log().lines()) counted = counted || l.text == "completeTrue";
  EXPECT_TRUE(counted);
}

}  // namespace
}  // namespace game::test
