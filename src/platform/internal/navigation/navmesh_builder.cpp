/*
 * Turns triangles into a one-tile Detour mesh in two halves that meet at a plain byte vector.
 * build_navmesh_data checks the input, voxelises it with Recast and reduces the voxels through
 * regions and contours to polygons, then to tile data. load_navmesh checks such bytes and makes a
 * mesh that owns a copy, so bytes from a file can stand in for the first half. Each Recast stage
 * reads the result of earlier ones, which fixes their order, and owning pointers free the
 * intermediates on every early return.
 */
#include "platform/internal/navigation/navmesh_builder.h"

#include <Recast.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include <fmt/format.h>

namespace eng::nav {

// Defined here because the header only forward-declares dtNavMesh. The mesh comes from
// dtAllocNavMesh and has to go back through Detour's matching call.
void NavMeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

namespace {

// A polygon flag, not an area id. Detour's default query filter passes a polygon only if it shares
// a flag with the include mask, so one with flags 0 is never walked on.
constexpr unsigned short kWalkableFlag = 1;
// Detour's own limit per polygon; dtCreateNavMeshData refuses more.
constexpr int kVertsPerPoly = 6;
constexpr long long kMaxGridCells = 4096LL * 4096LL;

// Keeps the first error Recast reports, so that a failed build can say why.
class BuildContext : public rcContext {
 public:
  // Logging has to be enabled, or rcContext drops messages before they reach doLog.
  BuildContext() : rcContext(true) {}
  const std::string& first_error() const { return first_error_; }

 protected:
  void doLog(const rcLogCategory category, const char* msg, const int len) override {
    if (category == RC_LOG_ERROR && first_error_.empty()) first_error_.assign(msg, static_cast<size_t>(len));
  }

