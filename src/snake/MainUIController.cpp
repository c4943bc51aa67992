/*
 * Keeps the running game's totals, pause flag and wall flag, and shows them. awake publishes the
 * instance that the snake's code calls, and start applies the stored wall setting. Eating adds to
 * the totals through UpdateUI, while update works out the board's look from the score.
 */
#include "snake/MainUIController.h"

#include <string>

#include "frontend/SettingKeys.h"
#include "platform/color_text.h"
#include "platform/engine.h"
#include "platform/fault.h"
#include "platform/reflect.h"
#include "platform/transform.h"
#include "snake/SnakeBuilds.h"

namespace {

struct Stage {
  int from;           // score / 100, rounded down, at which the stage begins
  const char* color;  // "#RRGGBBAA"
  int number;         // 0: the endless stage
};

// Below the first row the scene's own colour and message stay.
constexpr Stage kStages[] = {
    {3, "#CCEEFFFF", 2}, {5, "#CCFFDBFF", 3}, {7, "#EBFFCCFF", 4}, {9, "#FFF3CCFF", 5}, {11, "#FFDACCFF", 0}};

}  // namespace

void MainUIController::awake() { _instance = this; }

void MainUIController::start() {
  // Home pressed while paused leaves time standing; a new game runs at normal speed.
  eng::Time::set_time_scale(1);
  // With walls off, hasBorder tells the snake's contact code to wrap the head at an edge instead
  // of killing it.
  if (keys::read(keys::kSnakeBorder) != 0) return;
  hasBorder = false;
  // Only the pictures are disabled; the edge objects stay, so touching them can still trigger the
  // wrap.
  for (eng::Transform* edge : bgImage->transform().children())
    if (eng::Image* wall = edge->game_object().get_component<eng::Image>()) wall->set_enabled(false);
}

void MainUIController::update() {
  // The last matching row wins, so the table must stay in ascending order. A score of 750 gives 7,
  // which passes rows 3, 5 and 7 and ends at stage 4.
  const int hundreds = score / 100;
  const Stage* stage = nullptr;
  for (const Stage& row : kStages)
    if (hundreds >= row.from) stage = &row;
  if (!stage) return;
  // The parse result is dereferenced without a test, so each colour in the table must be
  // parseable.
  tempColor = *eng::parse_html_color(stage->color);
  bgImage->color = tempColor;
  msgText->text = stage->number ? "阶段" + std::to_string(stage->number) : "无尽阶段";
}

// Both arguments are increments, not totals: food passes 5 and 1, taking a score of 95 to 100.
void MainUIController::UpdateUI(int s, int l) {
  score += s;
  length += l;
  scoreText->text = "得分:\n" + std::to_string(score);
  lengthText->text = "长度:\n" + std::to_string(length);
}

void MainUIController::Pause() {
  if (!isPause) {
    // The snake's steps are timed in game time, so scale 0 halts them; sprite 1 is the picture
    // shown while paused.
    eng::Time::set_time_scale(0);
    pauseImage->sprite = eng::at(pauseSprites, 1).name();
  } else {
    eng::Time::set_time_scale(1);
    pauseImage->sprite = eng::at(pauseSprites, 0).name();
  }
  isPause = !isPause;
}

void MainUIController::Home() { eng::Scenes::load(snake_builds::kStart); }

ENG_REGISTER_TYPE(MainUIController, eng::Behaviour) {
  ENG_STATIC(_instance);
  ENG_FIELD(hasBorder);
  ENG_FIELD(isPause);
  ENG_FIELD(score);
  ENG_FIELD(length);
  ENG_FIELD(msgText);
  ENG_FIELD(scoreText);
  ENG_FIELD(lengthText);
  ENG_FIELD(pauseImage);
  ENG_FIELD(pauseSprites);
  ENG_FIELD(bgImage);
  ENG_FIELD(tempColor);
  ENG_METHOD(UpdateUI);
  ENG_METHOD(Pause);
  ENG_METHOD(Home);
  register_snake_copies(type);
}
