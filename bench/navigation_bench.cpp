// Navigation: building a mission-sized navmesh, and a path query through the engine beside the same
// query made on Detour directly.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/internal/navigation/navigation_world.h"
#include "platform/internal/navigation/navmesh_builder.h"
#include "platform/engine.h"
#include "platform/navigation.h"
#include "platform/transform.h"

namespace {

using eng::Vec3;

// Triangles as a vertex list plus three indices each. Every quad brings its own four vertices, so
// neighbouring faces share none.
struct Soup {
  std::vector<Vec3> vertices;
  std::vector<uint32_t> indices;
  // Corners go round the edge in order and split into triangles a-b-c and a-c-d. The base is read
  // before the insert: a second quad gets base 4 and indices 4, 5, 6, 4, 6, 7. The winding sets
  // the normal, (b - a) × (c - a), so reversing the corners turns the face over.
  void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  // Adds the top and four sides, all wound to face outwards, and no underside: 20 vertices and 10
  // triangles. lo must be the smaller corner on every axis, or faces turn inwards.
  void box(Vec3 lo, Vec3 hi) {
    quad({lo.x, hi.y, lo.z}, {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z});
    quad({lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, lo.y, lo.z});
    quad({lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z});
    quad({lo.x, lo.y, lo.z}, {lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, hi.y, lo.z});
    quad({hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {hi.x, lo.y, hi.z});
  }
};

// A 200 × 200 mission floor with a hundred crates and a few long walls.
const Soup& mission_scene() {
  // Built on the first call and then shared by the benchmarks, which only read it.
  static const Soup soup = [] {
    Soup s;
    s.quad({-100, 0, -100}, {-100, 0, 100}, {100, 0, 100}, {100, 0, -100});
    for (int x = -90; x <= 90; x += 20)
      for (int z = -90; z <= 90; z += 20) s.box({x - 1.5f, 0, z - 1.5f}, {x + 1.5f, 2, z + 1.5f});
    // Four walls, at z = -60, -20, 20 and 60, run between the crate rows and leave 30 units free
    // at both ends.
    for (int z = -60; z <= 60; z += 40) s.box({-70, 0, z - 0.5f}, {70, 3, z + 0.5f});
    return s;
  }();
  return soup;
}

// Opposite corners, clear of the crates. The straight line between them meets the first wall at x
// = -60, inside its -70 to 70 span, so a path has to bend round it.
const Vec3 kFrom{-95, 0, -95}, kTo{95, 0, 95};

void BM_NavMeshBuildMissionScene(benchmark::State& state) {
  const Soup& soup = mission_scene();
  for (auto _ : state) {
    // A fresh world each time, so its construction and destruction are timed along with the build.
    eng::NavigationWorld world;
    std::string error;
    if (!world.build(soup.vertices, soup.indices, {}, error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(world);
  }
  // The floor's 2 triangles and 10 for each of 104 boxes make 1,042.
  state.counters["triangles"] = static_cast<double>(soup.indices.size() / 3);
}
BENCHMARK(BM_NavMeshBuildMissionScene)->Unit(benchmark::kMillisecond);

// Engine: plan a path across the scene and measure its remaining distance.
void BM_PathQueryEngine(benchmark::State& state) {
  const Soup& soup = mission_scene();
  eng::NavigationWorld world;
  std::string error;
  if (!world.build(soup.vertices, soup.indices, {}, error)) return state.SkipWithError(error.c_str());
  // The world is never updated here, so the agent stays put and each iteration plans from the same
  // start.
  const auto id = world.add_agent(kFrom, {});
  for (auto _ : state) {
    world.set_destination(*id, kTo);
    benchmark::DoNotOptimize(world.remaining_distance(*id));
  }
}
BENCHMARK(BM_PathQueryEngine)->Unit(benchmark::kMicrosecond);

// Raw Detour: the same snapping, path search and corner path.
void BM_PathQueryDetour(benchmark::State& state) {
  const Soup& soup = mission_scene();
  std::string error;
  const eng::nav::NavMeshPtr mesh = eng::nav::build_navmesh(soup.vertices, soup.indices, {}, error);
  if (!mesh) return state.SkipWithError(error.c_str());
  // The query keeps a plain pointer to the mesh, which is declared first and so outlives it.
  dtNavMeshQuery query;
  query.init(mesh.get(), 4096);
  dtQueryFilter filter;
  // Half sizes of the snapping box: 2 to each side, 4 up and down.
  const float extents[3] = {2, 4, 2};
  const float from[3] = {kFrom.x, kFrom.y, kFrom.z}, to[3] = {kTo.x, kTo.y, kTo.z};
  dtPolyRef start = 0;
  float start_pos[3];
  // The start is fixed, so it is snapped once, outside the timing; the destination is snapped in
  // every iteration.
  query.findNearestPoly(from, extents, &filter, &start, start_pos);
  for (auto _ : state) {
    dtPolyRef end = 0;
    float end_pos[3];
    query.findNearestPoly(to, extents, &filter, &end, end_pos);
    dtPolyRef path[255];
    int count = 0;
    // Yields a corridor of at most 255 polygons, which findStraightPath then pulls tight into
    // corner points.
    query.findPath(start, end, start_pos, end_pos, &filter, path, &count, 255);
    float corners[256 * 3];
    unsigned char flags[256];
    dtPolyRef refs[256];
    int ncorners = 0;
    query.findStraightPath(start_pos, end_pos, path, count, corners, flags, refs, &ncorners, 256);
    benchmark::DoNotOptimize(ncorners);
  }
}
BENCHMARK(BM_PathQueryDetour)->Unit(benchmark::kMicrosecond);

// The same query through an agent component in a loaded scene: the mission floor as one mesh
// geometry, the agent on an object.
void BM_PathQueryAgentComponent(benchmark::State& state) {
  const Soup& soup = mission_scene();
  eng::EngineOptions options;
  options.echo_log = false;
  eng::Engine engine(options);
  eng::GameObject& ground = engine.create_object("ground");
  auto& geometry = ground.add_component<eng::NavMeshGeometry>();
  geometry.shape = eng::NavGeometryShape::Mesh;
  geometry.vertices = soup.vertices;
  geometry.indices.assign(soup.indices.begin(), soup.indices.end());
  eng::GameObject& walker = engine.create_object("walker");
  walker.transform().set_position(kFrom);
  auto& agent = walker.add_component<eng::NavMeshAgent>();
  // This first call checks that a path exists and keeps any first-time work out of the timed loop.
  if (!agent.set_destination(kTo)) return state.SkipWithError("no path");
  for (auto _ : state) {
    agent.set_destination(kTo);
    benchmark::DoNotOptimize(agent.remaining_distance());
  }
}
BENCHMARK(BM_PathQueryAgentComponent)->Unit(benchmark::kMicrosecond);

// One frame of 32 agents crossing the scene.
void BM_CrowdUpdate32Agents(benchmark::State& state) {
  const Soup& soup = mission_scene();
  eng::NavigationWorld world;
  std::string error;
  if (!world.build(soup.vertices, soup.indices, {}, error)) return state.SkipWithError(error.c_str());
  for (int i = 0; i < 32; ++i) {
    // Eight columns 3 apart, x from -10 to 11, in four rows from z = -95 to -86. Targets mirror x,
    // so routes cross: agent 13 starts at (5, -92) and heads for (-5, 95).
    const float offset = static_cast<float>(i % 8) * 3 - 10;
    const auto id = world.add_agent({offset, 0, -95.0f + static_cast<float>(i / 8) * 3}, {});
    if (id) world.set_destination(*id, {-offset, 0, 95});
  }
  // Positions carry over between iterations, so the average spans successive stages of the
  // crossing.
  for (auto _ : state) world.update(1.0f / 60);
}
BENCHMARK(BM_CrowdUpdate32Agents)->Unit(benchmark::kMicrosecond);

}  // namespace
