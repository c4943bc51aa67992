/*
 * Exercises the silent backend directly, without an engine: tests create voices, change their
 * settings and move time forward by calling update with a number of seconds. Nothing advances
 * between updates, so positions and end times can be checked exactly or to within one step.
 * Playing and stopping add to an event list, which tests read in order alongside the voice's
 * current state.
 */
#include "platform/headless_audio.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/fault.h"
#include "platform/log.h"

namespace eng {
namespace {

// A silent mono clip of the given length at 1000 frames a second.
AudioClipRef clip_of(const std::string& name, double seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->sample_rate = 1000;
  clip->channels = 1;
  // Rounds instead of truncating, so a product just below a whole number does not lose a frame.
  clip->samples.resize(static_cast<size_t>(std::lround(seconds * 1000)));
  return clip;
}

class Headless : public ::testing::Test {
 protected:
  Headless() { log.set_echo(false); }

  // Updates in 10 ms steps until the condition holds; the real time that took.
  template <class Condition>
  double seconds_until(Condition done) {
    // Gives up after about 10 s so that a condition that never holds cannot hang the test. The
    // result can overshoot by one 10 ms step, hence the 0.011 tolerance in the callers.
    double t = 0;
    while (!done() && t < 10) {
      audio.update(0.01);
      t += 0.01;
    }
    return t;
  }

