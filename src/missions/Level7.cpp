/*
 * One script serves two builds: a repeating tick speeds the car up after the delay, then takes the
 * escape radius and the completing score from the build index.
 */
#include "missions/Level7.h"

#include "missions/Builds.h"
#include "platform/engine.h"
#include "platform/reflect.h"

void Level7::start() {
  escape = false;
  // Replaces whatever value the field held before the start.
  delay = 0.5f;
  invoke_repeating<&Level7::_Update>(kFirstTick, kTickPeriod);
}

void Level7::_Update() {
  distance = between(*destination, game_object());
  if (delay_over(delay)) set_speed(*car, 2.5f);
  const int build = eng::Scenes::build_index();
  // In the convoy both tests can hold on one tick, each making its own request.
  if (build == builds::kConvoy && distance < 15) {
    escape = true;
    LevelFailed();
  }
  if (distance < 2) {
    escape = true;
    LevelFailed();
  }
  // In a build that is neither of these two, the tick marks no completion.
  if (build == builds::kDealerCar) complete_at(20);
  if (build == builds::kConvoy) complete_at(10);
}

ENG_REGISTER_TYPE(Level7, EscapeScript) {
  ENG_STATIC(escape);
  ENG_FIELD(car);
  ENG_FIELD(destination);
  ENG_FIELD(delay);
  ENG_METHOD(_Update);
  register_snake_copies(type);
}
