// 2D trigger contacts over Box2D. Every fixture is a sensor, so nothing pushes anything; colliders
// with a body are dynamic Box2D bodies that never sleep (Box2D pairs nothing without a dynamic
// body), and a contact filter keeps pairs without a trigger out.
#include "platform/internal/physics/triggers_2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "platform/fault.h"

namespace eng {

namespace {

// Reports when 2D colliders begin and end to overlap by comparing the touching pairs of one step
// with those of the step before. Each collider owns a slot in records, one Box2D body and one
// fixture, and the fixture's user data carries the slot index back to the filter and to step. Ids
// pair the slot with a generation, so an id goes stale once its collider is removed. Poses may
// change at any time, but events are made only in step, which replaces the previous list.
constexpr float kRadians = 3.14159265358979f / 180;

struct Record {
  uint32_t generation = 0;
  bool alive = false;
  Collider2DDesc desc;
  b2Body* body = nullptr;
};

// Refers to the vector itself and not to its elements, so it stays valid when records grows.
class TriggerFilter : public b2ContactFilter {
 public:
  explicit TriggerFilter(const std::vector<Record>& records) : records_(records) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return records_[a->GetUserData().pointer].desc.is_trigger || records_[b->GetUserData().pointer].desc.is_trigger;
  }

 private:
  const std::vector<Record>& records_;
};

void attach_fixture(b2Body& body, const Collider2DDesc& desc, uint32_t index) {
  const Vec2 scale = glm::abs(desc.pose.scale);
  // Both shapes are declared out here because the fixture definition only points at one; it must
  // live until CreateFixture, which clones it.
  b2PolygonShape box;
  b2CircleShape circle;
  b2FixtureDef fixture;
  fixture.isSensor = true;
  fixture.userData.pointer = index;
  if (auto* b = std::get_if<Box2DShape>(&desc.shape)) {
    const Vec2 half = glm::max(glm::abs(b->size) * scale * 0.5f, Vec2(1e-3f));
    // The centre follows a mirrored scale, while the half sizes above use its absolute value.
    const Vec2 center = b->center * desc.pose.scale;
    box.SetAsBox(half.x, half.y, b2Vec2(center.x, center.y), 0);
    fixture.shape = &box;
  } else {
    const auto& c = std::get<Circle2DShape>(desc.shape);
    const Vec2 center = c.center * desc.pose.scale;
    circle.m_p.Set(center.x, center.y);
    circle.m_radius = std::max(c.radius * std::max(scale.x, scale.y), 1e-3f);
    fixture.shape = &circle;
  }
  body.CreateFixture(&fixture);
}

}  // namespace

struct Triggers2D::Impl {
  std::vector<Record> records;
  std::vector<uint32_t> free;
  b2World world{b2Vec2(0, 0)};
  TriggerFilter filter{records};
  // The key holds the lower slot index in its high 32 bits and the higher one in its low 32 bits.
  std::map<uint64_t, std::pair<ColliderId, ColliderId>> touching;
  std::vector<Trigger2DEvent> events;

  // The filter refers to records and the world to the filter, so an Impl must stay where it was
  // built.
  Impl() { world.SetContactFilter(&filter); }

  // The result is a reference into records and does not survive an add that grows the vector.
  Record& get(ColliderId id) {
    if (!id || id.index >= records.size() || !records[id.index].alive || records[id.index].generation != id.generation)
      fault("2D physics: collider id " + std::to_string(id.index) + "/" + std::to_string(id.generation) +
            " is none or destroyed");
    return records[id.index];
  }

  void drop_pairs(uint32_t index) {
    std::erase_if(touching, [index](const auto& entry) {
      return uint32_t(entry.first >> 32) == index || uint32_t(entry.first) == index;
    });
  }
};

Triggers2D::Triggers2D() : impl_(std::make_unique<Impl>()) {}
Triggers2D::~Triggers2D() = default;

