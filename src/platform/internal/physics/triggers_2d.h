#pragma once
// 2D trigger contacts over Box2D: a world without gravity in which nothing is simulated; it only
// tells when 2D box and circle colliders begin and end to overlap. As in 3D, a pair is reported only
// when one side is a trigger and one side has a body; two colliders without a body never pair.
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "platform/physics_types.h"

namespace eng {

struct Box2DShape {
  Vec2 size{1, 1};
  Vec2 center{0, 0};
};
struct Circle2DShape {
  float radius = 0.5f;
  Vec2 center{0, 0};
};

struct Pose2D {
  Vec2 position{0, 0};
  float angle = 0;  // degrees, counter-clockwise
  Vec2 scale{1, 1};  // applied to the shape's sizes (a circle takes the larger factor)
};

struct Collider2DDesc {
  std::variant<Box2DShape, Circle2DShape> shape = Box2DShape{};
  Pose2D pose;
  bool is_trigger = false;
  // A collider with a body (kinematic or dynamic: nothing is simulated, so both behave alike) can
  // meet colliders without one.
  bool has_body = false;
  uint64_t owner = 0;
};

class Triggers2D {
 public:
  Triggers2D();
  ~Triggers2D();
  Triggers2D(const Triggers2D&) = delete;
  Triggers2D& operator=(const Triggers2D&) = delete;

  ColliderId add(const Collider2DDesc& desc);
  // Removing or disabling a collider ends its contacts silently.
  void remove(ColliderId id);
  bool alive(ColliderId id) const;
  void set_pose(ColliderId id, const Pose2D& pose);
  void set_enabled(ColliderId id, bool enabled);

  // Finds the overlaps that began and ended since the last step; events() holds them.
  void step(float dt);
  const std::vector<Trigger2DEvent>& events() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
