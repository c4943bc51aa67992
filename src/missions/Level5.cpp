/*
 * Each frame turns the health bar into the failure mark, the score into the completion mark and
 * the score again into the kill countdown.
 */
#include "missions/Level5.h"

#include "missions/GuiScript.h"
#include "platform/reflect.h"
#include "player/General.h"

void Level5::start() {
  clear_marks();
  counter = 10;
  levelcompletionscore = 100;
}

void Level5::update() {
  const General& hud = GeneralScript->require_component<General>();
  if (hud.HealthBar->fill_amount() == 0) GuiScript::failed = true;
  complete_at(levelcompletionscore);
  counter = count_for(General::score, counter);
}

int Level5::count_for(int score, int current) {
  // Scores between steps keep the old count: 30 gives 7, 35 returns `current`, 120 gives 0.
  if (score < 0 || score > 200 || score % 10 != 0) return current;
  return score >= 100 ? 0 : 10 - score / 10;
}

ENG_REGISTER_TYPE(Level5, MissionScript) {
  ENG_STATIC(counter);
  ENG_FIELD(levelcompletionscore);
  ENG_FIELD(GeneralScript);
  register_snake_copies(type);
}
