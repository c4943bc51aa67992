#include "platform/internal/physics_components/physics_service.h"

#include <algorithm>

#include "platform/internal/world.h"

namespace eng {

ENG_REGISTER_SERVICE(PhysicsService);

// Generation goes in the high 32 bits and index in the low 32: generation 2 and index 5 give
// 8589934597, which unpack_owner splits back into 5 and 2. The cast comes before the shift so that
// the shift is done in 64 bits.
uint64_t pack_owner(Handle h) { return uint64_t(h.generation) << 32 | h.index; }
Handle unpack_owner(uint64_t owner) { return Handle{uint32_t(owner), uint32_t(owner >> 32)}; }

namespace {

constexpr float kStandInRadius = 0.05f;

// The newest write stamp of a transform and its parents: what moved it last.
uint64_t chain_stamp(const Transform* t) {
  // Taking the maximum lets a write to a parent count as a move of the child. With stamp 5 on the
  // child and 9 on its parent the result is 9, so a collider synced at 5 is moved.
  uint64_t stamp = 0;
  for (; t; t = t->parent()) stamp = std::max(stamp, t->write_stamp());
  return stamp;
}

// A root has depth 0 and its direct child 1. write_back_bodies sorts by this number.
int depth_of(const Transform* t) {
  int depth = 0;
  for (t = t->parent(); t; t = t->parent()) ++depth;
  return depth;
}

Pose pose_of(const Transform& t) { return Pose{t.position(), t.rotation(), t.lossy_scale()}; }

// Picks the shape by the collider's dynamic type. A CharacterController has no branch here and
// would fault, so register_collider must handle it first. The function relies on fault() not
// returning, as nothing follows the last call.
ShapeDesc shape_of(const Collider& c) {
  if (auto* box = dynamic_cast<const BoxCollider*>(&c)) return BoxShape{box->size(), box->center()};
  if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) return SphereShape{sphere->radius(), sphere->center()};
  if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) {
    // Checked before the cast, since the cast to CapsuleAxis would accept any int.
    if (capsule->direction() < 0 || capsule->direction() > 2)
      fault("capsule direction " + std::to_string(capsule->direction()) + " is not 0, 1 or 2");
    return CapsuleShape{capsule->radius(), capsule->height(), static_cast<CapsuleAxis>(capsule->direction()), capsule->center()};
  }
  if (auto* mesh = dynamic_cast<const MeshCollider*>(&c)) {
    MeshShape shape{mesh->vertices(), {}};
    for (int i : mesh->indices()) {
      // Converted to unsigned, -1 would turn into 4294967295, so negative indices are stopped
      // first. Indices past the last vertex are not tested here.
      if (i < 0) fault("mesh index " + std::to_string(i) + " is negative");
      shape.indices.push_back(static_cast<uint32_t>(i));
    }
    return shape;
  }
  fault("collider type " + c.type().name + " has no shape");
}

ControllerDesc controller_desc(const CharacterController& c, int layer) {
  ControllerDesc d;
  d.radius = c.radius();
  d.height = c.height();
  d.center = c.center();
  d.step_offset = c.step_offset();
  d.slope_limit = c.slope_limit();
  d.skin_width = c.skin_width();
  d.min_move_distance = c.min_move_distance();
  d.layer = layer;
  d.owner = pack_owner(c.handle());
  return d;
}

// Freeze rotation and the two velocities are not part of the description; attach_body sets them
// after add_body. The values are given by position, so their order must follow BodyDesc.
BodyDesc body_desc(const Rigidbody& b) {
  return BodyDesc{b.mass(), b.drag(), b.angular_drag(), b.use_gravity(), b.is_kinematic(), b.continuous()};
}

bool can_carry_body(const Collider& c) {
  return c.in_world() && !dynamic_cast<const CharacterController*>(&c) && !dynamic_cast<const MeshCollider*>(&c);
}

// Projects onto the xy plane: z position and z scale are dropped, and only the rotation about z is
// kept.
Pose2D pose_2d_of(const Transform& t) {
  const Vec3 p = t.position();
  const Vec3 s = t.lossy_scale();
  return Pose2D{{p.x, p.y}, t.euler_angles_world().z, {s.x, s.y}};
}

}  // namespace

