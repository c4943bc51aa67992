#pragma once
// Records the root object of a ragdoll's hierarchy.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"

class AS_RagdollReplace : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> LootAtObject;
  void start() override;
};
