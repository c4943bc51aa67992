#pragma once
// Records the root object of a ragdoll's hierarchy.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "snake_copies/SnakeCarrier.h"

class AS_RagdollReplace : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  eng::Ref<eng::GameObject> LootAtObject;
  void start() override;
};
