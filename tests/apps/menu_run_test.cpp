// Runs of the executable through the menu: launch, a mission or a mode by the player's clicks, the
// loading scene, the build, and the two roads back from a mission.
#include <string>
#include <vector>

#include <sqlite3.h>

#include "sniper_run.h"

namespace sniper::test {
namespace {

struct MenuRun : SniperRun {
  // An input script clicking the paths one every 20 frames from frame 260 (the splash is gone).
  void clicks(const std::string& name, const std::vector<std::string>& paths) const {
    std::string events;
    // For the six paths of kMissionRoad this gives frames 260, 280 and so on up to 360. Paths are
    // pasted in without escaping, so they must hold no quotes or backslashes.
    for (size_t i = 0; i < paths.size(); ++i)
      events += (i ? "," : "") + std::string(R"({"frame": )") + std::to_string(260 + 20 * i) + R"(, "click": ")" +
                paths[i] + "\"}";
    write(name, R"({"events": [)" + events + "]}");
  }
  // An int of a settings file, or -1 when missing.
  static int stored_int(const std::string& file, const std::string& key) {
    sqlite3* db = nullptr;
    int value = -1;
    // Opening read-only keeps the check from creating or changing the file. Any step that fails
    // leaves value at -1, so a missing file, table or key all look the same to the caller.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* q = nullptr;
      if (sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &q, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(q, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(q) == SQLITE_ROW) value = sqlite3_column_int(q, 0);
      }
      // Finalizing a null statement does nothing, so this is right after a failed prepare too.
      sqlite3_finalize(q);
    }
    // The close stands outside the if because SQLite can hand back a handle even when the open
    // fails, and that handle must still be released.
    sqlite3_close(db);
    return value;
  }
  // The builds come in load order, starting with the one the run was launched in, so a whole route
  // can be compared as one list.
  static std::vector<int> builds(const nlohmann::json& report) {
    std::vector<int> out;
    for (const auto& l : report["scene_loads"]) out.push_back(l["build"].get<int>());
    return out;
  }
};

// The order matters, as each click needs the panel that the one before it opened. The last click
// is the one that starts the mission, and a test below drops it to stay on the list.
const std::vector<std::string> kMissionRoad = {
    "Canvas/MainUI/Play",    "Canvas/ModeUI/levelsbutton",       "Canvas/ModeUI/modetonext",
    "Canvas/LevelsUI/scroll/Content/Mission1", "Canvas/LevelsUI/LevelPLaytButton", "Canvas/gunsui/play"};

TEST_F(MenuRun, FromLaunchThroughTheFirstMissionsBriefingAndTheGunScreenIntoItsBuild) {
  clicks("road.json", kMissionRoad);
  const std::string store = path("settings.db").string();
  RunResult r = run("--headless --build 0 --frames 800 --store " + store + " --input " + path("road.json").string());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(builds(r.report), (std::vector<int>{0, 21, 3})) << r.report["scene_loads"].dump();
  const int loading = r.report["scene_loads"][1]["frame"].get<int>();
  // The second load is the loading scene, build 21, and the mission must follow it about 300
  // frames later. The tolerance of 5 frames keeps the test from resting on an exact frame.
  EXPECT_NEAR(r.report["scene_loads"][2]["frame"].get<int>() - loading, 300, 5);
  for (const char* key : {"selectedgun", "gun1", "firsttimer", "Active"}) EXPECT_EQ(stored_int(store, key), 1) << key;
}

TEST_F(MenuRun, BeforeItsPlayButtonTheListShowsTheFirstMissionAndItsBuild) {
  // Without the last click five remain, on frames 260 to 340, and the only load stays the menu's
  // own.
  clicks("road.json", {kMissionRoad.begin(), kMissionRoad.end() - 1});
  RunResult r = run("--headless --build 0 --frames 800 --store :memory: --input " + path("road.json").string() +
                    " --watch Canvas/SplashScreen");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(builds(r.report), std::vector<int>{0});
  EXPECT_EQ(r.report["texts"]["Canvas/LevelsUI/levelname"], "任务 1");
  // This is the build that the full road ends in, so the choice is already made before play is
  // pressed.
  EXPECT_EQ(r.report["state"]["MainMenuScript.leveltoload"], 3);
  EXPECT_EQ(r.report["watch"]["Canvas/SplashScreen"]["active"], false);
}

