// Cone-twist and hinge joints between two rigid bodies, enough to link a ragdoll's limbs.
#include <functional>
#include <string>

#include "platform/fault.h"
#include "platform/internal/physics/world_state.h"

namespace eng {

namespace {

constexpr float kRadians = 3.14159265358979f / 180;

// A joint frame in a body's object space: origin at the anchor, x axis along `axis` (both given in
// the pose's frame, relative to the pose position).
btTransform frame_in_object(const ColliderRecord& c, Vec3 anchor, Vec3 axis) {
  const Vec3 dir = normalized(axis);
  const btQuaternion turn = dir == Vec3(0, 0, 0) ? btQuaternion::getIdentity()
                                                  : shortestArcQuat(btVector3(1, 0, 0), to_bt(dir));
  return btTransform(turn, to_bt(anchor * c.pose.scale - c.built.offset));
}

JointId add_joint(PhysicsWorld::Impl& impl, ColliderId a, ColliderId b,
                  const std::function<std::unique_ptr<btTypedConstraint>(btRigidBody&, btRigidBody&)>& make) {
  ColliderRecord& ca = impl.body_of(a);
  ColliderRecord& cb = impl.body_of(b);
  if (a == b) fault("physics: a joint needs two different bodies");
  uint32_t slot;
  if (!impl.free_joints.empty()) {
    slot = impl.free_joints.back();
    impl.free_joints.pop_back();
  } else {
    slot = static_cast<uint32_t>(impl.joints.size());
    impl.joints.emplace_back();
  }
  JointRecord& j = impl.joints[slot];
  j.generation += 1;
  j.alive = true;
  j.a = a.index;
  j.b = b.index;
  j.constraint = make(*ca.rigid(), *cb.rigid());
  impl.world.addConstraint(j.constraint.get(), true);  // linked limbs do not collide with each other
  ca.joints.push_back(slot);
  cb.joints.push_back(slot);
  return {slot, j.generation};
}

// Frame of body b that coincides with a's frame in the world at creation, placed at b's anchor.
btTransform matching_frame(const btRigidBody& ra, const btTransform& frame_a, const btRigidBody& rb, Vec3 anchor_b,
                           const ColliderRecord& cb) {
  const btTransform world_a = ra.getWorldTransform() * frame_a;
  btTransform frame_b = rb.getWorldTransform().inverse() * world_a;
  frame_b.setOrigin(to_bt(anchor_b * cb.pose.scale - cb.built.offset));
  return frame_b;
}

}  // namespace

JointId PhysicsWorld::add_cone_twist_joint(ColliderId a, ColliderId b, const ConeTwistJointDesc& d) {
  const ColliderRecord& ca = impl_->body_of(a);
  const ColliderRecord& cb = impl_->body_of(b);
  return add_joint(*impl_, a, b, [&](btRigidBody& ra, btRigidBody& rb) -> std::unique_ptr<btTypedConstraint> {
    const btTransform frame_a = frame_in_object(ca, d.anchor_a, d.axis);
    const btTransform frame_b = matching_frame(ra, frame_a, rb, d.anchor_b, cb);
    auto joint = std::make_unique<btConeTwistConstraint>(ra, rb, frame_a, frame_b);
    joint->setLimit(d.swing_limit * kRadians, d.swing_limit * kRadians, d.twist_limit * kRadians);
    return joint;
  });
}

JointId PhysicsWorld::add_hinge_joint(ColliderId a, ColliderId b, const HingeJointDesc& d) {
  const ColliderRecord& ca = impl_->body_of(a);
  const ColliderRecord& cb = impl_->body_of(b);
  return add_joint(*impl_, a, b, [&](btRigidBody& ra, btRigidBody& rb) -> std::unique_ptr<btTypedConstraint> {
    // Bullet's hinge turns about the frame's z axis.
    btTransform frame_a = frame_in_object(ca, d.anchor_a, d.axis);
    frame_a.setBasis(frame_a.getBasis() * btMatrix3x3(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI)));
    const btTransform frame_b = matching_frame(ra, frame_a, rb, d.anchor_b, cb);
    auto joint = std::make_unique<btHingeConstraint>(ra, rb, frame_a, frame_b);
    joint->setLimit(d.lower_limit * kRadians, d.upper_limit * kRadians);
    return joint;
  });
}

void PhysicsWorld::remove_joint(JointId id) {
  if (!alive(id)) fault("physics: joint id " + std::to_string(id.index) + " is none or destroyed");
  impl_->remove_joint(id.index);
}

bool PhysicsWorld::alive(JointId id) const {
  return id && id.index < impl_->joints.size() && impl_->joints[id.index].alive &&
         impl_->joints[id.index].generation == id.generation;
}

}  // namespace eng
