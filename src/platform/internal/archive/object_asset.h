#pragma once
// An object archive read and checked, before any scene object is made: the assets of its manifest,
// each a forest of nodes with meshes, materials, skins, colliders and clips in engine coordinates.
// Reading needs no engine, so the fuzzer and the tools can run it alone.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/animation.h"
#include "platform/material.h"
#include "platform/math.h"
#include "platform/mesh.h"

namespace eng {

// What a file may hold at most; a larger one is refused before it is read further.
struct ArchiveLimits {
  uint64_t file_bytes = 64ull << 20;
  uint64_t entry_bytes = 32ull << 20;
  uint64_t total_bytes = 128ull << 20;
  uint64_t entries = 256;
  uint64_t vertices = 1u << 20;   // per asset
  uint64_t pixels = 4096ull * 4096ull;  // per asset, every texture together
  uint32_t joints = 64;           // per skin (the renderer's bone matrices)
  uint32_t nodes = 4096;
  uint32_t depth = 64;            // of the node forest
};

struct AssetCollider {
  enum class Shape { Capsule, Box, Sphere };
  Shape shape = Shape::Capsule;
  Vec3 center{0, 0, 0};
  Vec3 size{1, 1, 1};  // box
  float radius = 0.5f;  // capsule, sphere
  float height = 2;     // capsule
  int direction = 1;    // capsule: 0 x, 1 y, 2 z
  bool trigger = false;
};

struct AssetNode {
  std::string name;
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1, 1, 1};
  std::vector<int> children;  // node indices, in order
  bool active = true;
  std::string tag = "Untagged";
  int layer = 0;
  std::optional<AssetCollider> collider;
  int renderer = -1;  // index into ObjectAsset::renderers
};

// A node's mesh drawn as a skinned renderer: bones are node indices, in the skin's joint order.
struct AssetRenderer {
  std::shared_ptr<const Mesh> mesh;
  std::vector<std::shared_ptr<const Material>> materials;
  std::vector<int> bones;
  int root_bone = -1;
};

struct ObjectAsset {
  std::string name;
  // The object named by the asset, over the glTF scene's roots (its children); the scene's extras
  // give its flags and collider.
  AssetNode root;
  std::vector<AssetNode> nodes;
  std::vector<AssetRenderer> renderers;
  std::vector<std::shared_ptr<const AnimationClip>> clips;  // curve paths from the asset's object
  std::vector<std::shared_ptr<const Texture>> textures;     // named "ASSET/IMAGE"
};

struct ObjectArchive {
  std::vector<ObjectAsset> assets;  // manifest order
  const ObjectAsset* find(std::string_view name) const;
};

// A named file of an archive, read whole.
struct ArchiveEntry {
  std::string name;
  std::vector<uint8_t> bytes;
};

// Reads a zip held in memory: stored and deflated entries, every rule of the container checked.
// Throws eng::Fault with what is wrong.
std::vector<ArchiveEntry> read_zip_entries(std::span<const uint8_t> zip, const ArchiveLimits& limits);

// Reads one binary glTF file into an asset named `name`; throws eng::Fault "what and where".
ObjectAsset read_glb_asset(std::span<const uint8_t> glb, const std::string& name, const ArchiveLimits& limits);

// The whole archive: container, manifest, every asset. Faults read "archive LABEL: ...".
ObjectArchive read_object_archive(std::span<const uint8_t> zip, const std::string& label,
                                  const ArchiveLimits& limits = {});

}  // namespace eng