PhysicsService::PhysicsService(World& world) : world_(world) {}

// Compares the whole id and not just the index, so an id whose slot was freed or given to another
// collider yields null. The pointer is good only until entries_ next grows.
PhysicsService::Entry* PhysicsService::entry(ColliderId id) {
  return id && id.index < entries_.size() && entries_[id.index].id == id ? &entries_[id.index] : nullptr;
}

// Owner 0 means no component. The cast also gives null when the handle resolves to nothing or to a
// component that is not a Collider.
Collider* PhysicsService::collider_of(uint64_t owner) const {
  return owner ? dynamic_cast<Collider*>(world_.resolve(unpack_owner(owner))) : nullptr;
}

Collider2D* PhysicsService::collider_2d_of(uint64_t owner) const {
  return owner ? dynamic_cast<Collider2D*>(world_.resolve(unpack_owner(owner))) : nullptr;
}

// ---- 3D colliders and bodies ----

ColliderId PhysicsService::register_collider(Collider& c) {
  Transform& t = c.transform();
  const int layer = c.game_object().layer();
  ColliderId id;
  // A controller is created from its position alone, without rotation or scale; sync_entry keeps
  // to the same rule.
  if (auto* controller = dynamic_cast<CharacterController*>(&c)) {
    id = world3d_.add_controller(controller_desc(*controller, layer), t.position());
  } else {
    ColliderDesc d;
    d.shape = shape_of(c);
    d.pose = pose_of(t);
    d.layer = layer;
    d.is_trigger = c.is_trigger();
    d.owner = pack_owner(c.handle());
    id = world3d_.add_collider(d);
  }
  // The id's index is the slot, so the vector grows to fit it: index 4 with three entries resizes
  // to five. The current stamp is stored as synced because the world has just been given this
  // pose.
  if (entries_.size() <= id.index) entries_.resize(id.index + 1);
  entries_[id.index] = Entry{id, &c, nullptr, &t, chain_stamp(&t), layer};
  return id;
}

void PhysicsService::add(Collider& c) {
  // A second add of a registered collider does nothing, so it cannot leave an orphaned shape
  // behind.
  if (c.id_) return;
  c.id_ = register_collider(c);
  // Collider and body can enter in either order. A body that is already in service is placed again
  // now; one that arrives later finds this collider in its own attach_body.
  if (Rigidbody* body = c.game_object().get_component<Rigidbody>(); body && body->in_service_) attach_body(*body);
}

void PhysicsService::remove(Collider& c) {
  Entry* e = entry(c.id_);
  if (!e) return;
  Rigidbody* body = e->body;
  // The velocities must be read before world3d_.remove takes the body away with its collider. They
  // wait in the component's fields until attach_body hands them to the next carrier.
  if (body) {
    body->velocity_ = world3d_.velocity(c.id_);
    body->angular_velocity_ = world3d_.angular_velocity(c.id_);
    body->id_ = {};
  }
  world3d_.remove(c.id_);
  *e = Entry{};
  // Cleared before attach_body runs, because that skips colliders without an id and so cannot
  // choose the one just removed.
  c.id_ = {};
  if (body) attach_body(*body);
}

void PhysicsService::rebuild(Collider& c) {
  if (!c.id_) return;
  remove(c);
  add(c);
}

// Gives a body without a usable collider something to ride on: a ghost sphere at the object's
// pose. The entry has no collider, which is how detach_body recognizes it and why sync_layers
// passes over it.
ColliderId PhysicsService::add_stand_in(Rigidbody& body) {
  Transform& t = body.transform();
  ColliderDesc d;
  d.shape = SphereShape{kStandInRadius, {0, 0, 0}};
  d.pose = pose_of(t);
  d.ghost = true;
  const ColliderId id = world3d_.add_collider(d);
  if (entries_.size() <= id.index) entries_.resize(id.index + 1);
  entries_[id.index] = Entry{id, nullptr, nullptr, &t, chain_stamp(&t), 0};
  return id;
}

