// One bullet's flight on the range, from the shot to its destruction, and the ray casts of that
// flight through the engine beside raw Bullet casting the same segments against the same shapes.
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

#include "sniper_engine.h"
#include "missions/DamageManager.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "player/AS_Bullet.h"
#include "player/Gun.h"
#include "player/GunHanddle.h"

namespace {

struct Segment {
  eng::Vec3 origin, direction;
  float length;
};

// The range with targets that never die, so that every flight meets the same things.
std::unique_ptr<eng::Engine> range() {
  auto engine = std::make_unique<eng::Engine>(bench::sniper_options());
  engine->load_scene_now("range");
  // The rig is switched off over the range's opening frames; the flights start from it once it is back.
  engine->run_frame(1.0 / 60);
  for (int i = 0; i < 600 && !engine->find("Player"); ++i) engine->run_frame(1.0 / 60);
  for (auto* target : engine->find_objects_of_type<DamageManager>()) target->hp = 1 << 30;
  return engine;
}

eng::GameObject& bullet_template(eng::Engine& engine) {
  return *engine.find("Player")->require_component<GunHanddle>().CurrentGun->Bullets;
}

// The casts of a flight straight ahead from the view, as the bullet makes them: the first cast, the
// straight look-ahead, then per step the cast back over the step and the detection ray ahead.
std::vector<Segment> flight_segments(eng::Vec3 from, float speed, float step, int steps) {
  const eng::Vec3 forward{0, 0, 1};
  std::vector<Segment> out{{from, forward, 20}, {from, forward, 2000}};
  for (int k = 0; k < steps; ++k) {
    eng::Vec3 at = from + forward * (speed * step * static_cast<float>(k));
    float length = k == 0 ? 2.f : speed * step;
    out.push_back({at - forward * length, forward, length});
    out.push_back({at, forward, 40});
  }
  return out;
}

void BM_BulletFlightOnTheRange(benchmark::State& state) {
  auto engine = range();
  eng::Vec3 muzzle = engine->find("Player/Head/Camera")->transform().position();
  int64_t steps = 0;
  int64_t flights = 0;
  for (auto _ : state) {
    eng::Ref<AS_Bullet> bullet = &engine->instantiate(bullet_template(*engine), muzzle, eng::kIdentity).require_component<AS_Bullet>();
    int64_t before = eng::Time::frame_count();
    while (bullet) engine->run_frame(0.02);
    steps += eng::Time::frame_count() - before;
    ++flights;
  }
  state.counters["steps_per_flight"] = static_cast<double>(steps) / static_cast<double>(flights);
  state.counters["time_per_step"] =
      benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BulletFlightOnTheRange)->Unit(benchmark::kMillisecond);

void BM_EngineRaysOfAFlight(benchmark::State& state) {
  auto engine = range();
  const auto segments = flight_segments(engine->find("Player/Head/Camera")->transform().position(), 790, 0.02f, 150);
  for (auto _ : state)
    for (const Segment& s : segments)
      benchmark::DoNotOptimize(eng::Physics::raycast_all(s.origin, s.direction, s.length, eng::kDefaultLayers));
  state.counters["rays"] = static_cast<double>(segments.size());
}
BENCHMARK(BM_EngineRaysOfAFlight)->Unit(benchmark::kMicrosecond);

// Raw Bullet: a collision world holding the range's boxes and capsules at their world poses.
struct RawRange {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &config};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;

  void add(std::unique_ptr<btCollisionShape> shape, const eng::Transform& t, eng::Vec3 center) {
    auto object = std::make_unique<btCollisionObject>();
    eng::Quat q = t.rotation();
    eng::Vec3 p = t.transform_point(center);
    object->setWorldTransform(btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z)));
    object->setCollisionShape(shape.get());
    world.addCollisionObject(object.get());
    shapes.push_back(std::move(shape));
    objects.push_back(std::move(object));
  }
};

void BM_RawBulletRaysOfAFlight(benchmark::State& state) {
  auto engine = range();
  RawRange raw;
  for (auto* box : engine->find_objects_of_type<eng::BoxCollider>()) {
    eng::Vec3 half = box->size() * box->transform().lossy_scale() * 0.5f;
    raw.add(std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z)), box->transform(), box->center());
  }
  for (auto* capsule : engine->find_objects_of_type<eng::CapsuleCollider>())
    raw.add(std::make_unique<btCapsuleShape>(capsule->radius(), std::max(0.f, capsule->height() - 2 * capsule->radius())),
            capsule->transform(), capsule->center());
  raw.world.updateAabbs();
  const auto segments = flight_segments(engine->find("Player/Head/Camera")->transform().position(), 790, 0.02f, 150);
  for (auto _ : state)
    for (const Segment& s : segments) {
      eng::Vec3 end = s.origin + s.direction * s.length;
      btVector3 from(s.origin.x, s.origin.y, s.origin.z), to(end.x, end.y, end.z);
      btCollisionWorld::AllHitsRayResultCallback hits(from, to);
      raw.world.rayTest(from, to, hits);
      benchmark::DoNotOptimize(hits.m_hitFractions.size());
    }
  state.counters["rays"] = static_cast<double>(segments.size());
}
BENCHMARK(BM_RawBulletRaysOfAFlight)->Unit(benchmark::kMicrosecond);

}  // namespace
