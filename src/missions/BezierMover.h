#pragma once
// Moves its object at a constant speed along the closed cubic Bezier spline through the waypoints
// of a route (AIWayPoints on `waypointscontainer`) and turns it to face along the curve. Other
// behaviours steer it only by `speed` and by enabling or disabling it.
#include <array>
#include <vector>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/transform.h"
#include "snake_copies/SnakeCarrier.h"

class AIWayPoints;

class BezierMover : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  eng::Ref<eng::GameObject> waypointscontainer;
  float tangentLengths = 1;  // from a waypoint to the inner control points beside it
  float speed = 1;           // world units per second of game time
  // The curve parameter: its whole part picks the segment (modulo the waypoints), its fraction the
  // place inside it. It only grows.
  float time = 0;

  void update() override;
  void Move(bool progress);
  eng::Vec3 Plot(float t) const;
  static eng::Vec3 CubicBezier(eng::Vec3 p0, eng::Vec3 p1, eng::Vec3 p2, eng::Vec3 p3, float t);

  // The values of `time` a scene may give: from 0 to 2^31, where the parameter's steps still move.
  static bool valid_time(const float& t);

 private:
  // The waypoints around whole step k0, from k0 - 1 to k0 + 4, and the tangents at those with both
  // neighbours inside: every evaluation of one step lies within two steps of its start. They are
  // read from their transforms for each step, so a moved waypoint reshapes the route at once.
  struct Window {
    double k0 = 0;
    std::array<eng::Vec3, 6> points{};
    std::array<eng::Vec3, 6> tangents{};
  };
  static Window window_at(const std::vector<eng::Ref<eng::Transform>>& waypoints, double k0);
  eng::Vec3 plot_in(const Window& w, float t) const;
  bool warned_empty_ = false;
};
