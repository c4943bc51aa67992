// The wanderers: seeded choices of target, duration and clip over thousands of frames, the turn
// towards the target by a fraction of the frame time, a wanderer that never leaves its place, and
// the template's copies standing on the ground.
#include <cmath>
#include <string>

#include "game_fixture.h"
#include "missions/Wanderer.h"
#include "platform/animation.h"
#include "platform/math.h"

namespace game::test {
namespace {

// The choices are random, so a fixed seed makes every run of these tests take the same ones.
eng::EngineOptions seeded(uint32_t seed) {
  eng::EngineOptions o = GameTest::options();
  o.seed = seed;
  return o;
}

// "W" carries the wanderer of `type` and its clips; `fields` are its scene fields.
std::string wanderer_scene(const std::string& type, const std::string& fields, const std::string& rotation = "[0, 0, 0]") {
  // The clips do not start by themselves, so a clip found playing was started by the wanderer.
  return R"({"scene": "wanderers", "objects": [
    {"id": "w", "name": "W", "position": [37, 5, -12], "rotation": )" + rotation + R"(, "components": [
      {"type": "Animation", "fields": {"clips": ["Idle", "Idle1", "run"], "play_automatically": false}},
      {"type": "CharacterController"},
      {"type": ")" + type + R"(", "fields": {)" + fields + R"(}}]}]})";
}

struct WandererTest : GameTest, ::testing::WithParamInterface<const char*> {
  WandererTest() : GameTest(seeded(7)) {}
  eng::GameObject& w() { return *engine.find_any("W"); }
  // The lookup asks for the common type Wanderer and finds the component of either tested class.
  Wanderer& wanderer() { return *w().get_component<Wanderer>(); }
  eng::Animation& animation() { return w().require_component<eng::Animation>(); }
};

TEST_P(WandererTest, ChoosesTargetsInTheSquareForTimethinkPlusOneFramesAndNeverMoves) {
  load(wanderer_scene(GetParam(), R"("RunPose": "run", "IdlePose": "Idle1")"));
  frames(1);
  EXPECT_EQ(wanderer().Myself.get(), &w().transform()) << "an unset Myself is the own transform";
  EXPECT_EQ(wanderer().characterController.get(), w().get_component<eng::CharacterController>());
  const eng::Vec3 start = w().transform().position();
  int choices = 0;
  // A choice lasts timethink + 1 frames, so the count starts there and is renewed from the new
  // timethink at each choice. A timethink of 100 means that the next choice falls 101 frames
  // later.
  int frames_left = wanderer().timethink + 1;  // the first choice was made in frame 1
  bool states_seen[2] = {false, false};
  for (int frame = 2; frame <= 5000; ++frame) {
    const eng::Vec3 before = wanderer().targetPosition;
    frames(1);
    const Wanderer& wn = wanderer();
    // In the frame where the count runs out the target has to change, and in any other it must
    // not, so a choice that comes too early or too late fails.
    if (--frames_left == 0) {
      ++choices;
      EXPECT_NE(wn.targetPosition, before) << frame;
      EXPECT_GE(wn.timethink, 100);
      EXPECT_LE(wn.timethink, 499);
      frames_left = wn.timethink + 1;
    } else {
      ASSERT_EQ(wn.targetPosition, before) << "a choice before its time, frame " << frame;
    }
    // Targets are whole numbers from -200 to 199 around the world's origin, not around the
    // wanderer, which stands at x 37 and z -12.
    for (const float axis : {wn.targetPosition.x, wn.targetPosition.z}) {
      EXPECT_EQ(axis, std::floor(axis));
      EXPECT_GE(axis, -200);
      EXPECT_LE(axis, 199);
    }
    EXPECT_EQ(wn.targetPosition.y, start.y);
    // The value is used as an index two lines below, so the test must stop here if it is anything
    // but 0 or 1.
    ASSERT_TRUE(wn.state == 0 || wn.state == 1);
    states_seen[wn.state] = true;
    EXPECT_TRUE(animation().is_playing(wn.state == 0 ? "run" : "Idle1")) << frame;
    ASSERT_EQ(w().transform().position(), start) << frame;
  }
  // A choice lasts about 300 frames on average, so the 4999 frames of the loop hold some 16 of
  // them. Ten leaves a margin for a run of long ones.
  EXPECT_GE(choices, 10);
  EXPECT_TRUE(states_seen[0] && states_seen[1]);
}