TEST_F(MenuRun, TheSplashCoversTheMenuForItsFirstFourSeconds) {
  // The run ends 60 frames before clicks() would send its first click, while the splash must still
  // be up.
  RunResult r = run("--headless --build 0 --frames 200 --store :memory: --watch Canvas/SplashScreen");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.report["watch"]["Canvas/SplashScreen"]["active"], true);
}

TEST_F(MenuRun, BuyingTheSecondRifleWithExactlyItsPriceSelectsItForFreeMode) {
  const std::vector<std::string> road = {"Canvas/MainUI/Play", "Canvas/ModeUI/freebutton", "Canvas/ModeUI/modetonext",
                                         "Canvas/gunsui/Next", "Canvas/gunsui/Buy"};
  // The purchase runs twice: once stopping at the gun screen, so that its text can still be read,
  // and once pressing play, which leaves that screen.
  for (bool play : {false, true}) {
    SCOPED_TRACE(play);
    const std::string store = path(play ? "played.db" : "bought.db").string();
    // One frame of the game makes the store and its settings table, which the INSERT below needs.
    RunResult seed = run("--headless --build 0 --frames 1 --store " + store);
    ASSERT_EQ(seed.exit_code, 0) << seed.err;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO settings VALUES ('cash', 'int', 10000)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    std::vector<std::string> paths = road;
    if (play) paths.push_back("Canvas/gunsui/play");
    clicks("buy.json", paths);
    RunResult r = run("--headless --build 0 --frames 800 --store " + store + " --input " + path("buy.json").string());
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(stored_int(store, "gun2"), 1);
    // 10000 was put in and 0 is left, so the price is the whole sum and having exactly enough
    // counts as enough.
    EXPECT_EQ(stored_int(store, "cash"), 0);
    EXPECT_EQ(stored_int(store, "selectedgun"), 2);
    if (play) {
      EXPECT_EQ(builds(r.report), (std::vector<int>{0, 21, 2}));
    } else {
      EXPECT_EQ(r.report["texts"]["Canvas/gunsui/Buy/Buytext"], "选择中");
      bool eleven = false;
      for (const auto& l : r.report["log"]) eleven |= l["text"] == "11";
      EXPECT_TRUE(eleven);
    }
  }
}

TEST_F(MenuRun, AMissionsNextButtonOpensTheListWithoutTheSplash) {
  write("next.json", R"({"events": [{"frame": 10, "call": "GuiScript.NextButton"}]})");
  RunResult r = run("--headless --scene range --as-build 3 --frames 60 --store :memory: --input " +
                    path("next.json").string() + " --watch Canvas/LevelsUI --watch Canvas/SplashScreen");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // There is no build 21 in this route: Next goes straight back to the menu, which is why 60
  // frames are enough.
  EXPECT_EQ(builds(r.report), (std::vector<int>{3, 0}));
  EXPECT_EQ(r.report["watch"]["Canvas/LevelsUI"]["active"], true);
  EXPECT_EQ(r.report["watch"]["Canvas/SplashScreen"]["active"], false);
  // No mission has been clicked on this road, so the label shows its general heading and not a
  // mission's name.
  EXPECT_EQ(r.report["texts"]["Canvas/LevelsUI/levelname"], "选择水平");
}

TEST_F(MenuRun, AMissionsMainMenuButtonGoesThroughTheLoadingSceneToTheMainPanelWithoutTheSplash) {
  write("home.json", R"({"events": [{"frame": 10, "call": "GuiScript.MainMenuButton"}]})");
  // The call comes on frame 10 and the loading scene holds for about 300 frames, so the menu is
  // due near frame 310 and a run of 400 leaves room for it.
  RunResult r = run("--headless --scene range --as-build 3 --frames 400 --store :memory: --input " +
                    path("home.json").string() +
                    " --watch Canvas/MainUI --watch Canvas/LevelsUI --watch Canvas/SplashScreen");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(builds(r.report), (std::vector<int>{3, 21, 0}));
  EXPECT_EQ(r.report["watch"]["Canvas/MainUI"]["active"], true);
  EXPECT_EQ(r.report["watch"]["Canvas/LevelsUI"]["active"], false);
  EXPECT_EQ(r.report["watch"]["Canvas/SplashScreen"]["active"], false);
}

}  // namespace
}  // namespace sniper::test
