/*
 * Vector, angle and quaternion helpers that take and return angles in degrees, with radians used
 * just around the trigonometric calls. Near-zero vectors normalise to zero instead of dividing,
 * and look_rotation relies on that to detect a missing direction. The lerp and slerp functions
 * pass t through clamp01, so they stay between their two ends.
 */
#include "platform/math.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

float wrap360(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 360.0f) r -= 360.0f;  // fmod of a value just below 0 can round up to 360
  return r;
}
}  // namespace

float magnitude(Vec3 v) { return std::sqrt(glm::dot(v, v)); }

Vec3 normalized(Vec3 v) {
  float m = magnitude(v);
  return m > 1e-5f ? v / m : Vec3{0, 0, 0};
}

Quat angle_axis(float degrees, Vec3 axis) { return glm::angleAxis(degrees * kDegToRad, normalized(axis)); }

Quat euler(Vec3 d) {
  // Applied Z first, then X, then Y: q = qY * qX * qZ.
  return angle_axis(d.y, vec3::up) * angle_axis(d.x, vec3::right) * angle_axis(d.z, vec3::forward);
}

Vec3 euler_angles(Quat q) {
  q = glm::normalize(q);
  // Rotation matrix of qY * qX * qZ: m[2][1] (row 1, column 2 in column-major glm) = -sin(x).
  glm::mat3 m = glm::mat3_cast(q);
  float sx = -m[2][1];
  // Rounding can push the sine slightly past 1, where asin would return NaN.
  sx = std::clamp(sx, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold the whole yaw into y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  // asin gives x in -90..90, so a pitch of -30 comes back as 330.
  return {wrap360(x * kRadToDeg), wrap360(y * kRadToDeg), wrap360(z * kRadToDeg)};
}

Quat look_rotation(Vec3 forward, Vec3 up) {
  Vec3 f = normalized(forward);
  if (f == Vec3{0, 0, 0}) return kIdentity;
  Vec3 r = glm::cross(up, f);
  if (glm::dot(r, r) < 1e-12f) {
    // Forward parallel to up: pick any perpendicular right.
    r = glm::cross(std::abs(f.y) < 0.9f ? vec3::up : vec3::forward, f);
  }
  r = glm::normalize(r);
  Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: right, up, forward
  return glm::normalize(glm::quat_cast(m));
}

float angle_between(Quat a, Quat b) {
  // q and -q are the same rotation, hence the absolute value; the cap at 1 keeps acos in its
  // domain.
  float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  // Gaps under about 0.16 degrees count as 0, which makes rotate_towards land exactly on its
  // target.
  return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * kRadToDeg;
}

bool same_rotation(Quat a, Quat b) { return glm::dot(a, b) > 1.0f - 1e-6f; }

Quat slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, clamp01(t))); }

Quat rotate_towards(Quat from, Quat to, float max_degrees) {
  float angle = angle_between(from, to);
  if (angle <= max_degrees) return to;
  // A gap of 90 degrees with a limit of 30 gives t = 1/3. The angle is above the limit here.
  return glm::normalize(glm::slerp(from, to, max_degrees / angle));
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * clamp01(t); }

// Shortest signed turn, in [-180, 180): from 350 to 10 the difference -340 becomes 20, and an
// exact half turn gives -180.
float delta_angle(float current, float target) {
  float d = std::fmod(target - current, 360.0f);
  if (d < 0) d += 360.0f;
  if (d >= 180.0f) d -= 360.0f;
  return d;
}

float move_towards(float current, float target, float max_delta) {
  if (std::abs(target - current) <= max_delta) return target;
  return current + (target > current ? max_delta : -max_delta);
}

Vec3 move_towards(Vec3 current, Vec3 target, float max_delta) {
  Vec3 d = target - current;
  float m = magnitude(d);
  // The zero test keeps the division below valid even when max_delta is negative.
  if (m <= max_delta || m == 0.0f) return target;
  return current + d / m * max_delta;
}

}  // namespace eng
