/*
 * Drives the snake from three sides: a repeating timer runs Move, update turns keys into a
 * direction or a new step interval, and trigger contacts decide between eating, dying and
 * wrapping. They share the step vector (x, y), which Move adds to the head's position at each
 * tick. Eating goes through the display and the food placer, and Die stops the timer, stores the
 * results and reloads the game after a wait.
 */
#include "snake/SnakeHead.h"

#include "frontend/SettingKeys.h"
#include "platform/audio.h"
#include "platform/collider_2d.h"
#include "platform/engine.h"
#include "platform/fault.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/reflect.h"
#include "platform/ui_graphics.h"
#include "snake/FoodMaker.h"
#include "snake/MainUIController.h"
#include "snake/SnakeBuilds.h"

namespace {

// A sprite by its stored name. Only a plain file name finds one (the checker when the picture is
// missing); a path finds none and draws a plain square.
eng::ResourceRef<eng::Sprite> stored_sprite(const std::string& name) {
  eng::ResourceRef<eng::Sprite> sprite = eng::resources().ref<eng::Sprite>(name);
  if (!sprite) eng::log_warning("SnakeHead", "no sprite named \"" + name + "\"");
  return sprite;
}

}  // namespace

void SnakeHead::awake() {
  canvas = &eng::Ref<eng::GameObject>(eng::Engine::current().find("Canvas"))->transform();
  // "sh02" is the fallback for a head that was never stored; the body names below have no fallback
  // here.
  game_object().require_component<eng::Image>().sprite = stored_sprite(keys::read(keys::kSnakeHead, "sh02")).name();
  eng::at(bodySprites, 0) = stored_sprite(keys::read(keys::kSnakeBody1));
  eng::at(bodySprites, 1) = stored_sprite(keys::read(keys::kSnakeBody2));
}

void SnakeHead::start() {
  // The snake sets off upwards, matching the unturned picture that face uses for up.
  restart_steps(velocity);
  x = 0;
  y = step;
}

bool SnakeHead::steerable() const { return !MainUIController::Instance().isPause && !isDie; }

// The angle and the vector must agree: 0 is up, 90 left, 180 down and -90 right.
void SnakeHead::face(float angle, int new_x, int new_y) {
  transform().set_local_euler_angles({0, 0, angle});
  x = new_x;
  y = new_y;
}

void SnakeHead::update() {
  const eng::InputState& input = eng::Engine::current().input();
  // At the default velocity the interval drops from 0.35 to about 0.15 seconds. A scene's velocity
  // must stay above 0.2 to leave a positive interval. Since a restart steps at once, pressing and
  // releasing Space each add a step.
  if (input.key_down(eng::Key::Space) && steerable()) restart_steps(velocity - 0.2);
  if (input.key_up(eng::Key::Space) && steerable()) restart_steps(velocity);
  // Each turn is tested against the vector the earlier tests left, so of several held keys the
  // last one that passes wins.
  if (input.key(eng::Key::W) && y != -step && steerable()) face(0, 0, step);
  // The vector test refuses a direct reversal into the body: while the snake moves up, y equals
  // step and S does nothing.
  if (input.key(eng::Key::S) && y != step && steerable()) face(180, 0, -step);
  if (input.key(eng::Key::A) && x != step && steerable()) face(90, -step, 0);
  if (input.key(eng::Key::D) && x != -step && steerable()) face(-90, step, 0);
}

void SnakeHead::restart_steps(double rate) {
  // Without the cancel, the old timer would keep running beside the new one and the snake would
  // step on both.
  cancel_invoke();
  invoke_repeating<&SnakeHead::Move>(0, rate);
}

void SnakeHead::Move() {
  // Saved before the head moves, because the first segment takes this place at the end.
  headPos = transform().local_position();
  transform().set_local_position(headPos + eng::Vec3(x, y, 0));
  if (bodyList.empty()) return;
  // Working from the tail reads each place before it is overwritten. With step 30, a head at y 60
  // and segments at 30 and 0 become 90, 60 and 30. The signed index matters: one segment gives a
  // start of -1, which skips the loop.
  for (int i = static_cast<int>(bodyList.size()) - 2; i >= 0; --i)
    bodyList[i + 1]->set_local_position(bodyList[i]->local_position());
  bodyList[0]->set_local_position(headPos);
}

