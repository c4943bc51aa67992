#include "missions/BezierMover.h"

#include <algorithm>
#include <cmath>

#include "missions/AIWayPoints.h"
#include "platform/engine.h"
#include "platform/reflect.h"

namespace {

using eng::Vec3;

constexpr float kTolerance = 0.0001f;
constexpr float kLargestTime = 2147483648.0f;  // 2^31

// Index of whole step k on a closed list of n: k modulo n, also for negative or huge k.
size_t wrap(double k, size_t n) {
  if (!std::isfinite(k)) return 0;
  double r = std::fmod(k, static_cast<double>(n));
  if (r < 0) r += static_cast<double>(n);
  return static_cast<size_t>(r) % n;
}

float squared_distance(Vec3 a, Vec3 b) {
  const Vec3 d = a - b;
  return glm::dot(d, d);
}

constexpr eng::FieldCheck<float> kValidTime{&BezierMover::valid_time, "a number from 0 to 2147483648"};

}  // namespace

bool BezierMover::valid_time(const float& t) { return std::isfinite(t) && t >= 0 && t <= kLargestTime; }

void BezierMover::update() { Move(false); }

void BezierMover::Move(bool) {
  const auto& waypoints = waypointscontainer->require_component<AIWayPoints>().waypoints;
  if (waypoints.empty()) {
    if (!warned_empty_) eng::log_warning("BezierMover", "'" + game_object().name() + "': the route has no waypoints");
    warned_empty_ = true;
    return;
  }
  const float step = speed * eng::Time::delta_time();
  const float reach = step * step;
  const Vec3 here = transform().position();
  const Window route = window_at(waypoints, std::floor(static_cast<double>(time)));
  float lo = time;
  float hi = time + 1;
  float mid = (lo + hi) / 2;
  // From 1024 on the floats are spaced wider than the tolerance: the search then ends where the
  // midpoint can no longer part from an end.
  while (hi - lo > kTolerance && mid != lo && mid != hi) {
    if (squared_distance(here, plot_in(route, mid)) > reach)
      hi = mid;
    else
      lo = mid;
    mid = (lo + hi) / 2;
  }
  time = mid;
  const Vec3 position = plot_in(route, time);
  const Vec3 ahead = plot_in(route, time + 0.001f);
  transform().set_position(position);
  // A zero look direction (one waypoint, coinciding points) keeps the rotation.
  if (eng::normalized(ahead - position) != eng::vec3::zero) transform().set_rotation(eng::look_rotation(ahead - position));
}

Vec3 BezierMover::Plot(float t) const {
  const auto& waypoints = waypointscontainer->require_component<AIWayPoints>().waypoints;
  if (waypoints.empty()) return transform().position();
  return plot_in(window_at(waypoints, std::floor(static_cast<double>(t))), t);
}

BezierMover::Window BezierMover::window_at(const std::vector<eng::Ref<eng::Transform>>& waypoints, double k0) {
  Window w;
  w.k0 = std::isfinite(k0) ? k0 : 0;
  for (size_t i = 0; i < w.points.size(); ++i)
    w.points[i] = waypoints[wrap(w.k0 + static_cast<double>(i) - 1, waypoints.size())]->position();
  // Tangent at a waypoint: the bisector of the directions to its neighbours on the loop.
  for (size_t i = 1; i + 1 < w.points.size(); ++i)
    w.tangents[i] = eng::normalized(eng::normalized(w.points[i + 1] - w.points[i]) - eng::normalized(w.points[i - 1] - w.points[i]));
  return w;
}

Vec3 BezierMover::plot_in(const Window& w, float t) const {
  const double k = std::isfinite(t) ? std::floor(static_cast<double>(t)) : w.k0;
  const float u = std::isfinite(t) ? static_cast<float>(t - k) : 0;
  // Slot of waypoint k within the window (k0 - 1 sits in slot 0).
  const auto first = static_cast<size_t>(std::clamp(k - w.k0, 0.0, 2.0)) + 1;
  const Vec3 p0 = w.points[first], p3 = w.points[first + 1];
  const Vec3 p1 = p0 + tangentLengths * w.tangents[first];
  const Vec3 p2 = p3 - tangentLengths * w.tangents[first + 1];
  return CubicBezier(p0, p1, p2, p3, u);
}

Vec3 BezierMover::CubicBezier(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  t = std::fmin(std::fmax(t, 0.f), 1.f);
  const float s = 1 - t;
  return s * s * s * p0 + 3 * s * s * t * p1 + 3 * s * t * t * p2 + t * t * t * p3;
}

ENG_REGISTER_TYPE(BezierMover, eng::Behaviour) {
  ENG_FIELD(waypointscontainer);
  ENG_FIELD(tangentLengths);
  ENG_FIELD(speed);
  ENG_FIELD_CHECKED(time, kValidTime);
  register_snake_copies(type);
}
