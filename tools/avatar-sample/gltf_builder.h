#pragma once
// Builds a small binary glTF asset from engine-space data: nodes, meshes of boxes weighted whole to
// one joint each, skins and rotation clips. glTF is right-handed, so X is mirrored and the triangle
// winding reversed on the way out (the archive reader undoes both).
#include <cstdint>
#include <string>
#include <vector>

#include <tiny_gltf.h>

#include "platform/math.h"

namespace avatar_sample {

struct Box {
  int joint = 0;  // index into the skin's joints
  eng::Vec3 center{0, 0, 0};
  eng::Vec3 size{1, 1, 1};
  int primitive = 0;  // boxes of one primitive share its material
};

struct RotationKey {
  float time = 0;
  eng::Vec3 euler{0, 0, 0};  // engine Euler degrees
};

class GltfBuilder {
 public:
  // A node at an offset from its parent (-1: a scene root), in engine coordinates.
  int add_node(const std::string& name, int parent, eng::Vec3 offset);
  void set_extras(int node, tinygltf::Value extras);
  void set_scene_extras(tinygltf::Value extras);
  // A skinned mesh on `node`: its boxes, one material colour per primitive, the joints (nodes) with
  // their bind positions in the asset's space.
  void add_skinned_boxes(int node, const std::vector<Box>& boxes, const std::vector<eng::Color>& colors,
                         const std::vector<int>& joints, const std::vector<eng::Vec3>& joint_positions);
  void add_rotation_clip(const std::string& name, int node, const std::vector<RotationKey>& keys, bool step);
  // The asset as a binary glTF file.
  std::vector<uint8_t> glb();

 private:
  int add_accessor(const void* data, size_t bytes, size_t count, int component_type, int type, int target = 0);

  tinygltf::Model model_;
  std::vector<uint8_t> bin_;
};

}  // namespace avatar_sample
