// Clip animation on objects: playing, cross-fades, queues, wrap modes, events, curves and clip files.
#include <cmath>

#include <gtest/gtest.h>

#include "../engine_fixture.h"
#include "platform/animation.h"
#include "platform/transform.h"

namespace eng::test {
namespace {

// The clips have no curves and move nothing. Tests that use them look only at times, weights and
// events.
std::shared_ptr<const AnimationClip> make_clip(std::string name, float length, WrapMode wrap,
                                               std::vector<AnimationEvent> events = {}) {
  auto c = std::make_shared<AnimationClip>();
  c->name = std::move(name);
  c->length = length;
  c->wrap_mode = wrap;
  c->events = std::move(events);
  return c;
}

// An object with a recorder (the event receiver) and an animation holding the given clips.
struct AnimationTest : EngineTest {
  Animation& animated(std::vector<std::shared_ptr<const AnimationClip>> list) {
    // The recorder shares the object with the animation, so clip events can reach its methods. Its
    // label starts the lines that ticks() counts.
    Recorder& r = add_recorder("anim");
    Animation& a = r.game_object().add_component<Animation>();
    for (auto& c : list) a.add_clip(ResourceRef<AnimationClip>(c->name, c));
    return a;
  }
  void run(int frames, double dt = 0.05) {
    for (int i = 0; i < frames; ++i) engine.run_frame(dt);
  }
  int ticks() { return static_cast<int>(lines_of("anim:Tick").size()); }
};

TEST_F(AnimationTest, CrossFadeBlendsWeightsLinearlyOverTheFade) {
  Animation& a = animated({make_clip("Idle", 2, WrapMode::Loop), make_clip("Run", 2, WrapMode::Loop)});
  ASSERT_TRUE(a.play("Idle"));
  ASSERT_TRUE(a.cross_fade("Run", 0.5f));
  // Each 0.05 s frame is a tenth of the 0.5 s fade, so the weight grows by 0.1 a frame.
  const float expected_run[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
  for (float run_weight : expected_run) {
    engine.run_frame(0.05);
    EXPECT_NEAR(a.state("Run")->weight, run_weight, 1e-5f);
    // Once Idle has stopped it counts as 0, whatever weight its state still holds.
    const float idle = a.is_playing("Idle") ? a.state("Idle")->weight : 0;
    EXPECT_NEAR(idle + a.state("Run")->weight, 1, 1e-5f);
  }
  EXPECT_FALSE(a.is_playing("Idle"));  // faded out, stopped
  EXPECT_TRUE(a.is_playing("Run"));
}

TEST_F(AnimationTest, PlayingAPlayingClipContinuesIt) {
  Animation& a = animated({make_clip("Run", 2, WrapMode::Loop), make_clip("Idle", 2, WrapMode::Loop)});
  a.play("Run");
  run(10);
  ASSERT_NEAR(a.state("Run")->time, 0.5f, 1e-5f);
  a.play("Run");
  // A cross-fade to the clip already playing must leave its time alone too, just like the plain
  // play above.
  a.cross_fade("Run", 0.3f);
  EXPECT_NEAR(a.state("Run")->time, 0.5f, 1e-5f);
  a.play("Idle");  // stops Run, which starts over when played again
  a.play("Run");
  EXPECT_FLOAT_EQ(a.state("Run")->time, 0);
}

TEST_F(AnimationTest, AQueuedClipStartsWhenTheCurrentEnds) {
  Animation& a = animated({make_clip("Shoot", 0.5f, WrapMode::Once), make_clip("Idle", 1, WrapMode::Loop)});
  a.play("Shoot");
  ASSERT_TRUE(a.play_queued("Idle"));
  run(9);  // 0.45 s
  EXPECT_TRUE(a.is_playing("Shoot"));
  EXPECT_FALSE(a.is_playing("Idle"));
  run(1);  // 0.5 s: Shoot ends
  EXPECT_FALSE(a.is_playing("Shoot"));
  EXPECT_TRUE(a.is_playing("Idle"));
  // The queued clip starts at its beginning in the frame that ends Shoot and does not advance
  // until the next one. It gets full weight at once, without a fade.
  EXPECT_FLOAT_EQ(a.state("Idle")->time, 0);
  EXPECT_FLOAT_EQ(a.state("Idle")->weight, 1);
}

// One row for a clip of length 1: the time played, then the clip time and playing state expected
// after it. `elapsed` has to be a multiple of the 0.05 s frame.
struct WrapCase {
  WrapMode mode;
  float elapsed;
  float clip_time;
  bool playing;
};

TEST_F(AnimationTest, WrapModes) {
  // Once stops at its end and rewinds to 0. PingPong runs backwards on the second pass, so 1.25
  // gives 2 - 1.25 = 0.75, and forwards again on the third, so 2.25 gives 0.25. ClampForever holds
  // the end and still counts as playing.
  const WrapCase cases[] = {
      {WrapMode::Once, 0.5f, 0.5f, true},          {WrapMode::Once, 1.0f, 0, false},
      {WrapMode::Loop, 1.25f, 0.25f, true},        {WrapMode::Loop, 2.5f, 0.5f, true},
      {WrapMode::PingPong, 1.25f, 0.75f, true},    {WrapMode::PingPong, 2.25f, 0.25f, true},
      {WrapMode::ClampForever, 1.5f, 1.0f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    SCOPED_TRACE(c.elapsed);
    Animation& a = animated({make_clip("Clip", 1, c.mode)});
    a.play("Clip");
    // Rounded, because the float division may land just under a whole number and a cast alone
    // would then lose a frame.
    run(static_cast<int>(std::lround(c.elapsed / 0.05f)));
    EXPECT_EQ(a.is_playing("Clip"), c.playing);
    EXPECT_NEAR(a.state("Clip")->clip_time(), c.clip_time, 1e-4f);
    // Each row makes its own object, so the finished one is switched off before the next row runs.
    a.game_object().set_active(false);
  }
}

TEST_F(AnimationTest, EventsFireOncePerPassAlsoOnLoopWrap) {
  Animation& a = animated({make_clip("Walk", 1, WrapMode::Loop, {{0, "Tick", {}}, {0.5f, "Tick", {}}})});
  a.play("Walk");
  run(1);
  EXPECT_EQ(ticks(), 1);  // the event at the start
  run(9);                 // 0.5 s
  EXPECT_EQ(ticks(), 2);
  run(10);  // 1.0 s: the wrap starts the next pass
  EXPECT_EQ(ticks(), 3);
  a.play("Walk");  // playing on does not call the start event again
  // A short step just past the wrap. Had play restarted the clip, the event at 0 would fire again
  // and make 4.
  run(1, 0.01);
  EXPECT_EQ(ticks(), 3);
}

TEST_F(AnimationTest, AFrameLongerThanTheClipCallsTheEventOnEveryPass) {
  // The event sits in the middle of the pass, away from the frame's end at 0.3 s, so rounding
  // there cannot change the count.
  Animation& a = animated({make_clip("Blink", 0.1f, WrapMode::Loop, {{0.05f, "Tick", {}}})});
  a.play("Blink");
  engine.run_frame(0.3);  // passes at 0.05, 0.15 and 0.25
  EXPECT_EQ(ticks(), 3);
}

TEST_F(AnimationTest, EventArgumentsReachExactMethodsAndFaultsAreGuarded) {
  // The valid Tick comes last, after a method that throws and two calls that match no method. Its
  // line proves that a fault does not stop the later events.
  Animation& a = animated({make_clip("Hit", 1, WrapMode::Once,
                                     {{0.1f, "Boom", {}}, {0.2f, "Tick", 3}, {0.3f, "Nope", {}}, {0.4f, "Tick", {}}})});
  a.play("Hit");
  run(10);
  EXPECT_EQ(lines_of("anim:Boom").size(), 1u);
  EXPECT_EQ(ticks(), 1);  // Tick takes no argument: the event with 3 finds no method
  EXPECT_TRUE(engine.log().contains("in animation event: boom"));
  EXPECT_TRUE(engine.log().contains("no behaviour has a method 'Nope'"));
  EXPECT_TRUE(engine.log().contains("no behaviour has a method 'Tick'"));
}

TEST_F(AnimationTest, UnknownClipIsAWarningAndPlaysNothing) {
  Animation& a = animated({make_clip("Idle", 1, WrapMode::Loop)});
  EXPECT_FALSE(a.play("Dance"));
  EXPECT_FALSE(a.cross_fade("Dance", 0.3f));
  EXPECT_FALSE(a.play_queued("Dance"));
  EXPECT_FALSE(a.is_playing());
  // An unknown name gives a null state, so callers must be sure of the clip before they
  // dereference it.
  EXPECT_EQ(a.state("Dance"), nullptr);
  EXPECT_TRUE(engine.log().contains("'anim' has no clip named 'Dance'"));
}

TEST_F(AnimationTest, TimeScaleZeroFreezesStatesAndFades) {
  Animation& a = animated({make_clip("Idle", 2, WrapMode::Loop), make_clip("Run", 2, WrapMode::Loop)});
  a.play("Idle");
  run(4);
  a.cross_fade("Run", 0.5f);
  // Time stops right after the fade begins, so Run must stay at weight 0. The 20 frames would
  // cover a full second, twice the fade, if unscaled time were used.
  Time::set_time_scale(0);
  run(20);
  EXPECT_NEAR(a.state("Idle")->time, 0.2f, 1e-5f);
  EXPECT_FLOAT_EQ(a.state("Run")->weight, 0);
  EXPECT_TRUE(a.is_playing("Idle"));
}

TEST_F(AnimationTest, ClipFileCurvesEventsAndBlend) {
  GameObject* rig = nullptr;
  ASSERT_TRUE(engine.load_scene_text(R"({"scene": "rifle", "objects": [
    {"id": "rifle", "components": [
       {"type": "Recorder", "fields": {"label": "anim"}},
       {"type": "Animation", "fields": {"clip": "Bolt", "clips": ["Bolt"], "play_automatically": false}}],
     "children": [{"id": "Handle", "position": [0, 0, 1]}]}]})"));
  rig = engine.find("rifle");
  Animation& a = *rig->get_component<Animation>();
  Transform& handle = *rig->transform().find("Handle");
  // Without a name, play uses the `clip` field. Automatic play is off in the scene, so the clip's
  // time starts here.
  ASSERT_TRUE(a.play());
  run(5);  // 0.25 s: half way to the first key's -0.2
  // The handle started at z = 1. The curve's value replaces that position at full weight and is
  // not added to it.
  EXPECT_NEAR(handle.local_position().z, -0.1f, 1e-4f);
  EXPECT_NEAR(rig->transform().local_euler_angles().y, 22.5f, 1e-3f);
  EXPECT_EQ(ticks(), 0);
  run(2);  // 0.35 s
  EXPECT_EQ(ticks(), 1);
  EXPECT_NEAR(a.state("Bolt")->normalized_time(), 0.35f, 1e-4f);
  // At half weight the pose is half the transform's own.
  a.state("Bolt")->weight = 0.5f;
  // The earlier frames left the curve's value in the handle, so its own pose is put back first.
  // The blend is then 0.5 * -0.16 + 0.5 * 1 = 0.42.
  handle.set_local_position({0, 0, 1});
  run(1);  // 0.4 s: the curve gives -0.16
  EXPECT_NEAR(handle.local_position().z, 0.5f * -0.16f + 0.5f * 1, 1e-4f);
}

TEST_F(AnimationTest, BadOrMissingClipFilesAreErrors) {
  EXPECT_FALSE(engine.load_scene_text(R"({"scene": "torn", "objects": [
    {"id": "o", "components": [{"type": "Animation", "fields": {"clip": "Torn"}}]}]})"));
  EXPECT_TRUE(engine.log().contains("animations/Torn.json: curves[0].keys[0]: expected [time, x, y, z]"));
  // The clip "Bolt" exists, but a name that climbs out of the folder must not find it.
  EXPECT_FALSE(engine.load_scene_text(R"({"scene": "none", "objects": [
    {"id": "o", "components": [{"type": "Animation", "fields": {"clips": ["../Bolt"]}}]}]})"));
  EXPECT_TRUE(engine.log().contains("no resource named \"../Bolt\""));
  // The text 1e999 is too large for a double, so parsing fails before any key is looked at.
  EXPECT_FALSE(engine.load_scene_text(R"({"scene": "far", "objects": [
    {"id": "o", "components": [{"type": "Animation", "fields": {"clip": "Overflow"}}]}]})"));
  EXPECT_TRUE(engine.log().contains("animations/Overflow.json: malformed JSON (line 1, column 36: number overflow parsing '1e999')"));
}

}  // namespace
}  // namespace eng::test
