#pragma once
// A test behaviour: logs the shipped data path and the eye list's names, then builds the part "eye"
// at the top of the scene from `eyeobj` and the part "hair" under its own object from `hairobj`.
#include <string>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "snake_copies/SnakeCarrier.h"

class FemaleTarget : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  eng::Ref<eng::GameObject> eyeobj;
  eng::Ref<eng::GameObject> hairobj;

  void start() override;

  void OnChangeAvatar();
  void OnChangeParts(const std::string& name, const eng::Ref<eng::GameObject>& target);
};
