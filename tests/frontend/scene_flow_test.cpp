// Start-up, the loading scene, the delayed loader and quitting: which scene loads when, in game time
// and in frames.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "frontend/Loading.h"
#include "frontend/MainMenuScript.h"
#include "game_fixture.h"
#include "missions/Builds.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/reflect.h"
#include "platform/settings_store.h"

namespace game::test {
namespace {

// Runs scenes that hand over to another scene and measures the delay by counting frames until the
// engine's scene name changes. The engine's record of loads then tells which build was opened and
// whether it was opened more than once. The last test builds an engine of its own on a store file,
// because it has to shut that engine down and read the file again.
const std::filesystem::path kFixtures = std::filesystem::path(SNIPER_SOURCE_DIR) / "tests/frontend/fixtures";

struct SceneFlow : GameTest {
  const eng::SceneLoad& last_load() { return engine.scene_loads().back(); }
  // Counts repeated loads too, so a loader that fires twice gives 2 even though the final scene
  // looks right.
  int loads_of(const std::string& scene) {
    int n = 0;
    for (const auto& l : engine.scene_loads()) n += l.scene == scene;
    return n;
  }
  // Frames of 1/60 s until the scene changes from `scene`; -1 when it has not within `limit`.
  int frames_until_left(const std::string& scene, int limit) {
    // Counts from 1, so the result includes the frame in which the scene changed.
    for (int i = 1; i <= limit; ++i) {
      frames(1);
      if (engine.scene_name() != scene) return i;
    }
    return -1;
  }
};

TEST_F(SceneFlow, SplashOpensTheMenuAfterItsDelayInGameTime) {
  load(R"({"scene": "Startup", "objects": [{"id": "s", "components": [{"type": "Splash", "fields": {"delayTime": 2}}]}]})");
  eng::Time::set_time_scale(0.5f);
  // The limit is 10 s of frames. A scene that never leaves gives -1, which is far from the
  // expected count and fails the check.
  const int frames = frames_until_left("Startup", 600);
  EXPECT_NEAR(frames, 240, 2);  // 2 s of game time at half speed
  EXPECT_EQ(last_load().scene, "Menu");
  EXPECT_EQ(last_load().build, builds::kMenu);
}

TEST_F(SceneFlow, TheLoadingSceneWaitsFiveSecondsEvenAfterAStoppedScene) {
  eng::Time::set_time_scale(0);  // the mission was left paused
  MainMenuScript::leveltoload = builds::kSurvival;
  ASSERT_TRUE(engine.load_scene_now(builds::kLoading));
  const int frames = frames_until_left("Loading", 600);
  // 5 s at 60 frames a second. The scale was 0 before the load, so a wait in game time can end
  // only because the scale is put back to 1, as checked below.
  EXPECT_NEAR(frames, 300, 2);
  EXPECT_EQ(last_load().build, builds::kSurvival);
  EXPECT_EQ(eng::Time::time_scale(), 1.f);
}

TEST_F(SceneFlow, TheLoadingSceneClearsTheAdFlagAfterATenthOfASecond) {
  MainMenuScript::isShowLoadingAd = true;
  ASSERT_TRUE(engine.load_scene_now(builds::kLoading));
  frames(5);  // 0.083 s
  EXPECT_TRUE(MainMenuScript::isShowLoadingAd);
  // Seven frames make 0.117 s, just past the tenth of a second that five frames had not reached.
  frames(2);
  EXPECT_FALSE(MainMenuScript::isShowLoadingAd);
}

TEST_F(SceneFlow, LevelToLoadZeroOpensTheMenuWithOneLoad) {
  MainMenuScript::leveltoload = 0;
  ASSERT_TRUE(engine.load_scene_now(builds::kLoading));
  // About 6.7 s, long enough for the usual five-second wait to run out as well, so a second load
  // of the menu would show in the count.
  frames(400);
  EXPECT_EQ(engine.scene_build_index(), builds::kMenu);
  EXPECT_EQ(loads_of("Menu"), 1);
  // The loading scene itself and the menu.
  ASSERT_EQ(engine.scene_loads().size(), 2u);
}

TEST_F(SceneFlow, LoadSceneLoadsSurvivalTwoSecondsAfterItsSceneStarts) {
  ASSERT_TRUE(engine.load_scene_file(kFixtures / "load_scene.json"));
  const int frames = frames_until_left("Preloader", 600);
  EXPECT_NEAR(frames, 120, 2);
  EXPECT_EQ(last_load().build, builds::kSurvival);
  EXPECT_EQ(loads_of("Survival"), 1);
}

// Writes the frame's number to the store in every frame, before the quit behaviour's turn.
class FrameStamp : public eng::Behaviour {
 public:
  void update() override { eng::Engine::current().store().set_int("stamp", static_cast<int>(eng::Time::frame_count())); }
};
// Registration lets the scene text name the type in a component. The body is empty because there
// are no fields to set from the scene.
ENG_REGISTER_TYPE(FrameStamp, eng::Behaviour) {}

struct Quit : ::testing::Test {
  // The process number keeps test processes that run side by side out of each other's folder.
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("frontend-quit-" + std::to_string(::getpid()));
  Quit() { std::filesystem::create_directories(dir); }
  ~Quit() override { std::filesystem::remove_all(dir); }
};

TEST_F(Quit, EscapeEndsTheRunInItsFrameWithTheFramesValuesStored) {
  const std::string path = (dir / "settings.db").string();
  int before = 0;
  int stamp = 0;
  {
    eng::EngineOptions o = GameTest::options();
    o.store_path = path;
    // Lives in an inner block, so it is shut down and destroyed before the file is opened a second
    // time.
    eng::Engine engine(o);
    ASSERT_TRUE(engine.load_scene_text(R"({"scene": "q", "objects": [
      {"id": "stamp", "components": [{"type": "FrameStamp"}]}, {"id": "quit", "components": [{"type": "tuichu"}]}]})"));
    // Frames without the key show that the tuichu component does not quit unprompted, and they
    // leave an earlier stamp to compare with.
    for (int i = 0; i < 30; ++i) engine.run_frame(1.0 / 60);
    EXPECT_FALSE(engine.quit_requested());
    before = engine.store().get_int("stamp", -1);
    engine.input().set_key(eng::Key::Escape, true);
    engine.run_frame(1.0 / 60);
    EXPECT_TRUE(engine.quit_requested());
    stamp = engine.store().get_int("stamp", -1);
    engine.shutdown();
  }
  EXPECT_NE(stamp, before);  // written in the frame that quit
  eng::Log log;
  log.set_echo(false);
  // A second store reads the value from the file, so a stamp that had stayed only in the engine's
  // memory would fail here.
  eng::SettingsStore reopened;
  ASSERT_TRUE(reopened.open(path, log));
  EXPECT_EQ(reopened.get_int("stamp", -1), stamp);
}

}  // namespace
}  // namespace game::test
