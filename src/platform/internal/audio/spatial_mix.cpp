/*
 * Turns the offset from listener to voice into the listener's own frame, then takes attenuation
 * from its length and pan from its direction.
 */
#include "platform/internal/audio/spatial_mix.h"

#include <algorithm>

namespace eng::audio {

float distance_attenuation(float distance, float min_distance, float max_distance) {
  // With a range of 2 to 10, a distance of 4 gives 2 / 4 = 0.5, and 40 is held at 10, giving 0.2.
  float d = std::clamp(distance, min_distance, max_distance);
  // Avoids 0 / 0 when min_distance and the distance are both 0.
  if (d <= 0) return 1;
  return std::min(1.0f, min_distance / d);
}

AudioMix spatial_mix(const VoiceSettings& settings, float volume_scale, Vec3 listener_position,
                     Quat listener_rotation) {
  AudioMix mix;
  float blend = settings.spatial_blend;
  Vec3 relative = glm::inverse(listener_rotation) * (settings.position - listener_position);
  float distance = glm::length(relative);
  float attenuation = distance_attenuation(distance, settings.min_distance, settings.max_distance);
  mix.gain =
      settings.muted ? 0.0f : settings.volume * volume_scale * (1 - blend + blend * attenuation);
  Vec3 direction = normalized(relative);
  if (blend > 0 && direction != vec3::zero)
    mix.pan = normalized(lerp(vec3::forward, direction, blend));
  return mix;
}

}  // namespace eng::audio
