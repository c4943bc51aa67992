/*
 * Checks the pure function that turns a voice's settings and the listener's pose into a gain and a
 * pan direction, using tables of labelled cases.
 */
#include "platform/internal/audio/spatial_mix.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(SpatialMix, GainBlendsFlatVolumeWithInverseDistance) {
  struct Case {
    const char* label;
    float blend;
    Vec3 position;
    float gain;
  };
  // With volume 0.8 and minimum distance 2, the positional share is 2 / distance, the distance
  // being held within 2 to 100. At 4 that gives 0.8 x 0.5 = 0.4; half blend averages it with the
  // flat 1, giving 0.6.
  const Case cases[] = {
      {"flat ignores distance", 0, {0, 0, 40}, 0.8f},
      {"positional inside min distance", 1, {0, 0, 0.5f}, 0.8f},
      {"positional at twice min distance", 1, {0, 0, 4}, 0.4f},
      {"positional beyond max distance stops falling", 1, {0, 0, 1000}, 0.8f * 2 / 100},
      {"half blend", 0.5f, {0, 0, 4}, 0.8f * (0.5f + 0.5f * 0.5f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    VoiceSettings s;
    s.volume = 0.8f;
    s.spatial_blend = c.blend;
    s.min_distance = 2;
    s.max_distance = 100;
    s.position = c.position;
    EXPECT_NEAR(audio::spatial_mix(s, 1, vec3::zero, kIdentity).gain, c.gain, 1e-6);
  }
}

TEST(SpatialMix, PanIsTheDirectionSeenFromTheListener) {
  struct Case {
    const char* label;
    float blend;
    Vec3 source;
    Quat listener;
    Vec3 pan;
  };
  // The listener stands at height 1, level with the sources. A source exactly there has no
  // direction and must give zero, not NaN.
  const Case cases[] = {
      {"right of an unturned listener", 1, {5, 1, 0}, kIdentity, {1, 0, 0}},
      {"ahead of a listener turned to +X", 1, {5, 1, 0}, euler(0, 90, 0), {0, 0, 1}},
      {"flat voices are centred", 0, {5, 1, 0}, kIdentity, {0, 0, 0}},
      {"at the listener: centred", 1, {0, 1, 0}, kIdentity, {0, 0, 0}},
      {"half blend leans to the front", 0.5f, {5, 1, 0}, kIdentity, {0.70710678f, 0, 0.70710678f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    VoiceSettings s;
    s.spatial_blend = c.blend;
    s.position = c.source;
    Vec3 pan = audio::spatial_mix(s, 1, {0, 1, 0}, c.listener).pan;
    EXPECT_NEAR(pan.x, c.pan.x, 1e-5);
    EXPECT_NEAR(pan.y, c.pan.y, 1e-5);
    EXPECT_NEAR(pan.z, c.pan.z, 1e-5);
  }
}

}  // namespace
}  // namespace eng
