/*
 * Each frame measures the distance to the player, fires if the previous update found him in range,
 * then repeats the range test to pick the clip and to set firing for the next frame. The range
 * itself is drawn once, at start.
 */
#include "missions/Attackers.h"

#include <array>
#include <utility>

#include "missions/Builds.h"
#include "missions/GuiScript.h"
#include "missions/Mover.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/reflect.h"
#include "player/General.h"

namespace {
// The score at which an attacker completes its mission, by build; other builds never.
constexpr std::array<std::pair<int, int>, 5> kCompletionScore{{{9, 100}, {14, 100}, {18, 100}, {11, 30}, {12, 200}}};
}  // namespace

void Attackers::start() {
  if (eng::Scenes::build_index() == builds::kPoliceMission) enemy->require_component<Mover>().set_enabled(false);
  attack = false;
  Target = eng::Engine::current().find_with_tag("Player");
  distanceToShoot = draw_range();
}

// The integer draw leaves out its upper bound, so 33 yields 32 at most.
float Attackers::draw_range() { return static_cast<float>(eng::Rand::range(28, 33)); }

void Attackers::update() {
  eng::GameObject& player = tagged(Target, "Player");
  distance = between(player, game_object());
  if (fire) {
    // The timer stands still while out of range. With fireRate 0.5, a timer of 0.01 and a 0.02
    // second frame give -0.01: one shot, then 0.5 again, without carrying the overshoot.
    if (fireTimer >= 0) fireTimer -= eng::Time::delta_time();
    if (fireTimer <= 0) {
      fireTimer = fireRate;
      eng::instantiate(*bullet, rayCastEmitter->position(), rayCastEmitter->rotation());
    }
  }
  attack = distance <= distanceToShoot;
  enemy->transform().look_at(player.transform().position());
  play(*enemy, attack ? "FireGun" : "RunForward");
  fire = attack;
  const int build = eng::Scenes::build_index();
  // Tested every frame, in range or not: build 11 calls complete_at(30), an unlisted build calls
  // nothing.
  for (const auto& [b, score] : kCompletionScore)
    if (b == build) complete_at(score);
}

ENG_REGISTER_TYPE(Attackers, MissionScript) {
  ENG_STATIC(attack);
  ENG_FIELD(enemy);
  ENG_FIELD(Target);
  ENG_FIELD(rayCastEmitter);
  ENG_FIELD(bullet);
  ENG_FIELD(fire);
  ENG_FIELD(fireRate);
  ENG_FIELD(fireTimer);
  ENG_FIELD(distance);
  ENG_FIELD(distanceToShoot);
  register_snake_copies(type);
}
