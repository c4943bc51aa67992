// Baked navigation meshes: a scene's baked mesh answers paths as a fresh build does; a baked file
// that does not fit (missing, made from other geometry, damaged) gives one info line and a fresh
// build; a reload of the same geometry keeps the mesh.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../engine_fixture.h"
#include "platform/internal/navigation/navigation_service.h"
#include "platform/internal/navigation/navmesh_bake.h"
#include "platform/internal/world.h"
#include "platform/navigation.h"

namespace eng::test {
namespace {

namespace fs = std::filesystem;

// A 40 × 40 floor, a wall across it (its z extent given) and a crate east of the wall.
std::string walled_scene(const std::string& wall_scale_z = "16") {
  // The extent is pasted in unquoted, so it must read as a JSON number. The floor is 0.2 thick and
  // centred at -0.1, which puts its top at y = 0, the height of the test paths.
  return R"({"scene": "walled", "objects": [
    {"id": "floor", "position": [0, -0.1, 0],
     "components": [{"type": "NavMeshGeometry", "fields": {"size": [40, 0.2, 40]}}]},
    {"id": "wall", "position": [0, 1, 0], "scale": [1, 2, )" +
         wall_scale_z + R"(], "components": [{"type": "NavMeshGeometry"}]},
    {"id": "crate", "position": [8, 0.5, 3], "scale": [3, 1, 3], "components": [{"type": "NavMeshGeometry"}]}
  ]})";
}

// The order matters: the first test expects the first pair to need more than two corners. Each
// point is handed to Detour as the address of its x, so the three floats of a Vec3 must lie side
// by side.
constexpr Vec3 kPathEnds[][2] = {
    {{-6, 0, 0}, {6, 0, 0}},   // round the wall
    {{-15, 0, -15}, {15, 0, 15}},
    {{4, 0, 3}, {12, 0, 3}},   // round the crate
    {{-2, 0, 12}, {-2, 0, -12}},
};

// The straight-path corners of each of kPathEnds on a mesh.
std::vector<std::vector<Vec3>> path_corners(const dtNavMesh& mesh) {
  // The query is freed by hand at the end, so nothing in between may return early; that is why the
  // checks here are EXPECT and not ASSERT.
  dtNavMeshQuery* query = dtAllocNavMeshQuery();
  EXPECT_TRUE(dtStatusSucceed(query->init(&mesh, 2048)));
  // An unchanged filter accepts a polygon with any flag bit set. A mesh whose polygons carry no
  // flags at all would yield no start, no end and no corners.
  const dtQueryFilter filter;
  // Half sizes of the search box: 2 to each side and 4 up and down from the wanted point.
  const float extents[3] = {2, 4, 2};
  std::vector<std::vector<Vec3>> all;
  for (const auto& [from, to] : kPathEnds) {
    // Zero means no polygon. If a search finds none, the path below stays empty and the corner
    // count at the end of the round reports it.
    dtPolyRef start = 0, end = 0;
    float start_at[3], end_at[3];
    query->findNearestPoly(&from.x, extents, &filter, &start, start_at);
    query->findNearestPoly(&to.x, extents, &filter, &end, end_at);
    dtPolyRef polys[256];
    int poly_count = 0;
    query->findPath(start, end, start_at, end_at, &filter, polys, &poly_count, 256);
    // Room for 64 corners of three floats, the same 64 that is passed as the limit below; the two
    // must change together, as must the 256 of the polygon array.
    float points[3 * 64];
    int point_count = 0;
    query->findStraightPath(start_at, end_at, polys, poly_count, points, nullptr, nullptr, &point_count, 64);
    // The reference is good for this round only, since the next emplace_back may move the
    // elements.
    std::vector<Vec3>& corners = all.emplace_back();
    for (int i = 0; i < point_count; ++i) corners.push_back({points[3 * i], points[3 * i + 1], points[3 * i + 2]});
    EXPECT_GE(corners.size(), 2u);
  }
  dtFreeNavMeshQuery(query);
  return all;
}

// What loading a scene in an engine of its own gave: its Recast builds, its navigation log lines and
// the corners of the test paths.
struct SceneLoad {
  // Zero after a load means that the mesh came from a file.
  int builds = 0;
  // Text of the lines logged under the source "NavMesh", whatever their level; empty when a baked
  // mesh loads quietly or no folder is given.
  std::vector<std::string> nav_info;
  std::vector<std::vector<Vec3>> corners;
};

