/*
 * Fills in collider and body descriptions so that tests can populate a PhysicsWorld in one call,
 * and adds helpers to step the world and count its events. What the box and sphere builders add is
 * static until add_body() is called on the returned id.
 */
#pragma once
// Small builders for physics tests.
#include <algorithm>

#include "platform/fault.h"
#include "platform/internal/physics/physics_world.h"

namespace eng::test {

// The default rotation is the identity, with w given first. The size is the full extent, so a box
// of size 1 reaches 0.5 to each side.
inline ColliderId add_box(PhysicsWorld& world, Vec3 position, Vec3 size, int layer = 0, bool trigger = false,
                          uint64_t owner = 0, Quat rotation = Quat{1, 0, 0, 0}) {
  ColliderDesc d;
  d.shape = BoxShape{size, {0, 0, 0}};
  d.pose.position = position;
  d.pose.rotation = rotation;
  d.layer = layer;
  d.is_trigger = trigger;
  d.owner = owner;
  return world.add_collider(d);
}

inline ColliderId add_sphere(PhysicsWorld& world, Vec3 position, float radius, bool trigger = false,
                             uint64_t owner = 0) {
  ColliderDesc d;
  d.shape = SphereShape{radius, {0, 0, 0}};
  d.pose.position = position;
  d.is_trigger = trigger;
  d.owner = owner;
  return world.add_collider(d);
}

// The collider must exist first, because the body is attached to its id.
inline ColliderId add_ball(PhysicsWorld& world, Vec3 position, float radius, BodyDesc body = {}) {
  const ColliderId id = add_sphere(world, position, radius);
  world.add_body(id, body);
  return id;
}

// Afterwards contact_events() holds only the last step's events; tests that need earlier ones must
// step by themselves.
inline void run(PhysicsWorld& world, int steps, float dt = 0.02f) {
  for (int i = 0; i < steps; ++i) world.step(dt);
}

inline int count(const std::vector<ContactEvent>& events, ContactKind kind) {
  return static_cast<int>(std::count_if(events.begin(), events.end(), [kind](const ContactEvent& e) { return e.kind == kind; }));
}

}  // namespace eng::test
