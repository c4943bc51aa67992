#include "player/CameraClone.h"

#include "platform/game_object.h"
#include "platform/reflect.h"

// The local pose is written last, so it decides when the two objects have different parents.
void CameraClone::fixed_update() {
  auto* camera = game_object().get_component<eng::Camera>();
  if (!Source || !camera) return;
  if (CopyFOV) camera->field_of_view = Source->field_of_view;
  const eng::Transform& source = Source->transform();
  transform().set_position(source.position());
  transform().set_rotation(source.rotation());
  transform().set_local_rotation(source.local_rotation());
  transform().set_local_position(source.local_position());
}

ENG_REGISTER_TYPE(CameraClone, eng::Behaviour) {
  register_snake_copies(type);
  ENG_FIELD(Source);
  ENG_FIELD(CopyFOV);
}