  // Declaration order matters: the backend is built on the log, and the voice is created by the
  // backend.
  Log log;
  HeadlessAudio audio{log};
  AudioVoice voice = audio.create_voice();
};

TEST_F(Headless, PlayRestartsTheClipFromItsStart) {
  audio.set_clip(voice, clip_of("count", 1));
  audio.play(voice);
  audio.update(0.4);
  EXPECT_NEAR(audio.playback_time(voice), 0.4, 1e-9);
  audio.play(voice);
  EXPECT_TRUE(audio.is_playing(voice));
  EXPECT_EQ(audio.playback_time(voice), 0);
  ASSERT_EQ(audio.events().size(), 2u);
  EXPECT_EQ(audio.events()[1].kind, AudioEventKind::Play);
  EXPECT_EQ(audio.events()[1].clip, "count");
  // The event's time is the backend's own clock, 0.4 s after the start, not the position in the
  // clip.
  EXPECT_NEAR(audio.events()[1].time, 0.4, 1e-9);
}

TEST_F(Headless, PlayWithoutAClipPlaysNothing) {
  audio.play(voice);
  EXPECT_FALSE(audio.is_playing(voice));
  EXPECT_TRUE(audio.events().empty());
}

TEST_F(Headless, OneShotsLayerOverTheClipAndEndByThemselves) {
  audio.set_clip(voice, clip_of("engine", 1));
  audio.set_loop(voice, true);
  audio.set_volume(voice, 0.8f);
  audio.play(voice);
  // Moves the clip off zero first, so that a restart caused by a one-shot would show.
  audio.update(0.1);
  audio.play_one_shot(voice, clip_of("fire", 0.25), 0.5f);
  audio.play_one_shot(voice, clip_of("bolt", 0.5));
  EXPECT_EQ(audio.one_shots(voice), 2u);
  EXPECT_TRUE(audio.is_playing(voice));
  EXPECT_NEAR(audio.playback_time(voice), 0.1, 1e-9);  // the clip was not restarted

  // 0.3 s ends "fire" (0.25 s) and leaves "bolt" 0.2 s to run; the next 0.3 s ends that too.
  audio.update(0.3);
  EXPECT_EQ(audio.one_shots(voice), 1u);
  audio.update(0.3);
  EXPECT_EQ(audio.one_shots(voice), 0u);
  EXPECT_TRUE(audio.is_playing(voice));
  // Event 0 is the Play, so the first one-shot is event 1. Its volume is 0.8 x 0.5 = 0.4.
  const AudioEvent& fire = audio.events()[1];
  EXPECT_EQ(fire.kind, AudioEventKind::OneShot);
  EXPECT_EQ(fire.clip, "fire");
  EXPECT_FLOAT_EQ(fire.volume, 0.4f);
}

TEST_F(Headless, PitchScalesHowLongClipsAndOneShotsLast) {
  struct Case {
    float pitch;
    double clip_seconds;
    double one_shot_seconds;
  };
  // Duration is length divided by pitch: at 0.5 the 1 s clip takes 2 s and the 0.25 s shot takes
  // 0.5 s.
  for (Case c : {Case{1, 1, 0.25}, Case{0.5f, 2, 0.5}, Case{2, 0.5, 0.125}}) {
    SCOPED_TRACE(c.pitch);
    audio.set_clip(voice, clip_of("clip", 1));
    audio.set_pitch(voice, c.pitch);
    audio.play(voice);
    audio.play_one_shot(voice, clip_of("shot", 0.25));
    EXPECT_NEAR(seconds_until([&] { return audio.one_shots(voice) == 0; }), c.one_shot_seconds,
                0.011);
    // Restarts the clip, because measuring the one-shot has already used up part of it.
    audio.play(voice);
    EXPECT_NEAR(seconds_until([&] { return !audio.is_playing(voice); }), c.clip_seconds, 0.011);
    EXPECT_EQ(audio.events().back().pitch, c.pitch);
  }
}

TEST_F(Headless, ALoopingClipWrapsAndKeepsPlaying) {
  audio.set_clip(voice, clip_of("wind", 1));
  audio.set_loop(voice, true);
  audio.play(voice);
  // A single update can pass the end more than once: 2.25 s is two laps of the 1 s clip plus 0.25
  // s.
  audio.update(2.25);
  EXPECT_TRUE(audio.is_playing(voice));
  EXPECT_NEAR(audio.playback_time(voice), 0.25, 1e-9);
}

TEST_F(Headless, StopEndsTheClipAndItsOneShots) {
  audio.set_clip(voice, clip_of("count", 1));
  audio.play(voice);
  audio.play_one_shot(voice, clip_of("fire", 1));
  audio.stop(voice);
  EXPECT_FALSE(audio.is_playing(voice));
  EXPECT_EQ(audio.one_shots(voice), 0u);
  EXPECT_EQ(audio.events().back().kind, AudioEventKind::Stop);
}

TEST_F(Headless, PauseHoldsTheVoiceAndPauseAllHoldsEverything) {
  audio.set_clip(voice, clip_of("count", 1));
  audio.play(voice);
  audio.update(0.2);
  // Pausing one voice makes is_playing false but keeps its position, so unpause carries on from
  // 0.2 s.
  audio.pause(voice);
  audio.update(0.5);
  EXPECT_FALSE(audio.is_playing(voice));
  EXPECT_NEAR(audio.playback_time(voice), 0.2, 1e-9);
  audio.unpause(voice);
  EXPECT_TRUE(audio.is_playing(voice));

  audio.play_clip_at_point(clip_of("far", 0.1), {0, 0, 5});
  // Unlike pause, this leaves is_playing true while time stands still. The 0.1 s point clip
  // therefore survives a 5 s update.
  audio.set_paused_all(true);
  audio.update(5);
  EXPECT_TRUE(audio.is_playing(voice));
  EXPECT_NEAR(audio.playback_time(voice), 0.2, 1e-9);
  EXPECT_EQ(audio.point_voices(), 1u);
  audio.set_paused_all(false);
  audio.update(0.2);
  EXPECT_NEAR(audio.playback_time(voice), 0.4, 1e-9);
  EXPECT_EQ(audio.point_voices(), 0u);
}

TEST_F(Headless, AClipAtAPointIsRecordedAndEndsByItself) {
  audio.play_clip_at_point(clip_of("eat", 0.3), {1, 2, 3}, 0.7f);
  ASSERT_EQ(audio.events().size(), 1u);
  const AudioEvent& e = audio.events()[0];
  EXPECT_EQ(e.kind, AudioEventKind::ClipAtPoint);
  // A clip at a point belongs to no voice the caller holds, so the event carries kNoVoice and a
  // pitch of 1.
  EXPECT_EQ(e.voice, kNoVoice);
  EXPECT_EQ(e.clip, "eat");
  EXPECT_EQ(e.position, Vec3(1, 2, 3));
  EXPECT_FLOAT_EQ(e.volume, 0.7f);
  EXPECT_EQ(e.pitch, 1);
  EXPECT_NEAR(seconds_until([&] { return audio.point_voices() == 0; }), 0.3, 0.011);
}

TEST_F(Headless, AMutedVoiceRunsOnSilently) {
  audio.set_clip(voice, clip_of("count", 1));
  audio.set_muted(voice, true);
  audio.play(voice);
  audio.update(0.5);
  EXPECT_TRUE(audio.is_playing(voice));
  // Muting only zeroes the gain; the clip's time runs on, and the volume setting returns once
  // unmuted.
  EXPECT_EQ(audio.mix(voice).gain, 0);
  EXPECT_TRUE(audio.events()[0].muted);
  audio.set_muted(voice, false);
  EXPECT_EQ(audio.mix(voice).gain, 1);
}

TEST_F(Headless, SettingsAreClampedAndNonFiniteValuesKept) {
  audio.set_pitch(voice, 5);
  EXPECT_EQ(audio.settings(voice).pitch, 3);
  audio.set_pitch(voice, -1);
  EXPECT_EQ(audio.settings(voice).pitch, 0);
  audio.set_pitch(voice, 0.75f);
  // A value that is not finite is logged and dropped, so the earlier 0.75 stays.
  audio.set_pitch(voice, NAN);
  EXPECT_EQ(audio.settings(voice).pitch, 0.75f);
  EXPECT_TRUE(log.contains("pitch nan is not a number"));
  audio.set_volume(voice, 2);
  EXPECT_EQ(audio.settings(voice).volume, 1);
  audio.set_spatial_blend(voice, -3);
  EXPECT_EQ(audio.settings(voice).spatial_blend, 0);
  // A maximum below the minimum is raised to it: 10 and 4 give 10 and 10.
  audio.set_distance_range(voice, 10, 4);
  EXPECT_EQ(audio.settings(voice).max_distance, 10);
  // One infinite component rejects the whole vector; x does not become 1.
  audio.set_position(voice, {1, INFINITY, 0});
  EXPECT_EQ(audio.settings(voice).position, Vec3(0, 0, 0));
}

TEST_F(Headless, AVoiceThatDoesNotExistIsAFault) {
  audio.destroy_voice(voice);
  // A destroyed handle throws from playback calls, queries and setters alike, rather than being
  // ignored.
  EXPECT_THROW(audio.play(voice), Fault);
  EXPECT_THROW(audio.is_playing(voice), Fault);
  EXPECT_THROW(audio.set_pitch(voice, 1), Fault);
  EXPECT_THROW(audio.play_one_shot(voice, clip_of("x", 1)), Fault);
}

}  // namespace
}  // namespace eng
