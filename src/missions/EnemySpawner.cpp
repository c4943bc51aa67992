/*
 * Each update passes a row of gates: player nearby, usable template, room under the limit, time
 * elapsed. Only when all are passed does it stamp the time, work out the point and draw the next
 * index, so a closed gate leaves the timer and the index as they were.
 */
#include "missions/EnemySpawner.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/reflect.h"
#include "platform/transform.h"

namespace {
constexpr float kGroundRay = 1000;

// A whole number within half of `scale` either way, the bound held in int range (NaN: 0).
int half_scale_offset(float scale) {
  // Casting a float outside the int range is undefined, hence the clamp; NaN would pass through
  // the clamp, so it is replaced first. The cast cuts the fraction: a scale of 5 gives 2.
  const int half = static_cast<int>(std::clamp(std::isnan(scale) ? 0.0f : scale / 2, -2e9f, 2e9f));
  return eng::Rand::range(-half, half);
}
}  // namespace

bool EnemySpawner::player_near() const {
  const eng::Vec3 position = transform().position();
  // The x scale doubles as a radius: at 20, players closer than 20 units count.
  const float reach = transform().local_scale().x;
  for (const eng::GameObject* player : eng::Engine::current().find_all_with_tag(PlayerTag))
    if (glm::distance(player->transform().position(), position) < reach) return true;
  return false;
}

void EnemySpawner::update() {
  if (PlayerEnter && !player_near()) return;
  // Recounted every frame, so an entry whose object is gone frees its place under the limit.
  ObjectsNumber = static_cast<int>(std::count_if(spawnList.begin(), spawnList.end(), [](const auto& o) { return bool(o); }));
  // The order matters: the sign and size tests come before the element is read, which also covers
  // an empty list.
  if (indexSpawn < 0 || static_cast<size_t>(indexSpawn) >= Objectman.size() || !Objectman[static_cast<size_t>(indexSpawn)] ||
      ObjectsNumber >= MaxObject)
    return;
  const float now = static_cast<float>(eng::Time::time());
  // In this form a NaN interval never passes. With timetemp 0 and TimeSpawn 3 the gate opens once
  // the time exceeds 3.
  if (!(now > timetemp + TimeSpawn)) return;
  timetemp = now;
  const eng::Vec3 scale = transform().local_scale();
  const int dx = half_scale_offset(scale.x);
  const int dz = half_scale_offset(scale.z);
  const eng::Vec3 point = transform().position() + eng::Vec3(static_cast<float>(dx), 0, static_cast<float>(dz));
  // The spawn would stand on the ground found below the point (on the point over nothing); it is
  // never made.
  eng::Physics::raycast(point, -eng::vec3::up, kGroundRay);
  indexSpawn = eng::Rand::range(0, static_cast<int>(Objectman.size()));
}

ENG_REGISTER_TYPE(EnemySpawner, eng::Behaviour) {
  ENG_FIELD(Objectman);
  ENG_FIELD(TimeSpawn);
  ENG_FIELD(MaxObject);
  ENG_FIELD(PlayerTag);
  ENG_FIELD(PlayerEnter);
  ENG_FIELD(indexSpawn);
  ENG_FIELD(timetemp);
  ENG_FIELD(spawnList);
  register_snake_copies(type);
  ENG_FIELD(ObjectsNumber);
}
