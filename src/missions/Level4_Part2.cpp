/*
 * Shows a distance that grows with game time after the first shot until it passes the one measured
 * in start. The soldier's clip goes through the virtual guards, so a derived class can pose more
 * soldiers.
 */
#include "missions/Level4_Part2.h"

#include "platform/engine.h"
#include "platform/reflect.h"
#include "platform/text_format.h"
#include "player/Gun.h"

namespace {
constexpr float kBulletTimeRate = 500;  // counted units per second of game time below scale 0.5
constexpr float kRate = 10;
}  // namespace

void Level4_Part2::start() {
  distance = between(*target, *player);
  guards("Idle");
  once = false;
}

void Level4_Part2::update() {
  count();
  complete_at(20);
}

void Level4_Part2::guards(std::string_view clip) { play(*soldier, clip); }

void Level4_Part2::count() {
  if (Gun::shot) {
    if (!once) {
      initial = 0;
      guards("IdleAim");
      once = true;
    }
    // At rate 10 a frame of 0.02 seconds adds 0.2. The step that crosses `distance` is kept, so
    // the counter ends slightly above it.
    if (!(initial > distance)) initial += eng::Time::delta_time() * (eng::Time::time_scale() < 0.5f ? kBulletTimeRate : kRate);
  }
  bulletdistance->text = eng::format_fixed(initial, 2);
  eng::log_info(type().name, bulletdistance->text);
}

ENG_REGISTER_TYPE(Level4_Part2, MissionScript) {
  ENG_FIELD(target);
  ENG_FIELD(player);
  ENG_FIELD(soldier);
  ENG_FIELD(bulletdistance);
  ENG_FIELD(distance);
  ENG_FIELD(initial);
  ENG_FIELD(once);
  register_snake_copies(type);
}
