#include "missions/TimedSpawners.h"

#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/fault.h"
#include "platform/random.h"
#include "platform/reflect.h"

void TimedSpawner::update() {
  if (timer > 0) timer -= eng::Time::delta_time();
  if (timer <= 0) {
    i = eng::Rand::range(0, kPointsUsed);
    const eng::Transform& point = eng::at(points, i)->transform();
    eng::instantiate(*enemyspawn, point.position(), point.rotation());
    // Set, not added to: the period is rounded up to whole frames.
    timer = kPeriod;
  }
  // The template itself, which is never in the world: its copies keep their own clip.
  enemyspawn->require_component<eng::Animation>().play("RunForward");
}

ENG_REGISTER_TYPE(TimedSpawner, eng::Behaviour) {
  ENG_FIELD(enemyspawn);
  ENG_FIELD(points);
  ENG_FIELD(timer);
  ENG_FIELD(i);
}
ENG_REGISTER_TYPE(spawner, TimedSpawner) { register_snake_copies(type); }
ENG_REGISTER_TYPE(spawnerstatic, TimedSpawner) { register_snake_copies(type); }
