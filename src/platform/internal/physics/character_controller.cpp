// The character controller: an upright capsule moved by collide-and-slide over Bullet's convex
// sweeps. A move runs three phases: up by the step offset, the horizontal part of the motion, then
// down by the vertical part plus whatever the up phase climbed. A step that lands on ground steeper
// than the slope limit is undone and the move is redone without stepping.
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <cmath>

#include "platform/fault.h"
#include "platform/internal/physics/world_state.h"

namespace eng {

namespace {

constexpr int kSlideIterations = 4;
constexpr float kDegrees = 3.14159265358979f / 180;

struct SweepHit {
  float distance = 0;  // along the motion to the stop point; may be slightly negative
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  const ColliderRecord* other = nullptr;
};

// Nearest blocking contact: not the controller itself, no trigger, and facing the motion.
class BlockingSweep : public btCollisionWorld::ConvexResultCallback {
 public:
  BlockingSweep(const PhysicsWorld::Impl& impl, const btCollisionObject* self, const btVector3& dir)
      : impl_(impl), self_(self), dir_(dir) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const ColliderRecord* c = impl_.record_of(object);
    return object != self_ && c && !c->is_trigger && !c->ghost;
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normal_in_world) override {
    const btVector3 normal = normal_in_world ? r.m_hitNormalLocal
                                             : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (normal.dot(dir_) > -1e-4f) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    hit.point = to_vec(r.m_hitPointLocal);
    hit.normal = normalized(to_vec(normal));
    hit.other = impl_.record_of(r.m_hitCollisionObject);
    return r.m_hitFraction;
  }

  SweepHit hit;

 private:
  const PhysicsWorld::Impl& impl_;
  const btCollisionObject* self_;
  btVector3 dir_;
};

enum class Phase { Up, Side, Down };

class Mover {
 public:
  Mover(PhysicsWorld::Impl& impl, ColliderRecord& c)
      : impl_(impl), c_(c), shape_(static_cast<const btConvexShape*>(c.built.shape.get())),
        desc_(c.controller->desc), cos_limit_(std::cos(std::clamp(desc_.slope_limit, 0.0f, 90.0f) * kDegrees)),
        skin_(std::max(desc_.skin_width, 1e-4f)),
        half_height_(float(static_cast<const btCapsuleShape*>(shape_)->getHalfHeight() +
                           static_cast<const btCapsuleShape*>(shape_)->getRadius())) {}

  struct Result {
    Vec3 center{0, 0, 0};
    CollisionFlags flags = CollisionFlags::None;
    std::vector<ControllerHit> hits;
    bool step_rejected = false;
    bool landed_steep = false;  // the first contact of the down phase was not walkable ground
    std::optional<float> landing_height;  // height of the first contact of the down phase
  };

  Result run(Vec3 center, Vec3 motion, bool allow_step) {
    Result r;
    r.hits = std::move(c_.controller->hit_storage);
    r.hits.clear();
    r.center = center;
    const Vec3 side{motion.x, 0, motion.z};
    const float step = allow_step && glm::dot(side, side) > 0 ? std::max(desc_.step_offset, 0.0f) : 0.0f;
    const float up = std::max(motion.y, 0.0f) + step;
    const float before_up = r.center.y;
    slide(r, Vec3(0, up, 0), Phase::Up);
    const float climbed = std::max(r.center.y - before_up - std::max(motion.y, 0.0f), 0.0f);
    slide(r, side, Phase::Side);
    slide(r, Vec3(0, std::min(motion.y, 0.0f) - climbed, 0), Phase::Down);
    // A step must land on walkable ground no higher than the step offset above the feet.
    const float feet = center.y - half_height_;
    r.step_rejected = step > 0 && (r.landed_steep || (r.landing_height && *r.landing_height - feet > step + skin_));
    return r;
  }

 private:
  std::optional<SweepHit> sweep(Vec3 from, Vec3 delta) const {
    const float length = glm::length(delta);
    const Vec3 dir = delta / length;
    const btVector3 to = to_bt(from + dir * (length + skin_));
    BlockingSweep callback(impl_, c_.object.get(), to_bt(dir));
    impl_.world.convexSweepTest(shape_, btTransform(btQuaternion::getIdentity(), to_bt(from)),
                                btTransform(btQuaternion::getIdentity(), to), callback);
    if (!callback.hasHit()) return std::nullopt;
    SweepHit hit = callback.hit;
    hit.distance = float(callback.m_closestHitFraction) * (length + skin_) - skin_;
    return hit;
  }

