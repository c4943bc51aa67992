/*
 * Ties the start screen's toggles to the stored settings that the game scene reads when it loads.
 * awake fills in the two result lines, start turns the stored skin and wall choice into toggle
 * states, and the handlers store later changes. StartGame passes nothing along, so the store is
 * the only link between the two scenes.
 */
#include "snake/StartUIController.h"

#include <string>
#include <string_view>

#include "frontend/SettingKeys.h"
#include "platform/engine.h"
#include "platform/reflect.h"
#include "snake/SnakeBuilds.h"

namespace {

// Sprite names; the two body names are used in turn along the snake.
struct Skin {
  std::string_view head, body1, body2;
};
constexpr Skin kBlue{"sh01", "sb0101", "sb0102"};
constexpr Skin kYellow{"sh02", "sb0201", "sb0202"};

// The three names are written together so that head and body stay in one skin.
void store_skin(const Skin& skin) {
  keys::write(keys::kSnakeHead, skin.head);
  keys::write(keys::kSnakeBody1, skin.body1);
  keys::write(keys::kSnakeBody2, skin.body2);
}

// The label already holds the words before the length, so 12 and 340 read "上次：长度12，分数340".
std::string result_text(const char* label, const keys::IntKey& length, const keys::IntKey& score) {
  return label + std::to_string(keys::read(length)) + "，分数" + std::to_string(keys::read(score));
}

}  // namespace

void StartUIController::awake() {
  lastText->text = result_text("上次：长度", keys::kSnakeLastLength, keys::kSnakeLastScore);
  bestText->text = result_text("最好：长度", keys::kSnakeBestLength, keys::kSnakeBestScore);
}

void StartUIController::start() {
  // Home pressed while paused leaves time standing; the start screen runs at normal speed.
  eng::Time::set_time_scale(1);
  // With nothing stored the default matches blue; a stored head other than blue's leads to yellow.
  if (keys::read(keys::kSnakeHead, "sh01") == kBlue.head) {
    blue->set_is_on(true);
    // Storing again fills in the body names on a first run too, which the game reads without a
    // fallback.
    store_skin(kBlue);
  } else {
    yellow->set_is_on(true);
    store_skin(kYellow);
  }
  if (keys::read(keys::kSnakeBorder) == 1) {
    border->set_is_on(true);
    keys::write(keys::kSnakeBorder, 1);
  } else {
    noBorder->set_is_on(true);
    // Values other than 1 are settled as 0 here, before the game scene, which treats every nonzero
    // value as walls on.
    keys::write(keys::kSnakeBorder, 0);
  }
}

// A toggle going off is ignored; the one that comes on stores its own choice.
void StartUIController::BlueSelected(bool isOn) {
  if (isOn) store_skin(kBlue);
}

void StartUIController::YellowSelected(bool isOn) {
  if (isOn) store_skin(kYellow);
}

void StartUIController::BorderSelected(bool isOn) {
  if (isOn) keys::write(keys::kSnakeBorder, 1);
}

void StartUIController::NoBorderSelected(bool isOn) {
  if (isOn) keys::write(keys::kSnakeBorder, 0);
}

void StartUIController::StartGame() { eng::Scenes::load(snake_builds::kGame); }

ENG_REGISTER_TYPE(StartUIController, eng::Behaviour) {
  ENG_FIELD(lastText);
  ENG_FIELD(bestText);
  ENG_FIELD(blue);
  ENG_FIELD(yellow);
  ENG_FIELD(border);
  ENG_FIELD(noBorder);
  ENG_METHOD(BlueSelected);
  ENG_METHOD(YellowSelected);
  ENG_METHOD(BorderSelected);
  ENG_METHOD(NoBorderSelected);
  ENG_METHOD(StartGame);
  register_snake_copies(type);
}
