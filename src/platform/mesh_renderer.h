#pragma once
// Visible objects as data: which mesh an object shows and with which materials (one per submesh;
// the built-in meshes and OBJ files have one). The renderer draws enabled renderers of active
// objects.
#include <vector>

#include "platform/component.h"
#include "platform/material.h"
#include "platform/mesh.h"
#include "platform/resources.h"

namespace eng {

class MeshFilter : public Component {
 public:
  ResourceRef<Mesh> mesh;
};

class MeshRenderer : public Component {
 public:
  std::vector<ResourceRef<Material>> materials;
};

}  // namespace eng
