/*
 * Takes the target's pose at start as the rest pose, compares the rotation with it each frame and
 * puts position and rotation back together after the wait. Clearing the flag at that point lets
 * the next knock begin a new wait.
 */
#include "missions/DummyTarget.h"

#include "platform/engine.h"
#include "platform/reflect.h"
#include "platform/transform.h"

void DummyTarget::start() {
  if (Target) {
    positionTemp = Target->transform().position();
    rotationTemp = Target->transform().rotation();
  }
  timeTemp = static_cast<float>(eng::Time::time());
}

void DummyTarget::update() {
  if (!Target) return;
  eng::Transform& target = Target->transform();
  // Only a turn counts as a knock: a target shifted without turning stays where it was moved.
  if (!hited && !eng::same_rotation(target.rotation(), rotationTemp)) {
    hited = true;
    timeTemp = static_cast<float>(eng::Time::time());
  }
  // A knock seen at time 12 is undone once time passes 17 at scale 1, or 14.5 at scale 0.5.
  if (hited && eng::Time::time() > timeTemp + 5.0 * eng::Time::time_scale()) {
    target.set_position_and_rotation(positionTemp, rotationTemp);
    hited = false;
  }
}

ENG_REGISTER_TYPE(DummyTarget, eng::Behaviour) {
  ENG_FIELD(Target);
  ENG_FIELD(positionTemp);
  ENG_FIELD(rotationTemp);
  ENG_FIELD(hited);
  ENG_FIELD(timeTemp);
  register_snake_copies(type);
}
