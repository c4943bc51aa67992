#pragma once
// Triangle meshes by name: the built-in shapes and Wavefront OBJ files of assets/meshes.
//
// Engine coordinates are left-handed (+X right, +Y up, +Z forward). A triangle's front face is the
// one its vertices go round clockwise when seen from the front, so its outward normal is
// cross(b - a, c - a).
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace eng {

// A range of a mesh's indices drawn with one material.
struct SubMesh {
  uint32_t first_index = 0;
  uint32_t index_count = 0;
};

struct Mesh {
  std::string name;
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;   // one per vertex, unit length
  std::vector<Vec2> uvs;       // one per vertex
  std::vector<uint32_t> indices;  // three per triangle
  // Empty: the whole index list is one sub-mesh.
  std::vector<SubMesh> submeshes;
  // Skinning: four joints and weights per vertex (or none), one bind pose per joint. A bind pose
  // takes a point of the mesh into its joint's space.
  std::vector<std::array<uint16_t, 4>> joints;
  std::vector<Vec4> weights;
  std::vector<Mat4> bind_poses;

  size_t triangle_count() const { return indices.size() / 3; }
  size_t submesh_count() const { return submeshes.empty() ? 1 : submeshes.size(); }
  SubMesh submesh(size_t i) const {
    return submeshes.empty() ? SubMesh{0, static_cast<uint32_t>(indices.size())} : submeshes[i];
  }
  bool skinned() const { return !bind_poses.empty() && joints.size() == vertices.size(); }
};

// "Cube" (1 m, centred), "Sphere" (diameter 1), "Capsule" (height 2, diameter 1, along Y),
// "Cylinder" (height 2, diameter 1, along Y), "Plane" (10 x 10 m in XZ, facing +Y, 10 x 10 cells),
// "Quad" (1 x 1 m in XY, facing -Z); nullopt for another name.
std::optional<Mesh> builtin_mesh(std::string_view name);
const std::vector<std::string_view>& builtin_mesh_names();

// The result of reading a mesh file: a mesh, or a one-line reason it could not be read.
struct MeshRead {
  std::shared_ptr<const Mesh> mesh;
  std::string error;
};

// Reads the OBJ subset of v, vt, vn and f (triangles and quads; indices v, v/t, v//n, v/t/n, negative
// counting back); o, g, s, usemtl, mtllib and comments are skipped. OBJ is right-handed with
// counter-clockwise front faces: X is mirrored and the winding reversed into engine coordinates.
// Faces without normals get the normals of their faces, averaged per vertex.
MeshRead read_obj(std::string_view text, std::string name);
// Reads a file; the mesh's name is the file's stem.
MeshRead read_obj_file(const std::filesystem::path& path);

}  // namespace eng
