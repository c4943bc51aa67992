/*
 * Does the work of the copied snake routines that reaches past their carrier: sound, points, food,
 * wrapping, stored results and the reload. It holds no state of its own and finds the display and
 * the placer through their static instances, so a call that needs one faults when there is none.
 */
#include "snake_copies/SnakeCarrier.h"

#include "frontend/SettingKeys.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "snake/FoodMaker.h"
#include "snake/MainUIController.h"
#include "snake/SnakeBuilds.h"

namespace snake_copies {

void play_at_origin(const eng::ResourceRef<eng::AudioClip>& clip) {
  if (!clip) eng::fault("no clip to play");
  eng::AudioSource::play_clip_at_point(clip, {0, 0, 0});
}

void add_points(int s, int l) { MainUIController::Instance().UpdateUI(s, l); }

void add_reward_points() {
  // Taken before the draw but dereferenced after it: with no display, the random number is used up
  // before the fault.
  const eng::Ref<MainUIController> display = MainUIController::_instance;
  const int k = eng::Rand::range(5, 15);
  (*display).UpdateUI(10 * k, 1);
}

void place_new_food() {
  // The same order as for reward points: the draw happens even when the placer turns out to be
  // missing.
  const eng::Ref<FoodMaker> placer = FoodMaker::_instance;
  const int r = eng::Rand::range(0, 100);
  (*placer).MakeFood(r < 20);
}

bool walls_on() { return MainUIController::Instance().hasBorder; }

void wrap(eng::Transform& head, const std::string& edge) {
  // An edge name outside the four leaves the head in place. "Right" at x 630 gives 240 - 630 =
  // -390.
  const eng::Vec3 p = head.local_position();
  if (edge == "Up") head.set_local_position({p.x, 30 - p.y, p.z});
  else if (edge == "Down") head.set_local_position({p.x, -30 - p.y, p.z});
  else if (edge == "Left") head.set_local_position({180 - p.x, p.y, p.z});
  else if (edge == "Right") head.set_local_position({240 - p.x, p.y, p.z});
}

void store_results() {
  // The display is looked up anew for every read.
  keys::write(keys::kSnakeLastLength, MainUIController::Instance().length);
  keys::write(keys::kSnakeLastScore, MainUIController::Instance().score);
  // Only a strictly higher score replaces the best pair. A fault part way through leaves the keys
  // already written.
  if (keys::read(keys::kSnakeBestScore) < MainUIController::Instance().score) {
    keys::write(keys::kSnakeBestLength, MainUIController::Instance().length);
    keys::write(keys::kSnakeBestScore, MainUIController::Instance().score);
  }
}

eng::Routine game_over_wait(float t) {
  co_await eng::WaitSeconds{t};
  eng::Scenes::load(snake_builds::kGame);
}

}  // namespace snake_copies