// Puts the body on the first collider of its object that can carry one, or on a stand-in.
void PhysicsService::attach_body(Rigidbody& body) {
  // The first match wins, so the order of the object's components decides which collider carries
  // the body.
  Collider* shape = nullptr;
  for (Collider* c : body.game_object().get_components<Collider>())
    if (c->id_ && can_carry_body(*c)) {
      shape = c;
      break;
    }
  if (Entry* current = entry(body.id_)) {
    if (shape ? current->collider == shape : current->collider == nullptr) return;
    detach_body(body);
  }
  const ColliderId id = shape ? shape->id_ : add_stand_in(body);
  world3d_.add_body(id, body_desc(body));
  if (body.freeze_rotation_) world3d_.set_freeze_rotation(id, true);
  world3d_.set_velocity(id, body.velocity_);
  world3d_.set_angular_velocity(id, body.angular_velocity_);
  body.id_ = id;
  // The entry is looked up afresh because add_stand_in may have resized entries_.
  entry(id)->body = &body;
}

void PhysicsService::detach_body(Rigidbody& body) {
  Entry* e = entry(body.id_);
  if (!e) return;
  body.velocity_ = world3d_.velocity(body.id_);
  body.angular_velocity_ = world3d_.angular_velocity(body.id_);
  if (e->collider) {
    world3d_.remove_body(body.id_);
    e->body = nullptr;
  } else {
    world3d_.remove(body.id_);
    *e = Entry{};
  }
  body.id_ = {};
}

void PhysicsService::add(Rigidbody& body) {
  // The flag tells a collider added later that it may attach this body. remove clears it, so a
  // body that has left is not picked up again.
  body.in_service_ = true;
  attach_body(body);
}

void PhysicsService::remove(Rigidbody& body) {
  detach_body(body);
  body.in_service_ = false;
}

// ---- joints ----

void PhysicsService::add(Joint& joint) {
  if (std::find(joints_.begin(), joints_.end(), &joint) == joints_.end()) joints_.push_back(&joint);
}

void PhysicsService::remove(Joint& joint) {
  const JointId id{joint.joint_index_, joint.joint_generation_};
  // The link may already have gone with one of its bodies, so it is removed only if still alive.
  // Zeroing the ids then marks the joint as not formed.
  if (id && world3d_.alive(id)) world3d_.remove_joint(id);
  joint.joint_index_ = joint.joint_generation_ = 0;
  std::erase(joints_, &joint);
}

bool Joint::is_formed() const {
  // Generation 0 means the joint was never linked. The in_world test comes before the current
  // world's service is asked.
  if (!joint_generation_ || !in_world()) return false;
  return current_world().service<PhysicsService>().world3d().alive(JointId{joint_index_, joint_generation_});
}

// Links the joints whose bodies are both in the world and that are not linked yet (a joint goes
// with either body, so one whose body left forms again when it is back).
void PhysicsService::form_joints() {
  for (Joint* joint : joints_) {
    if (joint->is_formed()) continue;
    Rigidbody* own = joint->game_object().get_component<Rigidbody>();
    Rigidbody* other = joint->connected_body.get();
    // A joint is passed over, not dropped, while a body is missing or has no entry, and is tried
    // again at the next step. A body cannot be joined to itself.
    if (!own || !other || own == other || !entry(own->id_) || !entry(other->id_)) continue;
    world_.guarded(*joint, "forming the joint", [&] {
      const Transform& ta = own->transform();
      const Transform& tb = other->transform();
      const Vec3 world_anchor = joint->transform().transform_point(joint->anchor);
      // With automatic configuration both anchors come from one world point, so the joint starts
      // without a gap.
      const Vec3 world_connected =
          joint->auto_configure_connected_anchor ? world_anchor : tb.transform_point(joint->connected_anchor);
      // Expresses the anchor relative to the body by position and rotation, leaving scale out. For
      // an unrotated body at (2,0,0), a world anchor at (3,0,0) becomes (1,0,0).
      const Vec3 anchor_a = glm::inverse(ta.rotation()) * (world_anchor - ta.position());
      const Vec3 anchor_b = glm::inverse(tb.rotation()) * (world_connected - tb.position());
      const Vec3 axis = normalized(joint->axis);
      JointId id;
      if (auto* cone = dynamic_cast<CharacterJoint*>(joint))
        id = world3d_.add_cone_twist_joint(own->id_, other->id_,
                                           ConeTwistJointDesc{anchor_a, anchor_b, axis, cone->swing_limit, cone->twist_limit});
      else if (auto* hinge = dynamic_cast<HingeJoint*>(joint))
        id = world3d_.add_hinge_joint(own->id_, other->id_,
                                      HingeJointDesc{anchor_a, anchor_b, axis, hinge->use_limits ? hinge->min_limit : -180,
                                                     hinge->use_limits ? hinge->max_limit : 180});
      // Stored last, so if the work above is cut short the joint still counts as unformed and the
      // next step tries it again.
      joint->joint_index_ = id.index;
      joint->joint_generation_ = id.generation;
    });
  }
}

