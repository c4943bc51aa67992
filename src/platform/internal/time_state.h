#pragma once
// The engine's clocks. Game time advances by the capped real frame time times the scale; inside a
// physics step the readable time and frame time are the step's.
#include <cstdint>

namespace eng {

struct TimeState {
  static constexpr double kMaxFrameTime = 1.0 / 3.0;
  static constexpr double kMinFixedDelta = 0.0001;
  static constexpr int kMaxStepsPerFrame = 8;

  double real_time = 0;   // since start, unaffected by the scale
  double game_time = 0;   // sum of game frame times
  // Compensation terms of the two sums, so that many small frame times add up without drift.
  double real_carry = 0;
  double game_carry = 0;

  static void add(double& sum, double& carry, double value) {
    double y = value - carry;
    double t = sum + y;
    carry = (t - sum) - y;
    sum = t;
  }
  double fixed_time = 0;  // game time of the last physics step
  double unscaled_delta = 0;
  double game_delta = 0;
  float scale = 1;
  float fixed_delta = 0.02f;
  int64_t frame = 0;
  int64_t step = 0;  // physics steps run so far
  bool in_step = false;

  double readable_time() const { return in_step ? fixed_time : game_time; }
  double readable_delta() const { return in_step ? fixed_delta : game_delta; }
};

}  // namespace eng
