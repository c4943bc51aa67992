/*
 * Turns a time into a curve's value and a state's running time into a time within its clip. A
 * state's time is not wrapped as it grows, so clip_time applies the wrap mode whenever a pose is
 * sampled.
 */
#include <algorithm>
#include <cmath>

#include "platform/animation.h"

namespace eng {

Vec3 AnimationCurve::sample(float t) const {
  if (keys.empty()) return {0, 0, 0};
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // The returns above guarantee a key on both sides of t. Between keys at 1 and 3, t 1.5 gives f
  // 0.25.
  const auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  const float f = (t - a.time) / (b.time - a.time);
  return a.value + (b.value - a.value) * f;
}

float AnimationState::clip_time() const {
  const float len = clip_->length;
  if (!(len > 0)) return 0;
  switch (wrap_mode) {
    case WrapMode::Loop: {
      const float r = std::fmod(time, len);
      // fmod keeps the sign: with length 2, time -0.5 becomes 1.5.
      return r < 0 ? r + len : r;
    }
    case WrapMode::PingPong: {
      float r = std::fmod(time, 2 * len);
      if (r < 0) r += 2 * len;
      // The second half runs back: with length 2, time 3 gives 1.
      return r <= len ? r : 2 * len - r;
    }
    case WrapMode::Once:
    case WrapMode::ClampForever:
      break;
  }
  return std::clamp(time, 0.0f, len);
}

}  // namespace eng
