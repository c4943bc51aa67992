#pragma once
// Baked navigation meshes: a scene's mesh written ahead of time as Detour's tile data, read at load
// in place of a Recast build while its key (a hash of all the mesh is built from) still matches.
//
// A file is <dir>/<scene>.navmesh: a header and Detour's tile data.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "platform/internal/navigation/navmesh_builder.h"
#include "platform/math.h"
#include "platform/navigation_types.h"

namespace eng::nav {

using NavMeshKey = uint64_t;

// The start of a file; the tile data follows it.
struct BakedNavMeshHeader {
  char magic[4];
  uint32_t format;
  NavMeshKey key;
  uint64_t data_size;
  uint64_t data_hash;  // FNV-1a of the tile data
};

// A hash of the triangles, the settings that shape the mesh and the versions of the file format
// and of Detour's tile data. Equal keys build equal meshes.
NavMeshKey navmesh_key(std::span<const Vec3> vertices, std::span<const uint32_t> indices,
                       const NavBuildSettings& settings);

// Writes the scene's file (through a temporary file, so that an interrupted write leaves none);
// false with `error` set when it cannot.
bool write_baked_navmesh(const std::filesystem::path& dir, std::string_view scene, NavMeshKey key,
                         std::span<const unsigned char> data, std::string& error);

// The scene's baked mesh when its file has `key` and whole data Detour accepts. Otherwise null, and
// `why` says what is wrong with the file (missing, made from other geometry or settings, damaged).
NavMeshPtr read_baked_navmesh(const std::filesystem::path& dir, std::string_view scene, NavMeshKey key,
                              std::string& why);

}  // namespace eng::nav
