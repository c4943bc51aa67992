// Physics costs beside raw Bullet doing the same work: nearest ray casts into a mission-sized scene
// of 300 static boxes, an idle step with resting bodies, and a character controller move.
#include <benchmark/benchmark.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <random>
#include <vector>

#include "platform/internal/physics/physics_world.h"

namespace {

using namespace eng;

// Position is the box's centre and size its full edge lengths, which is why the raw Bullet scene
// halves the size.
struct BoxPlacement {
  Vec3 position;
  Vec3 size;
};

// The fixed seed yields the same 300 boxes on every call, so the engine and raw Bullet are timed
// against one layout. Changing the order of the draws changes the scene for both.
std::vector<BoxPlacement> scene_boxes() {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> spread(-100, 100), size(0.5f, 6);
  std::vector<BoxPlacement> boxes;
  for (int i = 0; i < 300; ++i) boxes.push_back({{spread(random), size(random), spread(random)}, {size(random), size(random), size(random)}});
  return boxes;
}

// The second vector of each pair is a direction, not an end point, and is not unit length. With y
// at 0.1 the rays run nearly level: direction (100, 0.1, 0) climbs about 0.3 over 300 units.
std::vector<std::pair<Vec3, Vec3>> rays() {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> spread(-100, 100);
  std::vector<std::pair<Vec3, Vec3>> out;
  for (int i = 0; i < 256; ++i) out.push_back({{spread(random), 2, spread(random)}, {spread(random), 0.1f, spread(random)}});
  return out;
}

void build_engine_scene(PhysicsWorld& world) {
  for (const BoxPlacement& b : scene_boxes()) {
    ColliderDesc d;
    d.shape = BoxShape{b.size, {0, 0, 0}};
    d.pose.position = b.position;
    world.add_collider(d);
  }
}

// The scene with a floor under it, for bodies and the controller to stand on.
void build_engine_scene_with_floor(PhysicsWorld& world) {
  build_engine_scene(world);
  ColliderDesc floor;
  floor.shape = BoxShape{{300, 1, 300}, {0, 0, 0}};
  // The slab is 1 thick, so a centre at -0.5 puts its top face at y = 0.
  floor.pose.position = {0, -0.5f, 0};
  world.add_collider(floor);
}

void BM_EngineRaycast(benchmark::State& state) {
  PhysicsWorld world;
  build_engine_scene(world);
  const auto queries = rays();
  size_t i = 0;
  for (auto _ : state) {
    const auto& [origin, direction] = queries[i++ % queries.size()];
    RayQuery q;
    q.origin = origin;
    q.direction = direction;
    // Must equal the length used in the raw Bullet benchmark, or the two would search different
    // distances.
    q.max_distance = 300;
    benchmark::DoNotOptimize(world.raycast(q));
  }
}
BENCHMARK(BM_EngineRaycast);

void BM_RawBulletRayTest(benchmark::State& state) {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btCollisionWorld world(&dispatcher, &broadphase, &configuration);
  std::vector<std::unique_ptr<btBoxShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  for (const BoxPlacement& b : scene_boxes()) {
    shapes.push_back(std::make_unique<btBoxShape>(btVector3(b.size.x, b.size.y, b.size.z) * 0.5f));
    objects.push_back(std::make_unique<btCollisionObject>());
    objects.back()->setCollisionShape(shapes.back().get());
    // The transform is set before the object is added, because Bullet computes the broadphase
    // bounds from it at that moment.
    objects.back()->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(b.position.x, b.position.y, b.position.z)));
    world.addCollisionObject(objects.back().get());
  }
  const auto queries = rays();
  size_t i = 0;
  for (auto _ : state) {
    const auto& [origin, direction] = queries[i++ % queries.size()];
    const btVector3 from(origin.x, origin.y, origin.z);
    // Bullet takes two end points, so the direction is normalized before being scaled to the
    // 300-unit reach.
    const btVector3 to = from + btVector3(direction.x, direction.y, direction.z).normalized() * 300;
    btCollisionWorld::ClosestRayResultCallback callback(from, to);
    // Selects Bullet's GJK convex cast for convex shapes in place of its default simplex-based
    // one.
    callback.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    world.rayTest(from, to, callback);
    // The fraction runs along the segment: 0.25 means a hit 75 units away, and it stays 1 when
    // nothing is hit.
    benchmark::DoNotOptimize(callback.m_closestHitFraction);
  }
  // The world holds plain pointers and is destroyed after the vectors declared below it, so the
  // objects must leave it first.
  for (auto& o : objects) world.removeCollisionObject(o.get());
}
BENCHMARK(BM_RawBulletRayTest);

void BM_IdleStepMissionScene(benchmark::State& state) {
  PhysicsWorld world;
  build_engine_scene_with_floor(world);
  for (int i = 0; i < 30; ++i) {
    ColliderDesc d;
    d.shape = SphereShape{0.3f, {0, 0, 0}};
    d.pose.position = {150 + i * 1.0f, 0.3f, 150};
    world.add_body(world.add_collider(d), BodyDesc{});
  }
  for (int i = 0; i < 200; ++i) world.step(0.02f);  // let them come to rest
  for (auto _ : state) world.step(0.02f);
}
BENCHMARK(BM_IdleStepMissionScene);

void BM_ControllerMove(benchmark::State& state) {
  PhysicsWorld world;
  build_engine_scene_with_floor(world);
  ControllerDesc d;
  d.center = {0, 1, 0};
  // Boxes reach at most 103 from the origin in x and z (centre 100 plus half of 6), so this start
  // is clear of them.
  const ColliderId controller = world.add_controller(d, {120, 0.05f, 120});
  float sign = 1;
  int n = 0;
  for (auto _ : state) {
    // The direction flips on every 100th move, so the controller paces back and forth: 99 moves of
    // 0.1 one way, then 100 back. The constant -0.2 in y keeps pressing it down.
    if (++n % 100 == 0) sign = -sign;
    benchmark::DoNotOptimize(world.move(controller, {0.1f * sign, -0.2f, 0}, 0.02f));
  }
}
BENCHMARK(BM_ControllerMove);

}  // namespace
