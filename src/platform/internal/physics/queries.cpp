// Ray casts, sphere casts and sphere overlaps of PhysicsWorld.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <cmath>

#include "platform/internal/physics/world_state.h"

namespace eng {

namespace {

// Answers ray casts, sphere casts and sphere overlaps by handing Bullet a collector object and
// reading back what it gathered. Rays and sphere casts first pass through clip, which turns the
// query into a finite segment or ends the call with no result. A collector takes part twice:
// needsCollision rejects candidates by their record, then addSingleResult turns narrow phase
// results into collider ids through record_of and id_of. The collectors hold references to the
// query and the segment, so they must not outlive the call that made them.
struct Ray {
  btVector3 from, to;
  // Bullet reports hits as a fraction of the segment; times this length they become distances, so
  // fraction 0.25 of a 40 unit segment is 10.
  float length = 0;
};

// The ray as Bullet wants it, clipped to the extent of the world; nothing for a zero direction.
std::optional<Ray> clip(const PhysicsWorld::Impl& impl, const RayQuery& q) {
  const Vec3 dir = normalized(q.direction);
  // The negated comparison also turns away a NaN distance. One NaN or infinite coordinate makes
  // the sum non-finite, so a single test covers all three.
  if (dir == Vec3(0, 0, 0) || !(q.max_distance > 0) || !std::isfinite(q.origin.x + q.origin.y + q.origin.z))
    return std::nullopt;
  const btVector3 from = to_bt(q.origin);
  // An infinite max_distance is cut to the extent, since an infinite end point would leave Bullet
  // no usable segment.
  const float length = std::min(q.max_distance, impl.ray_extent(from));
  return Ray{from, from + to_bt(dir) * length, length};
}

// The layer is used as a shift count, so it has to stay within 0..31. With mask 8, layer 3 gives 1
// and passes, while layer 2 gives 2 & 1 = 0 and fails.
bool accepts(const ColliderRecord& c, const RayQuery& q) {
  return !c.ghost && (q.layer_mask >> c.layer & 1u) && (q.hit_triggers || !c.is_trigger);
}

// Collects, per collider, its nearest hit along the ray; colliders that hold the ray's origin are
// left out. With `nearest_only` it keeps one hit and lets Bullet cull what lies beyond it.
class RayCollector : public btCollisionWorld::RayResultCallback {
 public:
  RayCollector(const PhysicsWorld::Impl& impl, const RayQuery& q, const Ray& ray, bool nearest_only)
      : impl_(impl), query_(q), ray_(ray), nearest_only_(nearest_only) {
    // Back face filtering makes mesh triangles one-sided; the other flag picks the GJK cast for
    // convex shapes over Bullet's approximate subsimplex cast.
    m_flags = btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  // Replaces Bullet's own group and mask test. It runs before the shape test, so a rejected
  // collider can neither be hit nor shorten the ray for those behind it.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const ColliderRecord* c = impl_.record_of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return c && accepts(*c, query_);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override {
    const ColliderRecord* c = impl_.record_of(r.m_collisionObject);
    // Returning the fraction unchanged drops this hit but leaves the ray at its present length, so
    // colliders further along are still found.
    if (!c || contains(c->shape, c->pose.scale, r.m_collisionObject->getWorldTransform(), ray_.from))
      return m_closestHitFraction;
    const btVector3 normal = normal_in_world ? r.m_hitNormalLocal
                                             : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    ColliderRayHit hit;
    // The records lie in one contiguous vector, so the pointer difference is the slot index.
    hit.collider = impl_.id_of(static_cast<uint32_t>(c - impl_.colliders.data()));
    hit.point = to_vec(ray_.from.lerp(ray_.to, r.m_hitFraction));
    hit.normal = normalized(to_vec(normal));
    hit.distance = float(r.m_hitFraction) * ray_.length;
    hit.owner = c->owner;
    // Bullet passes on only hits below m_closestHitFraction, so in this mode a new hit is nearer
    // than the kept one and may replace it unchecked.
    if (nearest_only_) {
      hits.assign(1, hit);
      m_closestHitFraction = r.m_hitFraction;
      m_collisionObject = r.m_collisionObject;
      return r.m_hitFraction;
    }
    // The fraction is not lowered in this mode, so one mesh can report several triangles. Hits at
    // 7 and then 4 on the same collider leave the one at 4.
    for (ColliderRayHit& kept : hits)
      if (kept.collider == hit.collider) {
        if (hit.distance < kept.distance) kept = hit;
        return m_closestHitFraction;
      }
    hits.push_back(hit);
    m_collisionObject = r.m_collisionObject;
    return m_closestHitFraction;
  }

  std::vector<ColliderRayHit> hits;

