#pragma once
// A test behaviour: builds the part "eyes" under its own object from a mesh and a material of the
// scene's and the bones of `eye`'s renderer.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "platform/material.h"
#include "platform/mesh.h"
#include "platform/resources.h"
#include "snake_copies/SnakeCarrier.h"

class Test : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  eng::Ref<eng::GameObject> eye;
  eng::ResourceRef<eng::Mesh> mesh;
  eng::ResourceRef<eng::Material> material;
  eng::Ref<eng::GameObject> avatar;  // the skeleton description for animation; never read

  void start() override { OnChangeMesh(); }

  void OnChangeMesh();
};
