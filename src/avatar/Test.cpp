/*
 * Adds a child object whose skinned renderer combines the given mesh and material with bones
 * borrowed from another renderer.
 */
#include "avatar/Test.h"

#include "platform/engine.h"
#include "platform/reflect.h"
#include "platform/skinned_mesh_renderer.h"

void Test::OnChangeMesh() {
  eng::GameObject& part = eng::Engine::current().create_object("eyes", &transform());
  auto& renderer = part.add_component<eng::SkinnedMeshRenderer>();
  renderer.materials = {material};
  renderer.shared_mesh = mesh;
  // The mesh's bone indices point into this list, so its order must match the mesh's skinning.
  renderer.bones = eye->require_component<eng::SkinnedMeshRenderer>().bones;
}

ENG_REGISTER_TYPE(Test, eng::Behaviour) {
  ENG_FIELD(eye);
  ENG_FIELD(mesh);
  ENG_FIELD(material);
  ENG_FIELD(avatar);
  ENG_METHOD(OnChangeMesh);
  register_snake_copies(type);
}