void SnakeHead::Grow() {
  eng::AudioSource::play_clip_at_point(eatClip, {0, 0, 0});
  // The count before adding picks the sprite, so segments alternate 0, 1, 0, 1 from the head
  // backwards.
  const size_t n = bodyList.size();
  eng::GameObject& segment = eng::instantiate(*bodyTemplate, {2000, 2000, 0}, eng::kIdentity);
  segment.require_component<eng::Image>().sprite = eng::at(bodySprites, static_cast<long long>(n % 2)).name();
  // Parented with its local coordinates kept: it waits outside the board until the next step.
  segment.transform().set_parent(canvas.get(), false);
  // Joining at the tail, the segment takes at the next step the place the former last one leaves,
  // or the head's when it is the first.
  bodyList.push_back(&segment.transform());
}

void SnakeHead::Die() {
  eng::AudioSource::play_clip_at_point(dieClip, {0, 0, 0});
  cancel_invoke();
  // Besides recording the death, this makes steerable() false; otherwise a press of Space would
  // start the timer again.
  isDie = true;
  eng::instantiate(*dieEffect);
  MainUIController& ui = MainUIController::Instance();
  keys::write(keys::kSnakeLastLength, ui.length);
  keys::write(keys::kSnakeLastScore, ui.score);
  // The best pair follows the score alone: a tie keeps the stored pair, and a longer snake with a
  // lower score changes nothing.
  if (keys::read(keys::kSnakeBestScore) < ui.score) {
    keys::write(keys::kSnakeBestLength, ui.length);
    keys::write(keys::kSnakeBestScore, ui.score);
  }
  start_routine(GameOver(1.5f));
}

eng::Routine SnakeHead::GameOver(float t) {
  // The wait leaves time for the death effect before the scene, and this object with it, is
  // replaced.
  co_await eng::WaitSeconds{t};
  eng::Scenes::load(snake_builds::kGame);
}

void SnakeHead::on_trigger_enter_2d(eng::Collider2D& other) {
  eng::GameObject& item = other.game_object();
  if (item.compare_tag("Food")) {
    eng::destroy(item);
    MainUIController::Instance().UpdateUI(5, 1);
    Grow();
    // Draws run from 0 to 99, so 20 of the 100 values bring a reward along with the food.
    const int r = eng::Rand::range(0, 100);
    FoodMaker::Instance().MakeFood(r < 20);
  } else if (item.compare_tag("Reward")) {
    eng::destroy(item);
    // k runs from 5 to 14, so a reward is worth 50 to 140 points but still one segment.
    const int k = eng::Rand::range(5, 15);
    MainUIController::Instance().UpdateUI(10 * k, 1);
    Grow();
  } else if (item.compare_tag("Body") || MainUIController::Instance().hasBorder) {
    // The body kills whatever the wall setting. With walls on, so does touching anything else that
    // is neither food nor reward.
    Die();
  } else {
    // Walls off: the edges mirror the head into the board's other side, one cell inside it.
    const eng::Vec3 p = transform().local_position();
    // The edges are told apart by object name, so renaming one in the scene stops its wrap and
    // leaves the head where it is.
    const std::string& edge = item.name();
    // For example, a head at y 330 on "Up" moves to 30 - 330 = -300; the direction of travel stays
    // as it was.
    if (edge == "Up") transform().set_local_position({p.x, 30 - p.y, p.z});
    else if (edge == "Down") transform().set_local_position({p.x, -30 - p.y, p.z});
    else if (edge == "Left") transform().set_local_position({180 - p.x, p.y, p.z});
    else if (edge == "Right") transform().set_local_position({240 - p.x, p.y, p.z});
  }
}

ENG_REGISTER_TYPE(SnakeHead, eng::Behaviour) {
  ENG_FIELD(bodyList);
  ENG_FIELD(velocity);
  ENG_FIELD(step);
  ENG_FIELD(x);
  ENG_FIELD(y);
  ENG_FIELD(headPos);
  ENG_FIELD(canvas);
  ENG_FIELD(isDie);
  ENG_FIELD(eatClip);
  ENG_FIELD(dieClip);
  ENG_FIELD(dieEffect);
  ENG_FIELD(bodyTemplate);
  ENG_FIELD(bodySprites);
  ENG_METHOD(Move);
  ENG_METHOD(Grow);
  ENG_METHOD(Die);
  ENG_METHOD(GameOver);
}
