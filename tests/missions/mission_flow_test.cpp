// The mission flow: completion by the build's threshold, unlock keys and cash, the failure rules and
// their delay, the panel buttons and the mission timer's reward.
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
  return R"({"scene": "mission", "include": ["templates/mission_kit.json"], "objects": [
    {"id": "rifle", "name": "Rifle", "components": [{"type": "Gun"}]},
    {"id": "camera", "name": "ActionCamera"},
    {"id": "hud", "name": "HUD", "components": [{"type": "General", "fields": {"HealthBar": {"ref": "bar"}}}],
     "children": [{"id": "bar", "name": "HealthBar", "components": [{"type": "RectTransform"}, {"type": "Image", "fields": {"fill_amount": 1}}]}]},
    {"id": "kit", "template": "mission_kit", "name": "MissionKit", "set": [{"path": "MissionFlow", "type": "GuiScript", "fields": {
      "Gunn": {"ref": "rifle"}, "ActionCameraa": {"ref": "camera"}, "generalScript": {"ref": "hud"}}}]}]})";
}

struct FlowTest : GameTest {
  void start_mission(int build) {
    load(mission_scene(), build);
    frames(1);
  }
  GuiScript& flow() { return *GuiScript::Instance; }
  eng::SettingsStore& store() { return engine.store(); }
  bool panel(const char* name) { return engine.find_any("MissionKit/Canvas/" + std::string(name))->active_self(); }
  int chapings() {
    int n = 0;
    for (const auto& c : eng::host_activity().calls()) n += c.method == "chaping";
    return n;
  }
  void kill(int points) {
    General::score += points;
    flow().ComlpleteFuction();
  }
};

TEST_F(FlowTest, StartResetsTheMissionsFlagsAndCounters) {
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
  General::cash = 700;
  store().set_int("cash", 1000);
  kill(c.score);
  EXPECT_EQ(store().get_int("cash", 0), c.completes ? 1700 : 1000);
  if (*c.key) {
    EXPECT_EQ(store().get_int(c.key, 0), c.completes ? 1 : 0);
  }
  EXPECT_EQ(engine.log().contains("Completed"), c.completes && c.logs);
  EXPECT_FALSE(GuiScript::completed);  // handled and cleared in the same call
  frames(160);                         // 2.5 s later the completion panel opens
  EXPECT_EQ(panel("CompletePanel"), c.completes);
  EXPECT_EQ(chapings(), c.completes ? 1 : 0);
  EXPECT_EQ(engine.find_any("ActionCamera")->active_self(), !c.completes);
}

INSTANTIATE_TEST_SUITE_P(Table, Completion,
                         ::testing::Values(CompletionCase{3, 10, true, "Level2", true},
                                           CompletionCase{3, 9, false, "Level2", true},
                                           CompletionCase{7, 20, true, "Level6", false},
                                           CompletionCase{20, 10, true, "", true},
                                           CompletionCase{2, 100000, false, "", false},
                                           CompletionCase{1, 100000, false, "", false},
                                           CompletionCase{24, 100000, false, "", false},
                                           CompletionCase{30, 30, true, "", false}));

TEST_F(FlowTest, EveryLaterKillCompletesAgainAndBuildNineRewritesItsKey) {
  start_mission(9);
  General::cash = 100;
  kill(100);
  store().set_int("Level9", 0);
  kill(10);
  EXPECT_EQ(store().get_int("cash", 0), 200);
  EXPECT_EQ(store().get_int("Level9", 0), 1);
  start_mission(11);
  General::cash = 100;
  kill(30);
  store().set_int("Level11", 0);
  kill(10);
  EXPECT_EQ(store().get_int("Level11", 0), 0);  // once per scene elsewhere
}

TEST_F(FlowTest, AnEscapeOpensTheFailurePanelAndTheDelayCountsCalls) {
  start_mission(3);
  Level1::escape = true;
  General::cash = 40;
  GuiScript::failed = true;
  flow().FailFuction();
  EXPECT_TRUE(GuiScript::failed);  // set again by the escape rule
  frames(15);
  EXPECT_TRUE(panel("FailPanel"));
  EXPECT_EQ(store().get_int("cash", 0), 0);  // the tail waits for 3 s of frame times in calls
  for (int i = 0; i < 200 && store().get_int("cash", 0) == 0; ++i) {
    frames(1);
    flow().FailFuction();
  }
  EXPECT_EQ(store().get_int("cash", 0), 40);
  flow().FailFuction();
  EXPECT_EQ(store().get_int("cash", 0), 40);  // once per scene
}

