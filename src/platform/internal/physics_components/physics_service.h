#pragma once
// The world service behind the physics components: one PhysicsWorld and one Triggers2D per engine.
// Components register when they enter the world and leave when they exit. Each collider's owner
// value is its component's handle, packed, so hits and events lead back to components.
//
// Transforms and colliders: every transform write takes a new stamp (Transform::write_stamp). The
// service keeps, per collider, the newest stamp of its transform chain that it has synced. Before
// each step and each query, when any transform was written since the last sync, it walks its
// colliders and moves those whose chain has a newer stamp. Dynamic bodies write their pose to their
// transform after each step and take that stamp as synced, so the write does not come back.
#include <cstdint>
#include <vector>

#include "platform/character_controller.h"
#include "platform/collider.h"
#include "platform/collider_2d.h"
#include "platform/joints.h"
#include "platform/rigidbody.h"
#include "platform/internal/physics/physics_world.h"
#include "platform/internal/physics/triggers_2d.h"
#include "platform/internal/world_service.h"

namespace eng {

class World;

uint64_t pack_owner(Handle h);
Handle unpack_owner(uint64_t owner);

class PhysicsService : public WorldService {
 public:
  explicit PhysicsService(World& world);

  PhysicsWorld& world3d() { return world3d_; }

  void simulate_step(double step) override;
  void deliver_contacts() override;

  void add(Collider& collider);
  void remove(Collider& collider);
  void rebuild(Collider& collider);  // after a change of shape or trigger flag
  void add(Rigidbody& body);
  void remove(Rigidbody& body);
  void add(Joint& joint);
  void remove(Joint& joint);
  void add(Collider2D& collider);
  void remove(Collider2D& collider);
  void rebuild(Collider2D& collider);
  void body_2d_changed(GameObject& object);

  // Moves every collider whose transform was written since the last sync.
  void sync_transforms();
  CollisionFlags move(CharacterController& controller, Vec3 motion);

  Collider* collider_of(uint64_t owner) const;
  Collider2D* collider_2d_of(uint64_t owner) const;

 private:
  struct Entry {
    ColliderId id;                 // none: a free slot
    Collider* collider = nullptr;  // none: the stand-in shape of a body without a collider
    Rigidbody* body = nullptr;
    Transform* transform = nullptr;
    uint64_t synced_stamp = 0;
    int layer = 0;
  };
  struct Entry2D {
    ColliderId id;
    Collider2D* collider = nullptr;
    Transform* transform = nullptr;
    uint64_t synced_stamp = 0;
  };

  Entry* entry(ColliderId id);
  ColliderId register_collider(Collider& collider);
  void attach_body(Rigidbody& body);
  void detach_body(Rigidbody& body);
  ColliderId add_stand_in(Rigidbody& body);
  void form_joints();
  void sync_layers();
  void write_back_bodies();
  void sync_entry(Entry& e, uint64_t stamp);
  template <class Hook>
  void deliver(GameObject& object, const char* hook, Hook&& call);

  World& world_;
  PhysicsWorld world3d_;
  Triggers2D world2d_;
  std::vector<Entry> entries_;  // by ColliderId index
  std::vector<Entry2D> entries_2d_;
  std::vector<Joint*> joints_;
  uint64_t synced_writes_ = 0;  // Transform::last_write_stamp() at the last sync
  std::vector<ContactEvent> events_;
  std::vector<Trigger2DEvent> events_2d_;
  std::vector<std::pair<int, Entry*>> moved_scratch_;
  std::vector<ControllerHit> controller_hits_;
};

}  // namespace eng