// ---- poses ----

void PhysicsService::sync_entry(Entry& e, uint64_t stamp) {
  // Controllers take only the position; rotation and scale are replaced by identity, as the
  // object's turning must not tilt them.
  if (e.collider && dynamic_cast<CharacterController*>(e.collider))
    world3d_.set_pose(e.id, Pose{e.transform->position(), Quat{1, 0, 0, 0}, Vec3{1, 1, 1}});
  else
    world3d_.set_pose(e.id, pose_of(*e.transform));
  e.synced_stamp = stamp;
}

void PhysicsService::sync_transforms() {
  const uint64_t writes = Transform::last_write_stamp();
  // One comparison skips the walk when no transform was written. Otherwise every collider's chain
  // is checked, but only those with a newer stamp are moved.
  if (writes == synced_writes_) return;
  for (Entry& e : entries_) {
    if (!e.id) continue;
    const uint64_t stamp = chain_stamp(e.transform);
    if (stamp > e.synced_stamp) sync_entry(e, stamp);
  }
  for (Entry2D& e : entries_2d_) {
    if (!e.id) continue;
    const uint64_t stamp = chain_stamp(e.transform);
    if (stamp > e.synced_stamp) {
      world2d_.set_pose(e.id, pose_2d_of(*e.transform));
      e.synced_stamp = stamp;
    }
  }
  synced_writes_ = writes;
}

// Layers are read at each step: an object's layer change reaches its colliders there.
void PhysicsService::sync_layers() {
  for (Entry& e : entries_) {
    if (!e.collider) continue;
    const int layer = e.collider->game_object().layer();
    if (layer != e.layer) {
      world3d_.set_layer(e.id, layer);
      e.layer = layer;
    }
  }
}

// Dynamic bodies that moved write their pose to their transforms, parents before children so
// that a body under another body lands where the world put it.
void PhysicsService::write_back_bodies() {
  // Holds pointers into entries_, so it is refilled on every call and nothing here may add
  // colliders. Kinematic bodies are left out because their transforms drive them, and sleeping
  // ones have not moved.
  moved_scratch_.clear();
  for (Entry& e : entries_)
    if (e.body && !e.body->is_kinematic() && !world3d_.is_sleeping(e.id)) moved_scratch_.push_back({depth_of(e.transform), &e});
  std::stable_sort(moved_scratch_.begin(), moved_scratch_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [depth, e] : moved_scratch_) {
    const Pose p = world3d_.pose(e->id);
    e->transform->set_position_and_rotation(p.position, p.rotation);
  }
  // Taken after the writes, so a body's stamp includes those to its parents. A kinematic body or
  // plain collider under a moved body keeps its old stamp, and the next sync moves it along.
  for (auto& [depth, e] : moved_scratch_) e->synced_stamp = chain_stamp(e->transform);
}

