#pragma once
// Skinned meshes: a renderer whose mesh is bent by a list of bone transforms. Bone i of the list
// moves the vertices weighted to joint i of the mesh; the mesh's bind pose i takes them into that
// bone's space first. The renderer draws one sub-mesh per material, in order.
#include <span>
#include <vector>

#include "platform/component.h"
#include "platform/material.h"
#include "platform/mesh.h"
#include "platform/ref.h"
#include "platform/resources.h"
#include "platform/transform.h"

namespace eng {

class SkinnedMeshRenderer : public Component {
 public:
  ResourceRef<Mesh> shared_mesh;
  std::vector<ResourceRef<Material>> materials;
  std::vector<Ref<Transform>> bones;
  Ref<Transform> root_bone;

  // Whether the bones drove the mesh when the frame last drew it (false: drawn in its bind pose).
  bool skinned() const { return skinned_; }

 private:
  friend class SkinningService;
  bool skinned_ = false;
  bool warned_ = false;
};

// The world matrix of each joint of the renderer's mesh: the bone's world matrix times the joint's
// bind pose. Bones are read only through the renderer's list. When the list's length differs from
// the bind poses, or a bone reads none, every joint gets the renderer's object's world matrix (the
// mesh in its bind pose at the renderer) and the result is false. A mesh without bind poses is
// drawn at the renderer too (false). The one function behind both the window's renderer and the
// headless twin.
bool bone_matrices(const SkinnedMeshRenderer& renderer, std::vector<Mat4>& out);

// The headless twin of the vertex shader: the mesh's vertices moved by the joint matrices. A joint
// index past the matrices contributes nothing.
std::vector<Vec3> skin_vertices(const Mesh& mesh, std::span<const Mat4> matrices);

}  // namespace eng