TEST_P(WandererTest, TurnsByFiveTimesTheFrameTimeClampedToAWholeTurn) {
  struct Case {
    double dt;
    float degrees;  // of the 90 to the target, after one frame
  };
  // Each frame turns by a fraction of 5 × dt of the angle left. That is 1/12 of 90 = 7.5 degrees
  // at 1/60 s and half of it, 45, at 0.1 s. At 1/3 s the fraction would be 5/3 and is held at 1,
  // so the turn ends at the target and does not go past it.
  for (const Case c : {Case{1.0 / 60, 7.5f}, Case{0.1, 45}, Case{1.0 / 3, 90}}) {
    for (const int state : {0, 1}) {
      // A long choice already made: the target lies 90 degrees to the right, far above its height.
      load(wanderer_scene(GetParam(), R"("timethink": 1000, "targetPosition": [137, 80, -12], "state": )" + std::to_string(state)));
      frames(1, c.dt);
      EXPECT_NEAR(eng::angle_between(w().transform().rotation(), eng::kIdentity), c.degrees, 0.01f) << c.dt << " state " << state;
      // The target lies 75 units higher than the wanderer, so a turn towards its real height would
      // tilt the forward direction upwards.
      EXPECT_NEAR((w().transform().forward()).y, 0, 1e-6f) << "the target's height is the wanderer's";
    }
  }
}

TEST_P(WandererTest, WithoutAnAnimationStillTurnsAndFaultsEachFrame) {
  load(R"({"scene": "wanderers", "objects": [{"id": "w", "name": "W", "components": [
    {"type": ")" + std::string(GetParam()) + R"(", "fields": {"timethink": 1000, "targetPosition": [-50, 0, 0]}}]}]})");
  // The missing animation logs its error in every frame, yet the turn goes on. With 1/12 of the
  // angle taken off per frame, 120 frames leave about 0.003 of the 90 degrees, well under the
  // tolerance.
  frames(120);
  EXPECT_NEAR(eng::angle_between(w().transform().rotation(), eng::euler(0, -90, 0)), 0, 0.1f);
  EXPECT_GE(engine.log().count(eng::LogLevel::Error), 120);
}

INSTANTIATE_TEST_SUITE_P(BothClasses, WandererTest, ::testing::Values("Enemy", "Enemy1"));

struct WandererTemplateTest : GameTest {
  WandererTemplateTest() : GameTest(seeded(3)) {}
};

TEST_F(WandererTemplateTest, CopiesOneUnitAboveTheGroundStandOnItAndPlayTheStandingClips) {
  load(R"({"scene": "park", "include": ["templates/wanderer.json"], "objects": [
    {"id": "ground", "name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "fields": {"size": [100, 1, 100]}}]},
    {"id": "a", "template": "wanderer", "name": "Wanderer01", "position": [5, 1, 5]}]})");
  frames(600);
  // The ground's top is at 0 and the copy is placed at 1. It keeps that height for all 600 frames,
  // while its model hangs one unit lower and so has its feet on the ground.
  eng::GameObject& a = object("Wanderer01");
  EXPECT_EQ(a.tag(), "Target");
  EXPECT_EQ(a.transform().position(), eng::Vec3(5, 1, 5));
  EXPECT_NEAR(object("Wanderer01/Model").transform().position().y, 0, 1e-6f) << "its feet on the ground";
  const Wanderer& w = a.require_component<Wanderer>();
  // The template plays a standing clip in both states, Idle1 for 0 and Idle for 1. The wanderer
  // never leaves its place, so a running clip would not fit it.
  EXPECT_TRUE(object("Wanderer01/Model").require_component<eng::Animation>().is_playing(w.state == 0 ? "Idle1" : "Idle"));
  EXPECT_NEAR(object("Wanderer01/Model/Body").transform().position().y, 1.05f, 0.05f);
  EXPECT_EQ(engine.log().count(eng::LogLevel::Warning) + engine.log().count(eng::LogLevel::Error), 0);
}

}  // namespace
}  // namespace game::test
