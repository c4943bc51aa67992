// The fly-in camera and the view shake.
#include "game_fixture.h"
#include "player/CameraMover.h"
#include "player/CameraSHake.h"

namespace game::test {
namespace {

// The camera's z position is spliced in as decimal text, so -0.5 becomes -0.500000. The player has
// no position and so stands at the origin, with the look target at z 50 beyond it. The scene's
// speed of 1 differs from the 12 checked below, so that check can tell a value set by the
// component from one that was loaded.
std::string fly_in_scene(float start_z) {
  return R"({"scene": "fly", "objects": [
    {"id": "player", "name": "Player", "children": [{"id": "gun", "name": "Gun"}]},
    {"id": "look", "name": "Look", "position": [0, 0, 50]},
    {"id": "ui1", "name": "UI1"}, {"id": "ui2", "name": "UI2"},
    {"id": "cam", "name": "FlyCam", "position": [0, 0, )" + std::to_string(start_z) + R"(], "components": [
      {"type": "CameraMover", "fields": {"player": {"ref": "player"}, "cameraa": {"ref": "cam"}, "target": {"ref": "look"},
       "playergun": {"ref": "gun"}, "canvas1": {"ref": "ui1"}, "canvas2": {"ref": "ui2"}, "speed": 1}}]}]})";
}

struct CameraHelperTest : GameTest {
  // Both halves are needed, because during the flight the player is still off and the camera still
  // on. find_any is used since one of the two objects is inactive at any such moment.
  bool handed_over() { return engine.find_any("Player")->active_self() && !engine.find_any("FlyCam")->active_self(); }
};

TEST_F(CameraHelperTest, FlyInTravelsAtTwelveUnitsASecondAndHandsOverWithinOneUnit) {
  load(fly_in_scene(-30));
  frames(1);
  EXPECT_FALSE(engine.find_any("Player")->active_self());
  EXPECT_FALSE(engine.find_any("UI1")->active_self());
  EXPECT_EQ(engine.find_any("FlyCam")->require_component<CameraMover>().speed, 12);  // whatever the scene held
  // A default frame is 1/60 s, so 12 units a second moves the camera 0.2, from -30 to -29.8.
  EXPECT_NEAR(engine.find_any("FlyCam")->transform().position().z, -29.8f, 1e-4);
  // The count starts at 1 because the frame run above has already moved the camera.
  int frame = 1;
  // The limit of 600 frames ends the loop even if the handover never comes, and the frame check
  // below then fails.
  while (!handed_over() && frame < 600) {
    frames(1);
    ++frame;
  }
  // 29 units at 0.2 a frame: the camera is within 1 unit after about 145 frames (2.4 s).
  EXPECT_NEAR(frame, 145, 1);
  EXPECT_TRUE(engine.find_any("Player/Gun")->active_in_hierarchy());
  EXPECT_TRUE(engine.find_any("UI2")->active_self());
  // The camera stops about 1 unit short of the player and is not snapped onto it.
  EXPECT_LT(engine.find_any("FlyCam")->transform().position().z, -0.99f);
}

TEST_F(CameraHelperTest, FlyInStartingWithinOneUnitHandsOverOnTheFirstFrame) {
  load(fly_in_scene(-0.5f));
  frames(1);
  EXPECT_TRUE(handed_over());
}

std::string shake_scene(float shake, float decreasefactor) {
  return R"({"scene": "shake", "objects": [{"id": "view", "name": "View", "position": [0, 0, 0]},
    {"id": "shaker", "name": "Shaker", "components": [{"type": "CameraSHake", "fields": {"camera1": {"ref": "view"},
     "shakeamount": 0.5, "shake": )" + std::to_string(shake) + R"(, "decreasefactor": )" + std::to_string(decreasefactor) + "}}]}]}";
}

TEST_F(CameraHelperTest, AHitShakesForShakeOverDecreaseFactorSecondsAndKeepsTheLastOffset) {
  load(shake_scene(0.02f, 0.1f));
  auto& view = object("View").transform();
  auto& shaker = object("Shaker").require_component<CameraSHake>();
  int moving_frames = 0;
  // Taken before any frame runs, so the first shaken frame already counts as a move.
  eng::Vec3 last = view.local_position();
  // 30 frames are 0.6 s, three times the shake, so the last 20 must pass without a move.
  for (int i = 0; i < 30; ++i) {
    frames(1, 0.02);
    if (view.local_position() != last) ++moving_frames;
    last = view.local_position();
    EXPECT_LE(glm::length(last), 0.5f + 1e-5f);
  }
  EXPECT_EQ(moving_frames, 10);  // 0.2 s at 0.02 s a frame
  EXPECT_EQ(shaker.shake, 0);
  // The view is not put back to its starting point when the shake runs out.
  EXPECT_NE(last, eng::Vec3(0, 0, 0));
}

TEST_F(CameraHelperTest, ShakeStandsStillWithoutGameTimeAndANegativeShakeIsCleared) {
  load(shake_scene(-1, 0.1f));
  frames(1);
  EXPECT_EQ(object("Shaker").require_component<CameraSHake>().shake, 0);
  EXPECT_EQ(object("View").transform().local_position(), eng::Vec3(0, 0, 0));

  load(shake_scene(0.02f, 0.1f));
  frames(1);
  eng::Time::set_time_scale(0);
  // One frame has used only part of the 0.02, so a remainder above zero is left to compare. With
  // no game time passing nothing is subtracted, which is why exact equality holds.
  const float left = object("Shaker").require_component<CameraSHake>().shake;
  frames(5);
  EXPECT_EQ(object("Shaker").require_component<CameraSHake>().shake, left);
}

}  // namespace
}  // namespace game::test
