/*
 * Adds one frame's time to the timer at start and, if that reaches wanderTimer, samples a
 * navigation point and clears the timer.
 */
#include "missions/Characters_AI.h"

#include "platform/engine.h"
#include "platform/navigation.h"
#include "platform/random.h"
#include "platform/reflect.h"
#include "platform/transform.h"

namespace {
constexpr int kAllAreas = -1;
}  // namespace

void Characters_AI::start() {
  timer += eng::Time::delta_time();
  if (timer >= wanderTimer) {
    RandomNavSphere(transform().position(), wanderRadius, kAllAreas);
    timer = 0;
  }
}

std::optional<eng::Vec3> Characters_AI::RandomNavSphere(eng::Vec3 origin, float dist, int /*layermask*/) {
  const eng::Vec3 around = origin + eng::Rand::inside_unit_sphere() * dist;
  // The search is centred on the random point, not on origin: with dist 10 the result can lie up
  // to 20 from origin.
  if (std::optional<eng::NavSample> sample = eng::NavMesh::sample_position(around, dist)) return sample->position;
  return std::nullopt;
}

ENG_REGISTER_TYPE(Characters_AI, eng::Behaviour) {
  ENG_FIELD(wanderRadius);
  ENG_FIELD(wanderTimer);
  ENG_FIELD(timer);
  register_snake_copies(type);
}
