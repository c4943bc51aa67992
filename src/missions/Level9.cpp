/*
 * Derives the kill counts from the score before asking release, so they stay current even while
 * completion is not tested.
 */
#include "missions/Level9.h"

#include "platform/reflect.h"
#include "player/General.h"

void Level9::start() {
  WaveScript::start();
  kills = 0;
}

void Level9::update() {
  // Integer division: a score of 35 counts as 3 kills and leaves 7.
  kills = General::score / 10;
  remaining = 10 - kills;
  if (!release()) return;
  complete_at(100);
}

ENG_REGISTER_TYPE(Level9, WaveScript) {
  ENG_STATIC(remaining);
  ENG_STATIC(kills);
  register_snake_copies(type);
}
