// The contact pass after a step: which pairs touch now, compared with the step before, gives the
// enter, stay and exit events of triggers and collisions.
#include "platform/internal/physics/world_state.h"

#include <algorithm>

namespace eng {

namespace {

// Bullet keeps manifold points up to a small distance apart, and its solver acts on them before the
// shapes meet: for collisions every such point counts (so enter reports the velocity of impact),
// while a trigger is entered only when the shapes overlap.
constexpr float kTriggerTouchDistance = 0.0f;

Vec3 velocity_of(const ColliderRecord& c) {
  if (c.controller) return c.controller->velocity;
  if (c.dynamic()) return c.body->velocity_before_step;
  if (const btRigidBody* rb = c.rigid()) return to_vec(rb->getLinearVelocity());  // kinematic: its move
  return {0, 0, 0};
}

ContactKind kind_of(bool trigger, int phase) {  // phase 0 enter, 1 stay, 2 exit
  if (trigger) return phase == 0 ? ContactKind::TriggerEnter : phase == 1 ? ContactKind::TriggerStay : ContactKind::TriggerExit;
  return phase == 0 ? ContactKind::CollisionEnter : phase == 1 ? ContactKind::CollisionStay : ContactKind::CollisionExit;
}

using Pairs = std::vector<std::pair<uint64_t, PairState>>;

Pairs::iterator lower_bound(Pairs& pairs, uint64_t key) {
  return std::lower_bound(pairs.begin(), pairs.end(), key, [](const auto& entry, uint64_t k) { return entry.first < k; });
}

const PairState* find_pair(Pairs& pairs, uint64_t key) {
  const auto it = lower_bound(pairs, key);
  return it != pairs.end() && it->first == key ? &it->second : nullptr;
}

}  // namespace

void PhysicsWorld::Impl::contact_pass() {
  Pairs& now = touching_now;
  now.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    const ColliderRecord* a = record_of(manifold->getBody0());
    const ColliderRecord* b = record_of(manifold->getBody1());
    if (!a || !b) continue;
    const bool trigger = a->is_trigger || b->is_trigger;
    const float touch = trigger ? kTriggerTouchDistance : float(manifold->getContactBreakingThreshold());
    int deepest = -1;
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const float distance = float(manifold->getContactPoint(p).getDistance());
      if (distance <= touch &&
          (deepest < 0 || distance < manifold->getContactPoint(deepest).getDistance()))
        deepest = p;
    }
    if (deepest < 0) continue;
    const btManifoldPoint& point = manifold->getContactPoint(deepest);
    uint32_t ia = static_cast<uint32_t>(a - colliders.data());
    uint32_t ib = static_cast<uint32_t>(b - colliders.data());
    Vec3 normal = to_vec(point.m_normalWorldOnB);  // from body1 towards body0
    if (ia > ib) {
      std::swap(ia, ib);
      std::swap(a, b);
      normal = -normal;
    }
    PairState state;
    state.a = id_of(ia);
    state.b = id_of(ib);
    state.trigger = trigger;
    if (!state.trigger) {
      state.point = to_vec((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
      state.normal = normal;
      state.relative_velocity = velocity_of(*a) - velocity_of(*b);
    }
    // In key order; the first manifold of a pair stands for it.
    const uint64_t key = (uint64_t(ia) << 32) | ib;
    const auto at = lower_bound(now, key);
    if (at == now.end() || at->first != key) now.insert(at, {key, state});
  }

  auto emit = [this](const PairState& s, int phase) {
    ContactEvent e;
    e.kind = kind_of(s.trigger, phase);
    e.a = s.a;
    e.b = s.b;
    e.owner_a = colliders[s.a.index].owner;
    e.owner_b = colliders[s.b.index].owner;
    e.point = s.point;
    e.normal = s.normal;
    e.relative_velocity = s.relative_velocity;
    events.push_back(e);
  };
  for (const auto& [key, state] : now) {
    const PairState* before = find_pair(touching, key);
    if (!before) {
      emit(state, 0);
    } else if (before->trigger != state.trigger) {  // the pair changed kind while touching
      emit(*before, 2);
      emit(state, 0);
    } else {
      emit(state, 1);
    }
  }
  for (const auto& [key, state] : touching)
    if (!find_pair(now, key)) emit(state, 2);
  touching.swap(now);
}

}  // namespace eng