 private:
  const PhysicsWorld::Impl& impl_;
  const RayQuery& query_;
  const Ray& ray_;
  bool nearest_only_;
};

// Keeps the nearest hit of a swept sphere: an accepted hit lowers m_closestHitFraction, and Bullet
// then passes on only nearer ones.
class SweepCollector : public btCollisionWorld::ConvexResultCallback {
 public:
  SweepCollector(const PhysicsWorld::Impl& impl, const RayQuery& q, const Ray& ray)
      : impl_(impl), query_(q), ray_(ray) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const ColliderRecord* c = impl_.record_of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return c && accepts(*c, query_);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normal_in_world) override {
    const ColliderRecord* c = impl_.record_of(r.m_hitCollisionObject);
    // The normal has to be in world space before it is compared with the direction of travel. A
    // hit whose normal does not oppose the motion is dropped, so a sphere can leave a surface
    // without hitting it.
    const btVector3 normal = normal_in_world ? r.m_hitNormalLocal
                                             : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // A sphere that starts touching a collider does not report it.
    if (!c || r.m_hitFraction <= 0 || normal.dot(ray_.to - ray_.from) >= 0) return m_closestHitFraction;
    ColliderRayHit h;
    h.collider = impl_.id_of(static_cast<uint32_t>(c - impl_.colliders.data()));
    // Despite the field's name, Bullet gives this point in world space for a convex sweep, so it
    // needs no transform.
    h.point = to_vec(r.m_hitPointLocal);
    h.normal = normalized(to_vec(normal));
    // This is how far the sphere's centre travels, not how far away the contact point is: radius 1
    // swept straight at a wall 10 away gives 9.
    h.distance = float(r.m_hitFraction) * ray_.length;
    h.owner = c->owner;
    hit = h;
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }

  std::optional<ColliderRayHit> hit;

 private:
  const PhysicsWorld::Impl& impl_;
  const RayQuery& query_;
  const Ray& ray_;
};

class OverlapCollector : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCollector(const PhysicsWorld::Impl& impl, uint32_t mask, bool triggers)
      : impl_(impl), mask_(mask), triggers_(triggers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const ColliderRecord* c = impl_.record_of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return c && !c->ghost && (mask_ >> c->layer & 1u) && (triggers_ || !c->is_trigger);
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    // Bullet also reports points of shapes that are close but still apart; a positive distance is
    // such a gap.
    if (point.getDistance() > 0) return 0;
    // The probe can be on either side of the pair, so both are looked up and a side without a
    // record is skipped.
    for (const btCollisionObjectWrapper* w : {w0, w1}) {
      const ColliderRecord* c = impl_.record_of(w->getCollisionObject());
      if (!c) continue;
      const ColliderId id = impl_.id_of(static_cast<uint32_t>(c - impl_.colliders.data()));
      // One pair can yield several contact points, but its collider is listed once.
      if (std::find(found.begin(), found.end(), id) == found.end()) found.push_back(id);
    }
    return 0;
  }

  std::vector<ColliderId> found;

 private:
  const PhysicsWorld::Impl& impl_;
  uint32_t mask_;
  bool triggers_;
};

}  // namespace

std::optional<ColliderRayHit> PhysicsWorld::raycast(const RayQuery& q) const {
  const std::optional<Ray> ray = clip(*impl_, q);
  if (!ray) return std::nullopt;
  RayCollector collector(*impl_, q, *ray, true);
  impl_->world.rayTest(ray->from, ray->to, collector);
  if (collector.hits.empty()) return std::nullopt;
  return collector.hits.front();
}

std::vector<ColliderRayHit> PhysicsWorld::raycast_all(const RayQuery& q) const {
  const std::optional<Ray> ray = clip(*impl_, q);
  if (!ray) return {};
  RayCollector collector(*impl_, q, *ray, false);
  impl_->world.rayTest(ray->from, ray->to, collector);
  // A member of a local is not moved implicitly on return; without the move the vector would be
  // copied.
  return std::move(collector.hits);
}

std::optional<ColliderRayHit> PhysicsWorld::sphere_cast(const RayQuery& q, float radius) const {
  const std::optional<Ray> ray = clip(*impl_, q);
  if (!ray || !(radius > 0)) return std::nullopt;
  btSphereShape sphere(radius);
  SweepCollector collector(*impl_, q, *ray);
  impl_->world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), ray->from),
                               btTransform(btQuaternion::getIdentity(), ray->to), collector);
  return collector.hit;
}

std::vector<ColliderId> PhysicsWorld::overlap_sphere(Vec3 center, float radius, uint32_t layer_mask,
                                                     bool hit_triggers) const {
  if (!(radius > 0)) return {};
  btSphereShape sphere(radius);
  // The probe is never added to the world, so it and its shape can live on the stack for the
  // length of the test.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), to_bt(center)));
  probe.setUserIndex(-1);
  OverlapCollector collector(*impl_, layer_mask, hit_triggers);
  impl_->world.contactTest(&probe, collector);
  return std::move(collector.found);
}

}  // namespace eng