TEST_F(FlowTest, TheHealthBarRuleNeedsAnEmptyBar) {
  start_mission(9);
  GuiScript::failed = true;
  flow().FailFuction();
  frames(15);
  EXPECT_FALSE(panel("FailPanel"));
  object("HUD/HealthBar").require_component<eng::Image>().set_fill_amount(0);
  GuiScript::failed = true;
  flow().FailFuction();
  frames(15);
  EXPECT_TRUE(panel("FailPanel"));
}

TEST_F(FlowTest, PauseAndResume) {
  start_mission(3);
  object("Rifle").require_component<Gun>().Zooming = true;
  flow().PauseButton();
  EXPECT_EQ(eng::Time::time_scale(), 0.f);
  frames(1);  // the zero-delay call runs although game time stands
  EXPECT_TRUE(panel("PausePanel"));
  EXPECT_FALSE(object("Rifle").require_component<Gun>().Zooming);
  EXPECT_FALSE(engine.find_any("ActionCamera")->active_self());
  EXPECT_TRUE(engine.log().contains("11"));
  flow().ResumeButton();
  frames(1);
  EXPECT_FALSE(panel("PausePanel"));
  EXPECT_EQ(eng::Time::time_scale(), 1.f);
  EXPECT_TRUE(engine.find_any("ActionCamera")->active_self());
}

TEST_F(FlowTest, RestartLoadsTheRunningSceneAgainInOrOutsideTheBuildList) {
  for (const int build : {-1, 3}) {
    start_mission(build);
    General::score = 40;
    flow().PauseButton();
    frames(1);
    flow().RestartButton();
    frames(2);
    EXPECT_EQ(engine.scene_name(), "mission");
    EXPECT_EQ(engine.scene_build_index(), build);
    EXPECT_EQ(General::score, 0);
    EXPECT_EQ(eng::Time::time_scale(), 1.f);
    EXPECT_FALSE(panel("PausePanel"));
    EXPECT_FALSE(engine.log().contains("no scene"));
  }
}

TEST_F(FlowTest, MenuButtonsStoreTheBestResultsOnlyInTheirBuilds) {
  start_mission(2);
  General::score = 500;
  General::cash = 20;
  store().set_int("FreeScore", 300);
  flow().MainMenuButton();
  EXPECT_EQ(store().get_int("FreeScore", 0), 500);
  EXPECT_EQ(store().get_int("cash", 0), 20);
  frames(1);
  EXPECT_EQ(engine.scene_build_index(), 21);
}

TEST_F(FlowTest, NextGoesToTheMenuWithTheMissionListOpen) {
  start_mission(4);
  General::cash = 20;
  flow().NextButton();
  EXPECT_TRUE(GuiScript::nextbool);
  frames(1);
  EXPECT_EQ(engine.scene_build_index(), 0);
  EXPECT_EQ(store().get_int("cash", 0), 0);  // the next button adds no cash
}

struct BonusCase {
  float seconds;
  int bonus;
};

class TimeBonus : public FlowTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(TimeBonus, FixedAtTheFirstCompletedFrame) {
  start_mission(3);
  LevelTimer& timer = object("MissionKit/MissionFlow").require_component<LevelTimer>();
  timer.timer = GetParam().seconds - eng::Time::delta_time();
  GuiScript::completed = true;
  frames(1);
  EXPECT_EQ(LevelTimer::bonus, GetParam().bonus);
}

INSTANTIATE_TEST_SUITE_P(Table, TimeBonus,
                         ::testing::Values(BonusCase{15, 100}, BonusCase{15.1f, 50}, BonusCase{30, 50}, BonusCase{30.1f, 25}));

TEST_F(FlowTest, TheRewardIsPaidOnceCountedUpAndThenGameTimeStops) {
  start_mission(3);
  GuiScript::completed = true;  // as the mission scripts keep setting it
  frames(1);
  EXPECT_EQ(LevelTimer::totalcash, 3000);
  EXPECT_EQ(store().get_int("cash", 0), 3000);
  eng::Text& reward = engine.find_any("MissionKit/Canvas/CompletePanel/Reward")->require_component<eng::Text>();
  int guard = 0;
  while (eng::Time::time_scale() > 0 && guard++ < 1000) frames(1);
  EXPECT_EQ(store().get_int("cash", 0), 3000);
  EXPECT_EQ(reward.text.find('.'), std::string::npos);  // the final text has no decimals
  EXPECT_GE(std::stoi(reward.text), 3000);
  EXPECT_LE(std::stoi(reward.text), 3009);
  bool counted = false;
  for (const auto& l : engine.log().lines()) counted = counted || l.text == "completeTrue";
  EXPECT_TRUE(counted);
}

}  // namespace
}  // namespace game::test
