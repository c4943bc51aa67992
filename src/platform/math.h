#pragma once
// Vectors, rotations and the engine's conventions: left-handed (+X right, +Y up, +Z forward), angles
// in degrees at the API, Euler angles applied Z, then X, then Y and read back in [0, 360).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

namespace vec3 {
inline constexpr Vec3 zero{0, 0, 0};
inline constexpr Vec3 one{1, 1, 1};
inline constexpr Vec3 forward{0, 0, 1};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 right{1, 0, 0};
}  // namespace vec3

inline const Quat kIdentity{1, 0, 0, 0};

// A vector of length 1e-5 or less normalises to zero.
Vec3 normalized(Vec3 v);
float magnitude(Vec3 v);

// Rotation from Euler angles in degrees (applied Z, then X, then Y).
Quat euler(Vec3 degrees);
inline Quat euler(float x, float y, float z) { return euler(Vec3{x, y, z}); }
// Euler angles in degrees of a rotation, each in [0, 360).
Vec3 euler_angles(Quat q);
Quat angle_axis(float degrees, Vec3 axis);
// Rotation whose forward is `forward` and whose up is as close to `up` as possible; a zero forward
// gives the identity (callers that must keep their rotation test for that first).
Quat look_rotation(Vec3 forward, Vec3 up = vec3::up);
// Rotation from a towards b by at most max_degrees.
Quat rotate_towards(Quat from, Quat to, float max_degrees);
float angle_between(Quat a, Quat b);
// The engine's rotation equality: unit quaternions whose dot product exceeds 1 - 1e-6 (rotations at
// most about 0.16 degrees apart) are the same rotation. Like the common engines, q and -q compare
// unequal although they turn alike.
bool same_rotation(Quat a, Quat b);
Quat slerp(Quat a, Quat b, float t);  // t clamped to 0..1
Vec3 lerp(Vec3 a, Vec3 b, float t);   // t clamped to 0..1
float lerp(float a, float b, float t);
float clamp01(float v);
// Smallest difference between two angles in degrees, in [-180, 180).
float delta_angle(float current, float target);
float move_towards(float current, float target, float max_delta);
Vec3 move_towards(Vec3 current, Vec3 target, float max_delta);

}  // namespace eng
