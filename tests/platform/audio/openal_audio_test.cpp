#include "platform/openal_audio.h"

#include <gtest/gtest.h>

#include "platform/audio_clips.h"
#include "platform/log.h"

namespace eng {
namespace {

// Works on a machine with a sound device and on one without: with none, opening gives a reason and
// the test is skipped.
TEST(OpenALAudio, PlaysVoicesOneShotsAndPointClipsWithoutErrors) {
  Log log;
  log.set_echo(false);
  OpenALOpen opened = open_openal_audio(log);
  if (!opened.audio) {
    EXPECT_FALSE(opened.reason.empty());
    GTEST_SKIP() << "no audio device: " << opened.reason;
  }
  AudioBackend& audio = *opened.audio;
  AudioClipRef shot = synthesize_clip("shot", SynthSound::Gunshot, 1);
  AudioClipRef tink = synthesize_clip("tink", SynthSound::Tink, 2);

  AudioVoice voice = audio.create_voice();
  audio.set_clip(voice, shot);
  audio.set_listener_gain(0);  // nothing needs to be heard
  audio.set_pitch(voice, 0.5f);
  audio.set_spatial_blend(voice, 1);
  audio.set_position(voice, {3, 0, 4});
  audio.play(voice);
  EXPECT_TRUE(audio.is_playing(voice));
  audio.pause(voice);
  EXPECT_FALSE(audio.is_playing(voice));
  audio.unpause(voice);
  EXPECT_TRUE(audio.is_playing(voice));
  audio.set_paused_all(true);
  EXPECT_TRUE(audio.is_playing(voice));
  audio.set_paused_all(false);

  // More one-shots than the pool holds: the oldest are taken over, nothing fails.
  for (int i = 0; i < 40; ++i) audio.play_one_shot(voice, tink, 0.5f);
  audio.play_clip_at_point(shot, {0, 0, 10}, 0.5f);
  audio.set_muted(voice, true);
  audio.update(0.016);
  audio.stop(voice);
  EXPECT_FALSE(audio.is_playing(voice));
  audio.destroy_voice(voice);
  audio.update(0.016);
  EXPECT_EQ(log.count(LogLevel::Error), 0) << (log.lines().empty() ? "" : log.lines().back().text);
}

TEST(OpenALAudio, FallsBackToTheSilentTwinWithoutErrors) {
  Log log;
  log.set_echo(false);
  std::unique_ptr<AudioBackend> audio = open_audio_or_headless(log);
  ASSERT_TRUE(audio);
  AudioVoice voice = audio->create_voice();
  audio->play_one_shot(voice, synthesize_clip("click", SynthSound::Click, 3));
  audio->update(0.016);
  EXPECT_EQ(log.count(LogLevel::Error), 0);
  EXPECT_EQ(log.count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace eng
