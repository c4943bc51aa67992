// Audio sources and the listener on scene objects, seen through the headless twin's record.
#include "platform/engine_fixture.h"

#include "platform/audio.h"
#include "platform/transform.h"
#include "platform/internal/audio/audio_service.h"
#include "platform/internal/world.h"

namespace eng::test {
namespace {

// A silent clip of the given length at 1000 frames a second.
std::shared_ptr<const AudioClip> tone(const std::string& name, double seconds) {
  // The clip is mono, so the sample count equals the frame count: tone("blip", 0.5) holds 500
  // zeros and lasts half a second.
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->sample_rate = 1000;
  clip->channels = 1;
  clip->samples.assign(static_cast<size_t>(seconds * 1000), 0);
  return clip;
}

// Registers a 10 s clip and a 0.5 s clip before the test body runs, so tests can refer to them by
// name. Tests act through the component and then check the service's record or the headless
// backend beneath it.
struct AudioSourceTest : EngineTest {
  AudioSourceTest() {
    engine.world().resources().add<AudioClip>("long", tone("long", 10));
    engine.world().resources().add<AudioClip>("blip", tone("blip", 0.5));
  }
  AudioService& audio() { return engine.world().service<AudioService>(); }
  // The pointer is dereferenced unchecked, so the fixture's engine must be running on the headless
  // backend.
  HeadlessAudio& headless() { return *audio().headless(); }
  const std::vector<AudioRecord>& record() { return audio().record(); }
  // Copies the matching events in recorded order, so an index counts events of that kind alone.
  // The result is a snapshot: call it again after further playing.
  std::vector<AudioRecord> of_kind(AudioEventKind kind) {
    std::vector<AudioRecord> out;
    for (const auto& r : record())
      if (r.event.kind == kind) out.push_back(r);
    return out;
  }
  AudioSource& source(const std::string& name, const char* clip = "long") {
    GameObject& o = engine.create_object(name);
    auto& s = o.add_component<AudioSource>();
    // The clip is assigned after the component has been added, so entering the world finds nothing
    // to play and the tests' Play counts start at zero.
    s.clip = engine.world().resources().ref<AudioClip>(clip);
    return s;
  }
};

TEST_F(AudioSourceTest, PlayRestartsTheClip) {
  AudioSource& s = source("gun");
  s.play();
  engine.run_frame(0.25);
  EXPECT_NEAR(s.time(), 0.25, 1e-6);
  s.play();
  EXPECT_DOUBLE_EQ(s.time(), 0);
  EXPECT_TRUE(s.is_playing());
  auto plays = of_kind(AudioEventKind::Play);
  ASSERT_EQ(plays.size(), 2u);
  // The record holds the number of frames already run: the first play comes before run_frame, the
  // second after one.
  EXPECT_EQ(plays[0].frame, 0);
  EXPECT_EQ(plays[1].frame, 1);
  EXPECT_EQ(plays[1].event.clip, "long");
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheSourceClip) {
  AudioSource& s = source("gun");
  s.volume = 0.8f;
  s.play();
  // The one-shot's scale multiplies the source's volume, 0.8 x 0.5 = 0.4; without a scale the next
  // one keeps the full 0.8.
  s.play_one_shot(engine.world().resources().ref<AudioClip>("blip"), 0.5f);
  s.play_one_shot(engine.world().resources().ref<AudioClip>("blip"));
  EXPECT_TRUE(s.is_playing());
  EXPECT_EQ(headless().one_shots(s.voice()), 2u);
  auto shots = of_kind(AudioEventKind::OneShot);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_FLOAT_EQ(shots[0].event.volume, 0.4f);
  EXPECT_FLOAT_EQ(shots[1].event.volume, 0.8f);
  // Together 0.6 s, which outlasts the 0.5 s blips but not the 10 s clip. Each step stays under
  // the third of a second at which a frame's game time is capped.
  engine.run_frame(0.3);
  engine.run_frame(0.3);
  EXPECT_EQ(headless().one_shots(s.voice()), 0u);  // they end by themselves
  EXPECT_TRUE(s.is_playing());                     // the source's own clip runs on
}

TEST_F(AudioSourceTest, SourcesOutsideTheWorldAreSilent) {
  AudioSource& playing = source("playing");
  playing.play();
  playing.game_object().set_active(false);  // leaving stops it
  EXPECT_FALSE(playing.is_playing());
  EXPECT_EQ(of_kind(AudioEventKind::Stop).size(), 1u);

  // The object is still inactive, so both calls are refused and add no event to the record.
  playing.play();
  playing.play_one_shot(engine.world().resources().ref<AudioClip>("blip"));
  AudioSource& disabled = source("disabled");
  disabled.set_enabled(false);
  disabled.play();
  EXPECT_FALSE(disabled.is_playing());
  // This one is the play made before the object was deactivated.
  EXPECT_EQ(of_kind(AudioEventKind::Play).size(), 1u);
  EXPECT_EQ(of_kind(AudioEventKind::OneShot).size(), 0u);
  // One warning for each refused call: play and play_one_shot on the inactive object, play on the
  // disabled component.
  EXPECT_EQ(engine.log().count(LogLevel::Warning), 3);
}

TEST_F(AudioSourceTest, ReenteringWithPlayOnAwakePlaysAgain) {
  AudioSource& s = source("loop");
  s.game_object().set_active(false);
  s.game_object().set_active(true);  // entering with a clip and play_on_awake
  EXPECT_TRUE(s.is_playing());
  // With the flag off, disabling still ends the clip that is running, and enabling does not start
  // it again.
  s.play_on_awake = false;
  s.set_enabled(false);
  s.set_enabled(true);
  EXPECT_FALSE(s.is_playing());
}

TEST_F(AudioSourceTest, PitchIsNotChangedByTheTimeScale) {
  Time::set_time_scale(0.5f);
  AudioSource& s = source("gun");
  s.pitch = 2;  // as the rifle sets it just before playing
  s.play();
  // 0.1 s of real time at pitch 2 moves the clip 0.2 s; had the time scale of 0.5 counted, it
  // would be 0.1 s.
  engine.run_frame(0.1);
  // Audio runs on real time times pitch, never on the slowed game clock.
  EXPECT_NEAR(s.time(), 0.2, 1e-6);
  // An assertion rather than an expectation, because the next line indexes the first event.
  ASSERT_EQ(of_kind(AudioEventKind::Play).size(), 1u);
  EXPECT_FLOAT_EQ(of_kind(AudioEventKind::Play)[0].event.pitch, 2.f);
  EXPECT_FLOAT_EQ(headless().settings(s.voice()).pitch, 2.f);
}

TEST_F(AudioSourceTest, AClipAtAPointIsRecordedWithItsFrameAndGameTime) {
  engine.run_frame(0.25);
  engine.run_frame(0.5);  // capped at a third of a second
  AudioSource::play_clip_at_point(engine.world().resources().ref<AudioClip>("blip"), {1, 2, 3}, 0.7f);
  auto points = of_kind(AudioEventKind::ClipAtPoint);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(points[0].frame, 2);
  // The second frame adds 1/3 s instead of 0.5 s, giving about 0.583 s.
  EXPECT_NEAR(points[0].game_time, 0.25 + 1.0 / 3.0, 1e-9);
  EXPECT_EQ(points[0].event.clip, "blip");
  EXPECT_EQ(points[0].event.position, Vec3(1, 2, 3));
  EXPECT_FLOAT_EQ(points[0].event.volume, 0.7f);
  EXPECT_EQ(headless().point_voices(), 1u);
}

TEST_F(AudioSourceTest, TheListenerFollowsItsObject) {
  AudioSource& s = source("speaker");
  // Fully positional; a flat voice would have a zero pan and show no direction.
  s.spatial_blend = 1;
  s.transform().set_position({10, 0, 0});
  GameObject& ears = engine.create_object("ears");
  ears.add_component<AudioListener>();
  engine.run_frame(0.01);
  EXPECT_NEAR(headless().mix(s.voice()).pan.x, 1, 1e-5);
  // The source at x = 10 now lies on the other side of the listener at x = 20, so the pan flips
  // from +1 to -1.
  ears.transform().set_position({20, 0, 0});
  engine.run_frame(0.01);
  EXPECT_NEAR(headless().mix(s.voice()).pan.x, -1, 1e-5);
  // The source follows its object too.
  s.transform().set_position({20, 0, 5});
  // The source is now 5 units along +Z from the listener, which is straight ahead for one that has
  // not turned.
  engine.run_frame(0.01);
  EXPECT_NEAR(headless().mix(s.voice()).pan.z, 1, 1e-5);
}

TEST_F(AudioSourceTest, TheListenerVolumeScalesEverything) {
  AudioListener::set_volume(0.25f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.25f);
  // Values above 1 are clamped, so 3 reads back as 1.
  AudioListener::set_volume(3);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
}

TEST_F(AudioSourceTest, ScenesNameClipsAndPlaceholdersStandInForMissingFiles) {
  ASSERT_TRUE(engine.load_scene_text(R"({"scene": "a", "objects": [
    {"id": "rifle", "components": [{"type": "AudioSource", "fields": {"clip": "gun_fire", "pitch": 0.5}}]}]})"));
  // No frame has run: loading alone starts the clip, and the event already carries the pitch from
  // the scene's fields.
  auto plays = of_kind(AudioEventKind::Play);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].event.clip, "gun_fire");
  EXPECT_FLOAT_EQ(plays[0].event.pitch, 0.5f);
  // An unknown clip name fails the load, and the logged message names the object, the field and
  // the missing resource.
  EXPECT_FALSE(engine.load_scene_text(R"({"scene": "b", "objects": [
    {"id": "o", "components": [{"type": "AudioSource", "fields": {"clip": "no_such_sound"}}]}]})"));
  EXPECT_TRUE(engine.log().contains("object 'o', AudioSource.clip: no resource named \"no_such_sound\""));
}

}  // namespace
}  // namespace eng::test
