/*
 * Produces random integers, floats, points and rotations from a Random's generator, building the
 * shapes on its float draws. The Rand functions forward to the current world's Random, so their
 * callers share one sequence and the order of calls decides who gets which number. Integer draws
 * take queued scripted values first; float draws do not look at that queue.
 */
#include "platform/random.h"

#include <cmath>

#include "platform/internal/world.h"

namespace eng {

namespace {
// 24 random bits mapped onto [0, 1]: the same on every standard library, unlike the distributions.
float unit(std::mt19937& gen) { return static_cast<float>(gen() >> 8) / static_cast<float>((1u << 24) - 1); }
}  // namespace

int Random::range(int lo, int hi) {
  if (!scripted_.empty()) {
    // A scripted value is returned as it stands, without fitting it to lo and hi, and the
    // generator does not advance.
    const int scripted = scripted_.front();
    scripted_.pop_front();
    return scripted;
  }
  // The upper bound is exclusive: range(3, 7) has span 4 and gives 3 to 6. Returning early here
  // also keeps the modulo below from dividing by zero.
  if (hi <= lo) return lo;
  // Widening first keeps hi - lo from overflowing int when the bounds lie far apart.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
  return static_cast<int>(lo + static_cast<int64_t>(gen_() % span));
}

float Random::range(float lo, float hi) { return lo + (hi - lo) * unit(gen_); }

float Random::value() { return unit(gen_); }

Vec3 Random::inside_unit_sphere() {
  for (;;) {
    Vec3 v{range(-1.f, 1.f), range(-1.f, 1.f), range(-1.f, 1.f)};
    // Points of the cube outside the sphere are thrown away, which keeps the rest evenly spread;
    // the number of draws therefore varies.
    if (glm::dot(v, v) <= 1) return v;
  }
}

Vec2 Random::inside_unit_circle() {
  for (;;) {
    Vec2 v{range(-1.f, 1.f), range(-1.f, 1.f)};
    if (glm::dot(v, v) <= 1) return v;
  }
}

Vec3 Random::on_unit_sphere() {
  for (;;) {
    Vec3 v = inside_unit_sphere();
    float len = std::sqrt(glm::dot(v, v));
    // A vector this short has no dependable direction to scale up, so another is drawn.
    if (len > 1e-3f) return v / len;
  }
}

Quat Random::rotation() {
  // Shoemake's method: three uniform numbers give a uniformly distributed unit quaternion.
  float u1 = value(), u2 = value(), u3 = value();
  constexpr float kTwoPi = 6.28318530718f;
  float a = std::sqrt(1 - u1), b = std::sqrt(u1);
  return glm::normalize(Quat(b * std::cos(kTwoPi * u3), a * std::sin(kTwoPi * u2), a * std::cos(kTwoPi * u2),
                             b * std::sin(kTwoPi * u3)));
}

int Rand::range(int lo, int hi) { return current_world().random().range(lo, hi); }
float Rand::range(float lo, float hi) { return current_world().random().range(lo, hi); }
float Rand::value() { return current_world().random().value(); }
Vec3 Rand::inside_unit_sphere() { return current_world().random().inside_unit_sphere(); }
Vec2 Rand::inside_unit_circle() { return current_world().random().inside_unit_circle(); }
Quat Rand::rotation() { return current_world().random().rotation(); }

}  // namespace eng
