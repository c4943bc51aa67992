#pragma once
// A behaviour with no visible effect: at start it may pick a random navigation-mesh point near
// itself, which nothing uses; each frame it does nothing.
#include <optional>

#include "platform/behaviour.h"
#include "platform/math.h"
#include "snake_copies/SnakeCarrier.h"

class Characters_AI : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  float wanderRadius = 0;  // how far the random point may lie
  float wanderTimer = 0;   // seconds between picks
  float timer = 0;

  void start() override;
  // The navigation-mesh point nearest origin + dist x (a random point inside the unit sphere),
  // searched within dist; none when the mesh has no point there. The engine's navigation has no
  // areas, so `layermask` (-1: all) is accepted and not used.
  static std::optional<eng::Vec3> RandomNavSphere(eng::Vec3 origin, float dist, int layermask);
};