ColliderId Triggers2D::add(const Collider2DDesc& desc) {
  uint32_t index;
  if (!impl_->free.empty()) {
    index = impl_->free.back();
    impl_->free.pop_back();
  } else {
    index = static_cast<uint32_t>(impl_->records.size());
    impl_->records.emplace_back();
  }
  Record& r = impl_->records[index];
  // The first use of a slot gives generation 1, and reuse raises it again, so ids of earlier
  // occupants no longer match.
  r.generation += 1;
  r.alive = true;
  r.desc = desc;
  b2BodyDef def;
  def.type = desc.has_body ? b2_dynamicBody : b2_staticBody;
  def.position.Set(desc.pose.position.x, desc.pose.position.y);
  def.angle = desc.pose.angle * kRadians;
  // Box2D does not update contacts between sleeping bodies, so a resting collider could otherwise
  // miss an overlap ending.
  def.allowSleep = false;
  def.gravityScale = 0;
  r.body = impl_->world.CreateBody(&def);
  attach_fixture(*r.body, desc, index);
  return {index, r.generation};
}

void Triggers2D::remove(ColliderId id) {
  Record& r = impl_->get(id);
  impl_->world.DestroyBody(r.body);
  // A pair left behind would give an Exit in the next step, or hide the Enter of a new collider
  // that reuses the slot.
  impl_->drop_pairs(id.index);
  // The generation must outlive the reset; starting again from zero would make old ids valid once
  // the slot is reused.
  const uint32_t generation = r.generation;
  r = Record{};
  r.generation = generation;
  impl_->free.push_back(id.index);
}

bool Triggers2D::alive(ColliderId id) const {
  return id && id.index < impl_->records.size() && impl_->records[id.index].alive &&
         impl_->records[id.index].generation == id.generation;
}

void Triggers2D::set_pose(ColliderId id, const Pose2D& pose) {
  Record& r = impl_->get(id);
  // The scale is baked into the fixture, so a change means building a new one. It is stored first
  // because attach_fixture reads it from desc. The touching pairs are kept, so a pair that still
  // overlaps at the next step gives no Exit or Enter.
  if (pose.scale != r.desc.pose.scale) {
    r.body->DestroyFixture(r.body->GetFixtureList());
    r.desc.pose.scale = pose.scale;
    attach_fixture(*r.body, r.desc, id.index);
  }
  r.desc.pose = pose;
  r.body->SetTransform(b2Vec2(pose.position.x, pose.position.y), pose.angle * kRadians);
}

void Triggers2D::set_enabled(ColliderId id, bool enabled) {
  Record& r = impl_->get(id);
  if (r.body->IsEnabled() == enabled) return;
  r.body->SetEnabled(enabled);
  // After enabling again, a pair that still overlaps counts as new and gives an Enter.
  if (!enabled) impl_->drop_pairs(id.index);
}

void Triggers2D::step(float dt) {
  impl_->events.clear();
  // Zero, negative or NaN time leaves the event list empty and the remembered pairs as they were.
  if (!(dt > 0)) return;
  impl_->world.Step(dt, 1, 1);
  std::map<uint64_t, std::pair<ColliderId, ColliderId>> now;
  for (b2Contact* c = impl_->world.GetContactList(); c; c = c->GetNext()) {
    // Box2D lists a contact as soon as the bounding boxes meet; this asks whether the shapes
    // themselves overlap.
    if (!c->IsTouching()) continue;
    uint32_t a = static_cast<uint32_t>(c->GetFixtureA()->GetUserData().pointer);
    uint32_t b = static_cast<uint32_t>(c->GetFixtureB()->GetUserData().pointer);
    // Box2D may give the two fixtures in either order. Sorting makes slots 7 and 3 yield the same
    // key as 3 and 7.
    if (a > b) std::swap(a, b);
    now.emplace((uint64_t(a) << 32) | b, std::pair{ColliderId{a, impl_->records[a].generation},
                                                    ColliderId{b, impl_->records[b].generation}});
  }
  auto emit = [this](Trigger2DKind kind, const std::pair<ColliderId, ColliderId>& pair) {
    impl_->events.push_back({kind, pair.first, pair.second, impl_->records[pair.first.index].desc.owner,
                             impl_->records[pair.second.index].desc.owner});
  };
  // Enters come before exits, each group in key order, since both maps are sorted.
  for (const auto& [key, pair] : now)
    if (!impl_->touching.contains(key)) emit(Trigger2DKind::Enter, pair);
  for (const auto& [key, pair] : impl_->touching)
    if (!now.contains(key)) emit(Trigger2DKind::Exit, pair);
  // Must follow both loops, which still need the previous pairs.
  impl_->touching = std::move(now);
}

const std::vector<Trigger2DEvent>& Triggers2D::events() const { return impl_->events; }

}  // namespace eng
