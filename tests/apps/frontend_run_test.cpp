// Runs of the executable through the start-up scene, the loading scene and a quit by the back key.
#include <sqlite3.h>

#include "sniper_run.h"

namespace sniper::test {
namespace {

using FrontEndRun = SniperRun;

TEST_F(FrontEndRun, WithoutASceneOptionTheGameOpensOnStartUpThenTheMenu) {
  RunResult r = run("--headless --frames 200 --store :memory:");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto& loads = r.report["scene_loads"];
  ASSERT_EQ(loads.size(), 2u) << loads.dump();
  EXPECT_EQ(loads[0]["scene"], "Startup");
  EXPECT_EQ(loads[0]["frame"], 0);
  EXPECT_EQ(loads[1]["scene"], "Menu");
  EXPECT_EQ(loads[1]["build"], 0);
  // Headless runs make 60 frames a second, so frame 120 is two seconds in. The margin of 5 allows
  // for frames spent around the load.
  EXPECT_NEAR(loads[1]["frame"].get<int>(), 120, 5);
}

TEST_F(FrontEndRun, BuildZeroAndTheSideProgramsStartAtTheirBuildZero) {
  for (const char* args : {"--build 0", "--program snake", "--program avatar"}) {
    // Names the failing argument set, as all three share the same checks.
    SCOPED_TRACE(args);
    RunResult r = run(std::string("--headless --frames 2 --store :memory: ") + args);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // Two frames are too few for a timed change of scene, so the only load is the starting one.
    ASSERT_EQ(r.report["scene_loads"].size(), 1u);
    EXPECT_EQ(r.report["scene_loads"][0]["build"], 0);
  }
}

TEST_F(FrontEndRun, TheLoadingSceneGoesToTheMenuAfterFiveSeconds) {
  RunResult r = run("--headless --build 21 --frames 400 --store :memory:");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto& loads = r.report["scene_loads"];
  ASSERT_EQ(loads.size(), 2u) << loads.dump();
  EXPECT_EQ(loads[0]["build"], 21);
  EXPECT_EQ(loads[0]["frame"], 0);
  EXPECT_EQ(loads[1]["build"], 0);
  // Five seconds at 60 frames each make 300, and the 400 frames of the run leave room for the menu
  // to start.
  EXPECT_NEAR(loads[1]["frame"].get<int>(), 300, 5);
  EXPECT_TRUE(r.report["state"].contains("MainMenuScript.once"));
}

TEST_F(FrontEndRun, EscapeQuitsInItsFrameWithTheStoreWhole) {
  write("escape.json", R"({"events": [{"frame": 60, "key": "Escape", "down": true}]})");
  const std::string store = path("settings.db").string();
  RunResult r = run("--headless --build 21 --frames 600 --input " + path("escape.json").string() + " --store " + store);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // The run was allowed 600 frames, so a count of 60 shows that the key ended it, and in the very
  // frame it was pressed.
  EXPECT_EQ(r.report["frames"], 60);
  sqlite3* db = nullptr;
  // Opening read-only keeps the check from changing the store, and makes a missing file an error
  // instead of creating an empty one.
  ASSERT_EQ(sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* check = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
  // SQLite answers with a single row reading "ok" when it finds no damage; otherwise the rows
  // describe the problems.
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
  // The statement has to be finalized first, because sqlite3_close refuses to close a connection
  // that still has one open.
  sqlite3_finalize(check);
  sqlite3_close(db);
}

}  // namespace
}  // namespace sniper::test
