#pragma once
// How loud a voice is and where it is panned, from its settings and the listener. Both backends
// use it, so the headless twin reports the mix the device would get.
#include "platform/audio_types.h"

namespace eng::audio {

// Inverse-distance attenuation: 1 up to min_distance, min_distance / distance beyond it, no further
// drop past max_distance.
float distance_attenuation(float distance, float min_distance, float max_distance);

// The gain is volume x volume_scale x (1 - blend + blend x attenuation), 0 when muted. The pan
// turns from straight ahead (flat) to the true direction as the blend goes from 0 to 1; a flat
// voice or one at the listener's own position is centred (zero pan).
AudioMix spatial_mix(const VoiceSettings& settings, float volume_scale, Vec3 listener_position,
                     Quat listener_rotation);

}  // namespace eng::audio
