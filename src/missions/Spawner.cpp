/*
 * Keeps a tagged population topped up. update checks the count, then the clock, then draws a
 * random offset and lets spawn_point settle the height before it creates the copy. start begins
 * the clock, so the first copy also waits timeSpawn.
 */
#include "missions/Spawner.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>

#include "platform/engine.h"
#include "platform/mesh_renderer.h"
#include "platform/random.h"
#include "platform/reflect.h"
#include "platform/terrain.h"

namespace {
// A whole number from -radius to radius - 1 (radius 0: 0), the bounds held in int range.
int square_offset(int radius) {
  // Negating INT_MIN would overflow an int, so the negation is done in 64 bits.
  const int64_t r = radius;
  return eng::Rand::range(static_cast<int>(std::clamp<int64_t>(-r, INT_MIN, INT_MAX)), radius);
}
}  // namespace

void Spawner::start() {
  // The spawner's own mesh is hidden; an object without a renderer works too.
  if (auto* renderer = game_object().get_component<eng::MeshRenderer>()) renderer->set_enabled(false);
  timetemp = static_cast<float>(eng::Time::time());
}

eng::Vec3 Spawner::spawn_point(eng::Vec3 candidate) {
  const eng::Vec3 from = candidate + eng::Vec3(0, 100, 0);
  const std::optional<eng::RaycastHit> ground = eng::Terrain::ground_below(from);
  // Candidate height 10 with ground at 4: the search starts at 110 and the copy stands at 5.
  return {candidate.x, (ground ? ground->point.y : from.y) + 1, candidate.z};
}

void Spawner::update() {
  // Returning here leaves timetemp alone, so waiting time keeps building up while the limit is
  // reached.
  if (eng::Engine::current().count_with_tag(Objectman->tag()) >= enemyCount) return;
  const float now = static_cast<float>(eng::Time::time());
  if (!(now > timetemp + timeSpawn)) return;
  timetemp = now;
  const eng::Vec3 position = transform().position();
  const int dx = square_offset(radiun);
  const int dz = square_offset(radiun);
  // The candidate's height is the spawner's own added to its position: twice its height.
  const eng::Vec3 candidate = position + eng::Vec3(static_cast<float>(dx), position.y, static_cast<float>(dz));
  eng::instantiate(*Objectman, spawn_point(candidate), eng::kIdentity);
}

ENG_REGISTER_TYPE(Spawner, eng::Behaviour) {
  ENG_FIELD(Objectman);
  ENG_FIELD(enemyCount);
  ENG_FIELD(timeSpawn);
  ENG_FIELD(radiun);
  ENG_FIELD(timetemp);
  register_snake_copies(type);
}