CollisionFlags PhysicsService::move(CharacterController& controller, Vec3 motion) {
  // Makes the move start from the transform as scripts last left it, with the obstacles up to date
  // too.
  sync_transforms();
  Entry* e = entry(controller.id_);
  if (!e) return CollisionFlags::None;
  const ColliderId id = e->id;
  // The hit list's storage is kept between moves (a move from a hit callback takes a fresh one).
  std::vector<ControllerHit> hits = std::move(controller_hits_);
  hits.clear();
  const auto dt = static_cast<float>(world_.time().readable_delta());
  // Hits are only collected during the move. Their hooks run after the transform is updated, so
  // they see the final position and cannot change the world halfway through.
  const CollisionFlags flags = world3d_.move(id, motion, dt, [&hits](const ControllerHit& h) { hits.push_back(h); });
  Transform& t = controller.transform();
  t.set_position(world3d_.pose(id).position);
  // Stops the next sync from pushing this same position back. It must precede the hooks, since a
  // hook that adds a collider may reallocate entries_ and leave e dangling.
  e->synced_stamp = chain_stamp(&t);
  for (const ControllerHit& h : hits) {
    Collider* other = collider_of(h.owner);
    if (!other) continue;
    const ControllerColliderHit hit{&controller, other, h.point, h.normal, h.move_direction, h.move_length};
    deliver(controller.game_object(), "on_controller_collider_hit",
            [&hit](Behaviour& b) { b.on_controller_collider_hit(hit); });
  }
  controller_hits_ = std::move(hits);
  return flags;
}

// ---- 2D ----

void PhysicsService::add(Collider2D& c) {
  if (c.id_) return;
  Transform& t = c.transform();
  Collider2DDesc d;
  if (auto* box = dynamic_cast<BoxCollider2D*>(&c))
    d.shape = Box2DShape{box->size(), c.offset()};
  else if (auto* circle = dynamic_cast<CircleCollider2D*>(&c))
    d.shape = Circle2DShape{circle->radius(), c.offset()};
  d.pose = pose_2d_of(t);
  d.is_trigger = c.is_trigger();
  const Rigidbody2D* body = c.game_object().get_component<Rigidbody2D>();
  // Fixed when the collider is added, which is why body_2d_changed rebuilds the object's colliders
  // instead of updating a flag.
  d.has_body = body && body->in_world();
  d.owner = pack_owner(c.handle());
  c.id_ = world2d_.add(d);
  if (entries_2d_.size() <= c.id_.index) entries_2d_.resize(c.id_.index + 1);
  entries_2d_[c.id_.index] = Entry2D{c.id_, &c, &t, chain_stamp(&t)};
}

void PhysicsService::remove(Collider2D& c) {
  if (!c.id_) return;
  world2d_.remove(c.id_);
  entries_2d_[c.id_.index] = Entry2D{};
  c.id_ = {};
}

void PhysicsService::rebuild(Collider2D& c) {
  if (!c.id_) return;
  remove(c);
  add(c);
}

// Calling this for colliders that are not registered is harmless: rebuild returns at once for
// them.
void PhysicsService::body_2d_changed(GameObject& object) {
  for (Collider2D* c : object.get_components<Collider2D>()) rebuild(*c);
}

// ---- the step and its contacts ----

void PhysicsService::simulate_step(double step) {
  // Layers and transforms go in first so the step and the joint anchors use current poses. The
  // event lists are replaced, not extended, so deliver_contacts has to run before the next step if
  // its hooks are to see them.
  sync_layers();
  sync_transforms();
  form_joints();
  world3d_.step(static_cast<float>(step));
  world2d_.step(static_cast<float>(step));
  write_back_bodies();
  events_ = world3d_.contact_events();
  events_2d_ = world2d_.events();
}

// The template body lives in this source file, so its callers must too.
template <class Hook>
void PhysicsService::deliver(GameObject& object, const char* hook, Hook&& call) {
  const auto& components = object.components();
  // Goes by index and reads the size again each pass, because a hook may add components and
  // invalidate iterators. Components added that way are visited in the same pass.
  for (size_t i = 0; i < components.size(); ++i) {
    Component& c = *components[i];
    // The type's flag is what justifies the static_cast below.
    if (!c.type().behaviour) continue;
    auto& b = static_cast<Behaviour&>(c);
    if (b.runnable_) world_.guarded(b, hook, [&] { call(b); });
  }
}

