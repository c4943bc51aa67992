/*
 * Computes one matrix per joint from a renderer's bones and its mesh's bind poses, and blends
 * vertices by up to four such matrices. Index i must mean the same joint in bones, in bind_poses
 * and in the matrices given to skin_vertices().
 */
#include "platform/skinned_mesh_renderer.h"

#include "platform/reflect.h"

namespace eng {

ENG_REGISTER_TYPE(SkinnedMeshRenderer, Component) {
  ENG_FIELD(shared_mesh);
  ENG_FIELD(materials);
  ENG_FIELD(bones);
  ENG_FIELD(root_bone);
}

bool bone_matrices(const SkinnedMeshRenderer& renderer, std::vector<Mat4>& out) {
  const Mesh* mesh = renderer.shared_mesh.get();
  const size_t joints = mesh ? mesh->bind_poses.size() : 0;
  out.resize(joints);
  bool bound = joints > 0 && renderer.bones.size() == joints;
  for (size_t i = 0; bound && i < joints; ++i) {
    const Transform* bone = renderer.bones[i].get();
    if (!bone) {
      bound = false;
      break;
    }
    out[i] = bone->local_to_world() * mesh->bind_poses[i];
  }
  // One missing bone discards the matrices already computed: every joint gets the renderer's own
  // matrix, so weights that sum to 1 leave the mesh in its bind pose.
  if (!bound) {
    const Mat4 at_renderer = renderer.transform().local_to_world();
    std::fill(out.begin(), out.end(), at_renderer);
  }
  return bound;
}

std::vector<Vec3> skin_vertices(const Mesh& mesh, std::span<const Mat4> matrices) {
  std::vector<Vec3> out(mesh.vertices.size(), Vec3(0));
  const bool weighted = mesh.joints.size() == mesh.vertices.size() && mesh.weights.size() == mesh.vertices.size();
  for (size_t v = 0; v < mesh.vertices.size(); ++v) {
    const Vec4 p(mesh.vertices[v], 1);
    if (!weighted) {
      out[v] = matrices.empty() ? mesh.vertices[v] : Vec3(matrices[0] * p);
      continue;
    }
    Vec4 sum(0);
    for (int k = 0; k < 4; ++k) {
      const uint16_t j = mesh.joints[v][k];
      // An index past the matrices adds nothing, and the remaining weights are not rescaled.
      if (j < matrices.size()) sum += mesh.weights[v][k] * (matrices[j] * p);
    }
    out[v] = Vec3(sum);
  }
  return out;
}

}  // namespace eng