 private:
  std::string first_error_;
};

// Recast's objects come from its own allocator, so each owning pointer below needs the matching
// rcFree call in place of delete.
struct HeightfieldDeleter {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

bool finite(float v) { return std::isfinite(v); }

// Returns the first complaint, or an empty string when all settings pass. Cell size and cell
// height must be above 0 because later steps divide by them.
std::string check_settings(const NavBuildSettings& s) {
  if (!(finite(s.cell_size) && s.cell_size > 0)) return "cell size must be above 0";
  if (!(finite(s.cell_height) && s.cell_height > 0)) return "cell height must be above 0";
  if (!(finite(s.agent_height) && s.agent_height > 0)) return "agent height must be above 0";
  if (!(finite(s.agent_radius) && s.agent_radius >= 0)) return "agent radius must be 0 or more";
  if (!(finite(s.max_climb) && s.max_climb >= 0)) return "max climb must be 0 or more";
  if (!(finite(s.max_slope) && s.max_slope > 0 && s.max_slope < 90)) return "max slope must be between 0 and 90 degrees";
  if (!(finite(s.min_region_area) && s.min_region_area >= 0)) return "min region area must be 0 or more";
  if (!(finite(s.max_edge_length) && s.max_edge_length >= 0)) return "max edge length must be 0 or more";
  if (!(finite(s.max_edge_error) && s.max_edge_error > 0)) return "max edge error must be above 0";
  return {};
}

std::string check_geometry(std::span<const Vec3> vertices, std::span<const uint32_t> indices) {
  if (indices.empty()) return "no triangles";
  if (indices.size() % 3 != 0) return fmt::format("{} indices do not make whole triangles", indices.size());
  // Recast counts in int and reads three floats per vertex, so the float count must fit in an int
  // as well.
  if (vertices.size() > INT_MAX / 3 || indices.size() > INT_MAX) return "too much geometry";
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vec3& v = vertices[i];
    if (!(finite(v.x) && finite(v.y) && finite(v.z))) return fmt::format("vertex {} is not finite", i);
  }
  // walkable_areas and the rasteriser index the vertices unchecked and rely on this loop. It also
  // catches an empty vertex list, since even index 0 is then outside.
  for (size_t i = 0; i < indices.size(); ++i)
    if (indices[i] >= vertices.size())
      return fmt::format("index {} (at {}) is outside {} vertices", indices[i], i, vertices.size());
  return {};
}

// Marks each triangle walkable when its slope allows, whichever way it is wound.
std::vector<unsigned char> walkable_areas(std::span<const Vec3> vertices, std::span<const uint32_t> indices,
                                          float max_slope_degrees) {
  // The cosine falls as the slope rises. With a limit of 45 degrees min_up is about 0.707: a 30
  // degree slope gives 0.866 and passes, a 60 degree one gives 0.5 and does not.
  const float min_up = std::cos(glm::radians(max_slope_degrees));
  std::vector<unsigned char> areas(indices.size() / 3, RC_NULL_AREA);
  for (size_t t = 0; t < areas.size(); ++t) {
    const Vec3 a = vertices[indices[3 * t]], b = vertices[indices[3 * t + 1]], c = vertices[indices[3 * t + 2]];
    const Vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    // A triangle with no area has a zero normal; the length test avoids dividing by it and leaves
    // the triangle unwalkable.
    if (len > 0 && std::abs(n.y) / len > min_up) areas[t] = RC_WALKABLE_AREA;
  }
  return areas;
}

// The size of a tile's data as dtCreateNavMeshData lays it out from the counts in its header.
std::optional<size_t> tile_size(const dtMeshHeader& h) {
  const int counts[] = {h.vertCount,       h.polyCount,      h.maxLinkCount, h.detailMeshCount,
                        h.detailVertCount, h.detailTriCount, h.bvNodeCount,  h.offMeshConCount};
  // A negative count would turn into a huge size in the cast below.
  for (int n : counts)
    if (n < 0) return std::nullopt;
  // Rounds each part up to a multiple of 4, as Detour aligns them: 13 bytes take 16, 12 stay 12.
  const auto part = [](size_t item_size, int count) { return (item_size * static_cast<size_t>(count) + 3) & ~size_t{3}; };
  return part(sizeof(dtMeshHeader), 1) + part(sizeof(float) * 3, h.vertCount) + part(sizeof(dtPoly), h.polyCount) +
         part(sizeof(dtLink), h.maxLinkCount) + part(sizeof(dtPolyDetail), h.detailMeshCount) +
         part(sizeof(float) * 3, h.detailVertCount) + part(4, h.detailTriCount) + part(sizeof(dtBVNode), h.bvNodeCount) +
         part(sizeof(dtOffMeshConnection), h.offMeshConCount);
}

}  // namespace

std::optional<NavMeshData> build_navmesh_data(std::span<const Vec3> vertices, std::span<const uint32_t> indices,
                                              const NavBuildSettings& settings, std::string& error) {
  // `error` doubles as the verdict: this assignment clears whatever the caller left in it.
  error = check_settings(settings);
  if (error.empty()) error = check_geometry(vertices, indices);
  if (!error.empty()) return std::nullopt;

  std::vector<float> verts;
  verts.reserve(vertices.size() * 3);
  for (const Vec3& v : vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
  // The narrowing to int loses nothing, as check_geometry has bounded both the indices and the
  // vertex count.
  const std::vector<int> tris(indices.begin(), indices.end());
  const std::vector<unsigned char> areas = walkable_areas(vertices, indices, settings.max_slope);
  const int nverts = static_cast<int>(vertices.size());
  const int ntris = static_cast<int>(areas.size());

  // For failures found by this function itself; `fail` below serves the Recast stages.
  auto reject = [&](std::string why) {
    error = std::move(why);
    return std::optional<NavMeshData>{};
  };

  rcConfig cfg{};
  cfg.cs = settings.cell_size;
  cfg.ch = settings.cell_height;
  cfg.walkableSlopeAngle = settings.max_slope;
  // World units become whole cells, rounded against the agent: height and radius up, climb down.
  // With cells 0.25 high, a height of 1.8 (7.2 cells) becomes 8 and a climb of 0.6 (2.4 cells)
  // becomes 2.
  cfg.walkableHeight = static_cast<int>(std::ceil(settings.agent_height / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(settings.max_climb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(settings.agent_radius / cfg.cs));
  // Less than one cell truncates to 0, which makes Recast leave long edges unsplit.
  cfg.maxEdgeLen = static_cast<int>(settings.max_edge_length / cfg.cs);
  cfg.maxSimplificationError = settings.max_edge_error;
  // An area in square units becomes a number of cells: 2 square units at a cell size of 0.5 are 2
  // / 0.25 = 8 cells, and the merge limit is then 48.
  cfg.minRegionArea = static_cast<int>(settings.min_region_area / (cfg.cs * cfg.cs));
  cfg.mergeRegionArea = cfg.minRegionArea * 6;  // small regions are merged into neighbours
  cfg.maxVertsPerPoly = kVertsPerPoly;
  cfg.detailSampleDist = cfg.cs * 6;
  cfg.detailSampleMaxError = cfg.ch;
  // Bounds cover every vertex, even one that no triangle uses, so a stray far vertex enlarges the
  // grid.
  rcCalcBounds(verts.data(), nverts, cfg.bmin, cfg.bmax);
  // A cell of margin round the geometry: Recast's rasteriser must not meet a triangle on the grid's
  // border, nor a grid with no cells across (all geometry in one vertical plane). Above the highest
  // surface there is room for an agent to stand on it.
  cfg.bmin[0] -= cfg.cs;
  cfg.bmin[2] -= cfg.cs;
  cfg.bmax[0] += cfg.cs;
  cfg.bmax[2] += cfg.cs;
  cfg.bmax[1] += settings.agent_height;
  // Counted in double and tested before rcCalcGridSize, which converts to int. A span of 200 units
  // at a cell size of 0.25 gives 800 cells plus 2 of margin, and 802 × 802 = 643,204 is well
  // within kMaxGridCells.
  const double cells_x = std::ceil((cfg.bmax[0] - cfg.bmin[0]) / cfg.cs);
  const double cells_z = std::ceil((cfg.bmax[2] - cfg.bmin[2]) / cfg.cs);
  if (cells_x * cells_z > static_cast<double>(kMaxGridCells))
    return reject(fmt::format("the geometry spans {} × {} cells, more than one tile holds; raise the cell size",
                              cells_x, cells_z));
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  BuildContext ctx;
  auto fail = [&](const char* step) {
    error = ctx.first_error().empty() ? fmt::format("navmesh build failed at {}", step)
                                      : fmt::format("navmesh build failed at {}: {}", step, ctx.first_error());
    return std::optional<NavMeshData>{};
  };

  std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return fail("the heightfield");
  if (!rcRasterizeTriangles(&ctx, verts.data(), nverts, tris.data(), areas.data(), ntris, *solid, cfg.walkableClimb))
    return fail("rasterising");
  // This filter can only add walkable spans (low kerbs next to walkable ground); the two after it
  // only take them away. Run later, it could bring back spans they had refused.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
    return fail("the compact heightfield");
  // The compact heightfield has its own copy of the spans, so the memory is released before the
  // later stages allocate.
  solid.reset();
  // Shrinks the walkable area by the radius, so that a path can treat the agent as a point. It
  // comes before the distance field, which is measured from the borders left here.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return fail("eroding by the agent radius");
  if (!rcBuildDistanceField(&ctx, *chf)) return fail("the distance field");
  // The border size is 0 because a single tile has no neighbours to overlap.
  if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return fail("regions");

  std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
    return fail("contours");
  std::unique_ptr<rcPolyMesh, PolyMeshDeleter> pmesh(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh)) return fail("polygons");
  std::unique_ptr<rcPolyMeshDetail, DetailDeleter> dmesh(rcAllocPolyMeshDetail());
  // Samples surface heights from the compact heightfield, which therefore has to live until here.
  if (!dmesh ||
      !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
    return fail("the detail mesh");

  // Recast counts an empty result as success, for instance when all triangles are too steep.
  if (pmesh->npolys == 0) return reject("no walkable surface in the geometry");
  // Polygons store vertex indices in 16 bits, with 0xffff reserved to mean none.
  if (pmesh->nverts >= 0xffff)
    return reject(fmt::format("{} navmesh vertices are more than one tile holds; raise the cell size",
                              pmesh->nverts));
  // rcBuildPolyMesh leaves the flags at 0, so without this loop default queries would find no
  // polygon.
  for (int i = 0; i < pmesh->npolys; ++i)
    pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

  // Zeroed fields mean no off-mesh connections. The pointers set below are borrowed from pmesh and
  // dmesh, which must outlive dtCreateNavMeshData.
  dtNavMeshCreateParams params{};
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = pmesh->flags;
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  params.detailMeshes = dmesh->meshes;
  params.detailVerts = dmesh->verts;
  params.detailVertsCount = dmesh->nverts;
  params.detailTris = dmesh->tris;
  params.detailTriCount = dmesh->ntris;
  // These three are in world units, unlike the cell counts in cfg.
  params.walkableHeight = settings.agent_height;
  params.walkableRadius = settings.agent_radius;
  params.walkableClimb = settings.max_climb;
  // Polygon vertices are stored in cells; this origin with cs and ch turns them back into world
  // positions.
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int data_size = 0;
  if (!dtCreateNavMeshData(&params, &data, &data_size)) return reject("navmesh data could not be created");
  NavMeshData out(data, data + data_size);
  dtFree(data);
  return out;
}

NavMeshPtr load_navmesh(std::span<const unsigned char> data, std::string& error) {
  // Detour reads the tile's parts where its header's counts place them and checks nothing but the
  // header's magic and version, so the sizes are checked here first.
  if (data.size() < sizeof(dtMeshHeader)) {
    error = fmt::format("{} bytes are too few for a navmesh tile", data.size());
    return nullptr;
  }
  dtMeshHeader header;
  // Copied out because the bytes may not be aligned for a header.
  std::memcpy(&header, data.data(), sizeof header);
  const std::optional<size_t> expected = tile_size(header);
  // The sizes must match exactly, so trailing bytes are refused as well as missing ones. The
  // INT_MAX test is for init, which takes the size as an int.
  if (!expected || *expected != data.size() || data.size() > INT_MAX) {
    error = expected ? fmt::format("the navmesh tile is {} bytes where its header counts {}", data.size(), *expected)
                     : "the navmesh tile's header has negative counts";
    return nullptr;
  }
  // Detour takes the buffer over and writes its links into it, so it gets a copy of its own.
  NavMeshPtr mesh(dtAllocNavMesh());
  // Must come from dtAlloc: with DT_TILE_FREE_DATA the mesh releases the buffer through dtFree.
  auto* copy = static_cast<unsigned char*>(dtAlloc(data.size(), DT_ALLOC_PERM));
  if (!mesh || !copy) {
    dtFree(copy);
    error = "out of memory for the navmesh";
    return nullptr;
  }
  std::copy(data.begin(), data.end(), copy);
  // The mesh owns the buffer only once init succeeds, so a refused one is freed here.
  if (dtStatusFailed(mesh->init(copy, static_cast<int>(data.size()), DT_TILE_FREE_DATA))) {
    dtFree(copy);
    error = "navmesh data could not be loaded";
    return nullptr;
  }
  return mesh;
}

NavMeshPtr build_navmesh(std::span<const Vec3> vertices, std::span<const uint32_t> indices,
                         const NavBuildSettings& settings, std::string& error) {
  const std::optional<NavMeshData> data = build_navmesh_data(vertices, indices, settings, error);
  // A fresh build passes through the same loader and checks as data read from a file.
  return data ? load_navmesh(*data, error) : nullptr;
}

}  // namespace eng::nav