// A new engine starts with its own log and build count, so the numbers belong to this one load.
// The tests pass an empty folder to get a fresh build to compare with. All results are copied out
// before the engine is destroyed on return.
SceneLoad load_in_new_engine(const std::string& scene, const fs::path& navmesh_dir) {
  EngineOptions options = EngineTest::options();
  options.navmesh_dir = navmesh_dir;
  Engine engine(options);
  SceneLoad out;
  EXPECT_TRUE(engine.load_scene_text(scene));
  NavigationService& nav = engine.world().service<NavigationService>();
  const dtNavMesh* mesh = nav.mesh().detour_mesh();
  // EXPECT does not leave the function, hence the separate test of the pointer before it is used.
  EXPECT_NE(mesh, nullptr);
  if (mesh) out.corners = path_corners(*mesh);
  out.builds = nav.builds();
  for (const LogLine& line : engine.log().lines())
    if (line.source == "NavMesh") out.nav_info.push_back(line.text);
  return out;
}

// A folder of baked meshes of the test's own.
struct NavMeshBake : ::testing::Test {
  // The process id keeps test processes that run side by side out of each other's folder. Clearing
  // it first removes what an aborted run with the same id may have left.
  NavMeshBake() : dir(fs::temp_directory_path() / ("navmesh-bake-" + std::to_string(::getpid()))) {
    fs::remove_all(dir);
  }
  ~NavMeshBake() override { fs::remove_all(dir); }