void PhysicsService::deliver_contacts() {
  // Hooks run inside this loop, so none of them may lead to simulate_step, which would replace the
  // list being walked.
  for (const ContactEvent& ev : events_) {
    Collider* a = collider_of(ev.owner_a);
    Collider* b = collider_of(ev.owner_b);
    // If either side no longer resolves, the event is dropped for both objects.
    if (!a || !b) continue;
    switch (ev.kind) {
      case ContactKind::TriggerEnter:
        deliver(a->game_object(), "on_trigger_enter", [b](Behaviour& x) { x.on_trigger_enter(*b); });
        deliver(b->game_object(), "on_trigger_enter", [a](Behaviour& x) { x.on_trigger_enter(*a); });
        break;
      case ContactKind::TriggerStay:
        deliver(a->game_object(), "on_trigger_stay", [b](Behaviour& x) { x.on_trigger_stay(*b); });
        deliver(b->game_object(), "on_trigger_stay", [a](Behaviour& x) { x.on_trigger_stay(*a); });
        break;
      case ContactKind::TriggerExit:
        deliver(a->game_object(), "on_trigger_exit", [b](Behaviour& x) { x.on_trigger_exit(*b); });
        deliver(b->game_object(), "on_trigger_exit", [a](Behaviour& x) { x.on_trigger_exit(*a); });
        break;
      case ContactKind::CollisionEnter:
      case ContactKind::CollisionStay:
      case ContactKind::CollisionExit: {
        // Both views are built before any hook runs. The second is the mirror of the first: a
        // normal of (0,1,0) for one side is (0,-1,0) for the other, and the relative velocity is
        // negated likewise.
        const Collision seen_by_a{b, b->attached_rigidbody(), ev.point, ev.normal, ev.relative_velocity};
        const Collision seen_by_b{a, a->attached_rigidbody(), ev.point, -ev.normal, -ev.relative_velocity};
        using Fn = void (Behaviour::*)(const Collision&);
        const Fn fn = ev.kind == ContactKind::CollisionEnter  ? &Behaviour::on_collision_enter
                      : ev.kind == ContactKind::CollisionStay ? &Behaviour::on_collision_stay
                                                              : &Behaviour::on_collision_exit;
        const char* hook = ev.kind == ContactKind::CollisionEnter  ? "on_collision_enter"
                           : ev.kind == ContactKind::CollisionStay ? "on_collision_stay"
                                                                   : "on_collision_exit";
        deliver(a->game_object(), hook, [&](Behaviour& x) { (x.*fn)(seen_by_a); });
        deliver(b->game_object(), hook, [&](Behaviour& x) { (x.*fn)(seen_by_b); });
        break;
      }
    }
  }
  for (const Trigger2DEvent& ev : events_2d_) {
    Collider2D* a = collider_2d_of(ev.owner_a);
    Collider2D* b = collider_2d_of(ev.owner_b);
    if (!a || !b) continue;
    // There is no stay event in 2D here; any kind other than Enter is delivered as an exit.
    if (ev.kind == Trigger2DKind::Enter) {
      deliver(a->game_object(), "on_trigger_enter_2d", [b](Behaviour& x) { x.on_trigger_enter_2d(*b); });
      deliver(b->game_object(), "on_trigger_enter_2d", [a](Behaviour& x) { x.on_trigger_enter_2d(*a); });
    } else {
      deliver(a->game_object(), "on_trigger_exit_2d", [b](Behaviour& x) { x.on_trigger_exit_2d(*b); });
      deliver(b->game_object(), "on_trigger_exit_2d", [a](Behaviour& x) { x.on_trigger_exit_2d(*a); });
    }
  }
  // Emptied so that a second call without a step in between does not deliver the same contacts
  // again.
  events_.clear();
  events_2d_.clear();
}

}  // namespace eng
