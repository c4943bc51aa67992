#pragma once
// Times the mission from its start; once it is complete, fixes a time bonus, banks the mission's cash
// reward plus the bonus once, counts the total up on the end screen with a counting sound, then
// stops game time.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/ui_graphics.h"
#include "snake_copies/SnakeCarrier.h"

class LevelTimer : public SnakeCarrier<eng::Behaviour, snake_forms::kFieldsOnly> {
 public:
  static inline int bonus = 0;
  static inline int totalcash = 0;
  float timer = 0;
  bool timeronce = false;
  bool once = false;
  float temp = 0;
  bool audioonce = false;
  eng::Ref<eng::Text> timerbonus;
  eng::Ref<eng::Text> totalreward;
  eng::Ref<eng::GameObject> countaudio;

  void start() override;
  void on_enable() override;
  void update() override;
  void CountSoundOn();
  void CountSoundOff();
  void ScoreShow();
  eng::Routine DisplayTime();
};
