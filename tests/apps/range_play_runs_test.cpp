// The range played as build 9 (a build that gives the follow view to some bullets only): a shot at
// the target's body passes it, and afterwards the player's camera has the view and no action runs;
// with the second rifle stored as the choice, that rifle's bullet leaves.
#include "platform/log.h"
#include "platform/settings_store.h"
#include "sniper_run.h"

namespace sniper::test {
namespace {

const char* kBodyShot = R"({"events": [{"frame": 100, "aim": "Target/Body"}, {"frame": 120, "call": "GunHanddle.Shoot"}]})";

const std::string kWatch = " --watch Player/Head/Camera --watch BulletTimeCamera --watch Player";

TEST_F(SniperRun, AsBuildNineAShotThroughTheBodyLeavesTheViewWithThePlayer) {
  write("shot.json", kBodyShot);
  RunResult r = run("--headless --scene range --as-build 9 --frames 1200 --dt 0.0166667 --store :memory: --input " +
                    path("shot.json").string() + kWatch);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.report["state"]["AS_Bullet.golicounter"], 1);
  EXPECT_EQ(r.report["watch"]["Player/Head/Camera"]["fields"]["Camera.enabled"], true);
  EXPECT_EQ(r.report["watch"]["BulletTimeCamera"]["fields"]["Camera.enabled"], false);
  EXPECT_EQ(r.report["watch"]["BulletTimeCamera"]["fields"]["AS_ActionCamera.InAction"], false);
  EXPECT_EQ(r.report["time_scale"], 1.0);
}

TEST_F(SniperRun, TheStoredSecondRifleFiresItsOwnBullet) {
  {
    eng::Log log;
    eng::SettingsStore store;
    ASSERT_TRUE(store.open(path("store.db").string(), log));
    store.set_int("selectedgun", 2);
  }
  write("shot.json", kBodyShot);
  RunResult r = run("--headless --scene range --as-build 9 --frames 125 --dt 0.0166667 --store " + path("store.db").string() +
                    " --input " + path("shot.json").string() + kWatch + " --watch 'HeavyBullet(Clone)' --watch 'Bullet(Clone)'");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.report["watch"]["Player"]["fields"]["GunHanddle.CurrentGun"], "Player/Head/Camera/Rifle2:Gun");
  EXPECT_FALSE(r.report["watch"]["HeavyBullet(Clone)"].is_null());
  EXPECT_TRUE(r.report["watch"]["Bullet(Clone)"].is_null());
}

// The range's bullet view stands on the shot's line before the target, at its height, not above it.
TEST_F(SniperRun, TheBulletViewLooksAtTheTargetFromTheShootersSide) {
  write("shot.json", R"({"events": [{"frame": 60, "aim": "Target/Body"}, {"frame": 100, "call": "GunHanddle.Shoot"}]})");
  RunResult r = run("--headless --scene range --frames 130 --store :memory: --input " + path("shot.json").string() + kWatch);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto& camera = r.report["watch"]["BulletTimeCamera"];
  ASSERT_EQ(camera["fields"]["Camera.enabled"], true);
  const double y = camera["position"][1], z = camera["position"][2];
  EXPECT_GT(y, 0.5);
  EXPECT_LT(y, 3);
  EXPECT_GT(z, 90);
  EXPECT_LT(z, 99.5);
  EXPECT_EQ(r.report["watch"]["Player/Head/Camera"]["fields"]["Camera.enabled"], false);
}

TEST_F(SniperRun, TheClockShowsOnlyInSurvivalAndFreeMode) {
  for (const int build : {1, 2, 3, 9}) {
    RunResult r = run("--headless --scene range --as-build " + std::to_string(build) + " --frames 30 --store :memory:");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.report["texts"].contains("MissionHUD/TopBar/Clock"), build <= 2) << build;
  }
}

// The range for 14 frames: the sensitivity button clicked at frame 10, then this object at frame 12.
struct PanelRun : SniperRun {
  RunResult open_the_sensitivity_panel_then_click(const std::string& object) {
    write("panel.json", R"({"events": [{"frame": 10, "click": "MissionHUD/SensButton"}, {"frame": 12, "click": ")" + object +
                            R"("}]})");
    return run("--headless --scene range --frames 14 --store :memory: --input " + path("panel.json").string());
  }
};

TEST_F(PanelRun, TheSensitivityPanelOpensWithItsToggle) {
  RunResult r = open_the_sensitivity_panel_then_click("MissionHUD/SensitivityPanel/Toggle");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(r.report["texts"].contains("MissionHUD/SensitivityPanel/Toggle/Text"));
  // The toggle hides the sensitivity button and shows the zoom control's ruler.
  EXPECT_FALSE(r.report["texts"].contains("MissionHUD/SensButton/Text"));
  EXPECT_EQ(r.report["state"]["General.Active"], false);
}

TEST_F(PanelRun, ThePauseClosesTheOpenSensitivityPanel) {
  RunResult r = open_the_sensitivity_panel_then_click("MissionKit/Canvas/Pause");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_FALSE(r.report["texts"].contains("MissionHUD/SensitivityPanel/Toggle/Text"));
  EXPECT_TRUE(r.report["texts"].contains("MissionKit/Canvas/PausePanel/Resume/Label"));
}

}  // namespace
}  // namespace sniper::test