  // Whether the ground under a contact is walkable. A contact on an edge has a tilted normal, so
  // the surface itself is probed with a short ray just beside the contact, into the obstacle.
  bool walkable(const SweepHit& hit) const {
    if (hit.normal.y >= cos_limit_ - 1e-4f) return true;
    if (hit.normal.y <= 0 || !hit.other) return false;
    const Vec3 inward = -normalized(Vec3(hit.normal.x, 0, hit.normal.z));
    const btVector3 from = to_bt(hit.point + Vec3(0, 0.1f, 0) + inward * 0.01f);
    const btVector3 to = from - btVector3(0, 0.2f, 0);
    btCollisionWorld::ClosestRayResultCallback probe(from, to);
    btCollisionObject* object = hit.other->object.get();
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), object,
                                    object->getCollisionShape(), object->getWorldTransform(), probe);
    return probe.hasHit() && probe.m_hitNormalWorld.normalized().y() >= cos_limit_ - 1e-4f;
  }

  static CollisionFlags side_of(Vec3 normal) {
    if (normal.y > 1e-3f) return CollisionFlags::Below;
    if (normal.y < -1e-3f) return CollisionFlags::Above;
    return CollisionFlags::Sides;
  }

  void slide(Result& r, Vec3 delta, Phase phase) {
    const Vec3 wanted = delta;
    for (int i = 0; i < kSlideIterations; ++i) {
      const float length = glm::length(delta);
      if (length < 1e-6f) return;
      const Vec3 dir = delta / length;
      const std::optional<SweepHit> hit = sweep(r.center, delta);
      if (!hit) {
        r.center += delta;
        return;
      }
      const float travel = std::clamp(hit->distance, 0.0f, length);
      r.center += dir * travel;
      r.flags = r.flags | side_of(hit->normal);
      ControllerHit report;
      report.point = hit->point;
      report.normal = hit->normal;
      report.move_direction = dir;
      report.move_length = length - travel;
      if (hit->other) {
        report.collider = impl_.id_of(static_cast<uint32_t>(hit->other - impl_.colliders.data()));
        report.owner = hit->other->owner;
      }
      r.hits.push_back(report);
      const Vec3 rest = dir * (length - travel);
      Vec3 n = hit->normal;
      switch (phase) {
        case Phase::Up: return;  // a ceiling ends the climb
        case Phase::Down:
          if (i == 0) r.landing_height = hit->point.y;
          if (walkable(*hit)) return;
          if (i == 0) r.landed_steep = true;
          break;
        case Phase::Side:
          // Steep ground and overhangs act as walls: sliding along them never gains height.
          if (n.y < cos_limit_ - 1e-4f) n = normalized(Vec3(n.x, 0, n.z));
          break;
      }
      delta = rest - n * glm::dot(rest, n);
      if (glm::dot(delta, wanted) <= 0) return;
    }
  }

  PhysicsWorld::Impl& impl_;
  ColliderRecord& c_;
  const btConvexShape* shape_;
  const ControllerDesc& desc_;
  float cos_limit_;
  float skin_;
  float half_height_;  // centre to the bottom of the capsule
};

CapsuleShape capsule_of(const ControllerDesc& d) {
  return CapsuleShape{std::max(d.radius, 1e-3f), std::max(d.height, 2 * std::max(d.radius, 1e-3f)), CapsuleAxis::Y,
                      d.center};
}

}  // namespace

ColliderId PhysicsWorld::add_controller(const ControllerDesc& desc, Vec3 position) {
  ColliderDesc collider;
  collider.shape = capsule_of(desc);
  collider.pose.position = position;
  collider.layer = desc.layer;
  collider.owner = desc.owner;
  collider.enabled = false;  // enters the world once it is a controller
  const ColliderId id = add_collider(collider);
  ColliderRecord& c = impl_->colliders[id.index];
  c.controller = ControllerState{desc, CollisionFlags::None, {0, 0, 0}, {}};
  impl_->rebuild_object(id.index);
  set_enabled(id, true);
  return id;
}

CollisionFlags PhysicsWorld::move(ColliderId id, Vec3 motion, float dt, const ControllerHitCallback& on_hit) {
  ColliderRecord& c = impl_->controller_of(id);
  ControllerState& state = *c.controller;
  if (!std::isfinite(motion.x + motion.y + motion.z)) fault("physics: controller move by a non-finite motion");
  if (!c.in_world || glm::length(motion) < state.desc.min_move_distance) {
    state.flags = CollisionFlags::None;
    state.velocity = {0, 0, 0};
    return state.flags;
  }
  const Vec3 start = c.pose.position;
  const Vec3 offset = c.built.offset;
  Mover mover(*impl_, c);
  Mover::Result result = mover.run(start + offset, motion, true);
  if (result.step_rejected) {
    state.hit_storage = std::move(result.hits);
    result = mover.run(start + offset, motion, false);
  }

  c.pose.position = result.center - offset;
  c.object->setWorldTransform(impl_->object_transform(c));
  c.object->setInterpolationWorldTransform(impl_->object_transform(c));
  impl_->world.updateSingleAabb(c.object.get());
  state.flags = result.flags;
  state.velocity = dt > 0 ? (c.pose.position - start) / dt : Vec3(0, 0, 0);
  if (on_hit)
    for (const ControllerHit& hit : result.hits) on_hit(hit);
  state.hit_storage = std::move(result.hits);
  return result.flags;
}

CollisionFlags PhysicsWorld::collision_flags(ColliderId id) const { return impl_->controller_of(id).controller->flags; }

bool PhysicsWorld::is_grounded(ColliderId id) const { return has(collision_flags(id), CollisionFlags::Below); }

Vec3 PhysicsWorld::controller_velocity(ColliderId id) const { return impl_->controller_of(id).controller->velocity; }

ControllerDesc PhysicsWorld::controller_desc(ColliderId id) const { return impl_->controller_of(id).controller->desc; }

void PhysicsWorld::set_controller_desc(ColliderId id, const ControllerDesc& desc) {
  ColliderRecord& c = impl_->controller_of(id);
  if (desc.layer < 0 || desc.layer > 31) fault("physics layer " + std::to_string(desc.layer) + " outside 0..31");
  c.controller->desc = desc;
  c.shape = capsule_of(desc);
  c.layer = desc.layer;
  c.owner = desc.owner;
  impl_->withdraw(id.index);
  c.built = build_shape(c.shape, c.pose.scale);
  impl_->rebuild_object(id.index);
}

}  // namespace eng