  // The static bake call takes no engine or scene, so the engine that loaded the scene must still
  // be alive when it runs. A failed ASSERT leaves only this helper, not the test that called it.
  void bake(const std::string& scene) const {
    Engine engine(EngineTest::options());
    ASSERT_TRUE(engine.load_scene_text(scene));
    std::string error;
    ASSERT_EQ(NavMesh::bake(dir, error), NavBakeResult::Written) << error;
  }
  // The file is named after the "scene" field of the scene text, not after its content, so walls
  // of different length share one file name.
  fs::path file() const { return dir / "walled.navmesh"; }
  std::vector<char> read() const {
    std::ifstream in(file(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void write(const std::vector<char>& bytes) const {
    // Truncation matters for the shortened cases: no old tail may remain. The temporary stream
    // closes at the end of the statement, so the bytes are on file before an engine reads them.
    std::ofstream(file(), std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  const fs::path dir;
};

TEST_F(NavMeshBake, ABakedMeshAnswersPathsAsAFreshBuildDoes) {
  bake(walled_scene());
  const SceneLoad baked = load_in_new_engine(walled_scene(), dir);
  const SceneLoad fresh = load_in_new_engine(walled_scene(), {});
  // Without this check the test would prove little, because a rejected file leads to a fresh build
  // with the same corners.
  EXPECT_EQ(baked.builds, 0);
  // The message is evaluated only when the check fails, and then the list has a first element.
  EXPECT_TRUE(baked.nav_info.empty()) << baked.nav_info.front();
  EXPECT_EQ(fresh.builds, 1);
  ASSERT_EQ(baked.corners.size(), std::size(kPathEnds));
  // Exact float comparison: loading the baked tile must give the very same corners, not merely
  // close ones.
  EXPECT_EQ(baked.corners, fresh.corners);
  EXPECT_GT(baked.corners[0].size(), 2u);  // the first path turns round the wall
}

TEST_F(NavMeshBake, ASceneWithoutGeometryWritesNothing) {
  Engine engine(EngineTest::options());
  ASSERT_TRUE(engine.load_scene_text(R"({"scene": "bare", "objects": [{"id": "cam"}]})"));
  std::string error;
  EXPECT_EQ(NavMesh::bake(dir, error), NavBakeResult::NoGeometry);
  EXPECT_FALSE(fs::exists(dir / "bare.navmesh"));
}

struct UnfitFile {
  // Becomes the test's name, so it must be unique and made of letters, digits or underscores.
  const char* name;
  // Changes the baked file of walled_scene() in the test's folder.
  std::function<void(NavMeshBake&)> spoil;
  // A part of the log line that tells this reason from the others.
  const char* why;
};
// GoogleTest finds this by the argument's type; without it a failing case would be shown as raw
// bytes.
void PrintTo(const UnfitFile& file, std::ostream* os) { *os << file.name; }

// Writes the tile data back under a correct header, after `change` altered it.
void rewrite_tile(const fs::path& dir, std::vector<char> bytes, const std::function<void(dtMeshHeader&)>& change) {
  // Both headers are copied out and back with memcpy, since a byte buffer promises no alignment
  // for them.
  nav::BakedNavMeshHeader header;
  std::memcpy(&header, bytes.data(), sizeof header);
  std::vector<unsigned char> tile(bytes.begin() + sizeof header, bytes.end());
  dtMeshHeader tile_header;
  std::memcpy(&tile_header, tile.data(), sizeof tile_header);
  change(tile_header);
  std::memcpy(tile.data(), &tile_header, sizeof tile_header);
  std::string error;
  // The old key is kept, so the geometry still matches, and the file is written anew around the
  // altered tile. The load therefore gets past the outer checks and has to judge the tile itself.
  ASSERT_TRUE(nav::write_baked_navmesh(dir, "walled", header.key, tile, error)) << error;
}

class NavMeshUnfitBake : public NavMeshBake, public ::testing::WithParamInterface<UnfitFile> {};

// The cases run from the outside in: no file, wrong key, wrong length, wrong checksum or magic,
// and last a well-formed file whose tile has a wrong version or polygon count.
std::vector<UnfitFile> unfit_files() {
  return {
      {"Missing", [](NavMeshBake& t) { fs::remove(t.file()); }, "there is no baked navigation mesh"},
      {"OtherGeometry",
       [](NavMeshBake& t) {
         fs::remove_all(t.dir);
         // Same scene name but a wall of 30 instead of 16: the file is found, and only its key
         // differs.
         t.bake(walled_scene("30"));
       },
       "was made from other geometry or build settings"},
      {"TruncatedTile",
       [](NavMeshBake& t) {
         auto bytes = t.read();
         // The header stays whole, so its stated tile size is now 40 bytes more than what follows
         // it.
         bytes.resize(bytes.size() - 40);
         t.write(bytes);
       },
       "bytes of tile data where its header says"},
      {"TruncatedHeader",
       [](NavMeshBake& t) {
         auto bytes = t.read();
         bytes.resize(20);
         t.write(bytes);
       },
       "shorter than its header"},
      {"FlippedTileByte",
       [](NavMeshBake& t) {
         auto bytes = t.read();
         // XOR with a non-zero value is sure to change the byte. The length stays right, so only
         // the checksum can notice.
         bytes[bytes.size() / 2] ^= 0x5a;
         t.write(bytes);
       },
       "does not match its checksum"},
      {"FlippedMagic",
       [](NavMeshBake& t) {
         auto bytes = t.read();
         bytes[0] ^= 0x01;
         t.write(bytes);
       },
       "not a baked navigation mesh"},
      {"TileDetourRefuses",
       [](NavMeshBake& t) { rewrite_tile(t.dir, t.read(), [](dtMeshHeader& h) { h.version += 1; }); },
       "navmesh data could not be loaded"},
      {"TileCountsDisagree",
       [](NavMeshBake& t) { rewrite_tile(t.dir, t.read(), [](dtMeshHeader& h) { h.polyCount += 1000; }); },
       "where its header counts"},
  };
}

TEST_P(NavMeshUnfitBake, GivesOneInfoLineAndAFreshBuild) {
  bake(walled_scene());
  GetParam().spoil(*this);
  const SceneLoad loaded = load_in_new_engine(walled_scene(), dir);
  EXPECT_EQ(loaded.builds, 1);
  // ASSERT, because the lines below read the first element.
  ASSERT_EQ(loaded.nav_info.size(), 1u);
  EXPECT_NE(loaded.nav_info[0].find(GetParam().why), std::string::npos) << loaded.nav_info[0];
  EXPECT_NE(loaded.nav_info[0].find("the navigation mesh of scene 'walled' is built afresh"), std::string::npos);
  EXPECT_EQ(loaded.corners, load_in_new_engine(walled_scene(), {}).corners);
}

INSTANTIATE_TEST_SUITE_P(Cases, NavMeshUnfitBake, ::testing::ValuesIn(unfit_files()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, AReloadOfTheSameSceneKeepsItsMesh) {
  const std::string scene = R"({"scene": "walled", "objects": [
    {"id": "walker", "position": [-6, 0, 0], "components": [{"type": "NavMeshAgent"}]},
    {"id": "floor", "components": [{"type": "NavMeshGeometry", "fields": {"size": [40, 0.2, 40]}}]},
    {"id": "wall", "position": [0, 1, 0], "scale": [1, 2, 16], "components": [{"type": "NavMeshGeometry"}]}
  ]})";
  // Fetched once and used across all the loads, so the service has to outlive a scene change.
  NavigationService& nav = engine.world().service<NavigationService>();
  for (int load = 0; load < 2; ++load) {
    ASSERT_TRUE(engine.load_scene_text(scene));
    auto* walker = engine.find("walker")->get_component<NavMeshAgent>();
    ASSERT_TRUE(walker->set_destination({6, 0, 0}));
    // The direct way is 12. Round the end of the wall at z = 8 it is at least 2 × √(6² + 8²) = 20,
    // and the agent's radius adds to that.
    EXPECT_GT(walker->remaining_distance(), 20.0f);  // round the wall
    for (int frame = 0; frame < 10; ++frame) engine.run_frame(1.0 / 30);
    EXPECT_GT(magnitude(walker->velocity()), 0.5f);
    // Still 1 in the second round, so the reload built nothing, and the new walker moves on the
    // kept mesh.
    EXPECT_EQ(nav.builds(), 1);
  }
  // Other geometry in a scene of the same name is built anew.
  ASSERT_TRUE(engine.load_scene_text(walled_scene("30")));
  EXPECT_TRUE(NavMesh::sample_position({3, 0, 5}, 1));
  // The scene name is the same as before, so a kept mesh is decided by geometry and not by name.
  EXPECT_EQ(nav.builds(), 2);
}

}  // namespace
}  // namespace eng::test
