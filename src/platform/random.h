#pragma once
// The engine's seedable random generator. Its own mapping from the generator's bits to ranges keeps
// sequences the same on every standard library.
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "platform/math.h"

namespace eng {

class Random {
 public:
  explicit Random(uint32_t seed = 0) : gen_(seed) {}
  void seed(uint32_t seed) { gen_.seed(seed); }
  // An integer in [lo, hi); lo when the range is empty.
  int range(int lo, int hi);
  // Test seam: the next integer draws return these values in order, as given, before the
  // generator is asked again; the generator's sequence is not advanced by them.
  void script_int_draws(const std::vector<int>& values) { scripted_.insert(scripted_.end(), values.begin(), values.end()); }
  // A float in [lo, hi].
  float range(float lo, float hi);
  float value();  // [0, 1]
  Vec3 inside_unit_sphere();
  Vec2 inside_unit_circle();
  Vec3 on_unit_sphere();
  Quat rotation();  // uniformly distributed

 private:
  std::mt19937 gen_;
  std::deque<int> scripted_;
};

// The current engine's generator.
struct Rand {
  static int range(int lo, int hi);
  static float range(float lo, float hi);
  static float value();
  static Vec3 inside_unit_sphere();
  static Vec2 inside_unit_circle();
  static Quat rotation();
};

}  // namespace eng
