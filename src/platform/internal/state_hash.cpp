// The engine's state hash: what two runs of one input must agree on, frame by frame.
#include "platform/state_hash.h"

#include <fmt/format.h>

#include "platform/engine.h"
#include "platform/internal/physics_components/physics_service.h"
#include "platform/internal/world.h"

namespace eng {

namespace {

// The order and type of these calls are part of the hash: moving, adding or dropping one changes
// every result.
void add_time(StateHasher& h, const TimeState& t) {
  h.add(t.game_time);
  h.add(t.real_time);
  h.add(t.fixed_time);
  h.add(t.scale);
  h.add(t.fixed_delta);
  h.add(t.frame);
  h.add(t.step);
}

// Hashes one reflected value by its kind; `address` must point to an object of exactly that kind,
// since the casts check nothing. Lists recurse into their elements.
void add_value(StateHasher& h, const World& world, const void* address, FieldKind kind, const FieldShape& shape) {
  switch (kind) {
    case FieldKind::Bool: return h.add(*static_cast<const bool*>(address));
    case FieldKind::Int: return h.add(*static_cast<const int*>(address));
    case FieldKind::Float: return h.add(*static_cast<const float*>(address));
    case FieldKind::Double: return h.add(*static_cast<const double*>(address));
    case FieldKind::String: return h.add(std::string_view(*static_cast<const std::string*>(address)));
    case FieldKind::Vec2: return h.add(*static_cast<const Vec2*>(address));
    case FieldKind::Vec3: return h.add(*static_cast<const Vec3*>(address));
    case FieldKind::Vec4: return h.add(*static_cast<const Vec4*>(address));
    case FieldKind::Quat: return h.add(*static_cast<const Quat*>(address));
    case FieldKind::Color: return h.add(*static_cast<const Color*>(address));
    case FieldKind::Ref: {
      // A stale handle reads as none, like one never set.
      Handle target = shape.ref_handle(address);
      if (!world.resolve(target)) target = {};
      // The generation goes in beside the index, so a slot reused for another object hashes
      // differently.
      h.add(target.index);
      return h.add(target.generation);
    }
    // The name stands for the resource, because a pointer would differ between two runs.
    case FieldKind::Resource: return h.add(std::string_view(shape.resource_name(address)));
    case FieldKind::List: {
      // The list accessors take a mutable pointer; the list is only read here.
      void* list = const_cast<void*>(address);
      const size_t n = shape.list_size(list);
      // The length comes before the elements so that neighbouring lists stay distinct: [1],[2,3]
      // feeds 1,1,2,2,3 while [1,2],[3] feeds 2,1,2,1,3.
      h.add(static_cast<uint64_t>(n));
      for (size_t i = 0; i < n; ++i) add_value(h, world, shape.list_element(list, i), shape.element, shape);
      return;
    }
  }
}

void add_statics(StateHasher& h, const World& world) {
  const std::vector<const StaticFieldInfo*> statics = TypeRegistry::global().statics();
  h.add(static_cast<uint64_t>(statics.size()));
  // The hash depends on the order of statics(), so two runs agree only if they list the fields
  // alike.
  for (const StaticFieldInfo* s : statics) {
    h.add(std::string_view(s->name));
    add_value(h, world, s->address, s->shape.kind, s->shape);
  }
}

void add_bodies(StateHasher& h, const PhysicsWorld& physics) {
  uint64_t count = 0;
  physics.for_each_body([&h, &count](const BodyMotion& b) {
    h.add(b.pose.position);
    h.add(b.pose.rotation);
    h.add(b.velocity);
    h.add(b.angular_velocity);
    ++count;
  });
  // The count is known only after the walk, hence last; the visiting order of the bodies matters
  // too.
  h.add(count);
}

// Walks each root's subtree in order and takes the object's own active flag and local pose, not
// values derived from its parents. Component fields do not enter the hash here.
void add_objects(StateHasher& h, const World& world) {
  uint64_t count = 0;
  for (GameObject* root : world.root_objects())
    for (const GameObject* o : World::subtree(*root)) {
      const Transform& t = o->transform();
      h.add(std::string_view(o->name()));
      h.add(o->active_self());
      h.add(o->layer());
      h.add(t.local_position());
      h.add(t.local_rotation());
      h.add(t.local_scale());
      ++count;
    }
  h.add(count);
}

}  // namespace

// Pads to 16 hex digits so that texts have equal length: 255 gives 00000000000000ff.
std::string hash_text(uint64_t hash) { return fmt::format("{:016x}", hash); }

uint64_t Engine::state_hash() const {
  StateHasher h;
  add_time(h, world_->time());
  add_statics(h, *world_);
  add_bodies(h, world_->service<PhysicsService>().world3d());
  add_objects(h, *world_);
  return h.value();
}

}  // namespace eng
