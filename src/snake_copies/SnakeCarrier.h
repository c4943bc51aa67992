#pragma once
// The snake head's copied state and routines, carried by nearly every behaviour class beside its own
// work. A carrier derives from SnakeCarrier<Base, Form> instead of Base and calls
// register_snake_copies(type) in its registration. The copies work on the carrier's own object and
// state; only a 2D trigger contact on the carrier's object reaches them, and they reach the snake
// game's display and food placer through those classes' instances.
//
//   class Level6 : public SnakeCarrier<EscapeScript, snake_forms::kFull> { ... };
//   ENG_REGISTER_TYPE(Level6, EscapeScript) { ...; register_snake_copies(type); }
//
// A carrier that derives from another carrier gets a set of its own, which hides the inherited one.
#include <string>
#include <type_traits>
#include <vector>

#include "platform/audio_types.h"
#include "platform/behaviour.h"
#include "platform/collider_2d.h"
#include "platform/engine.h"
#include "platform/fault.h"
#include "platform/game_object.h"
#include "platform/material.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/reflect.h"
#include "platform/resources.h"
#include "platform/routine.h"
#include "platform/transform.h"
#include "platform/ui_graphics.h"

// Which copied routines a carrier has, and in which variant.
struct SnakeForm {
  enum class Step {
    kFull,        // the head steps by (x, y), the body follows
    kHeadOnly,    // the head steps; the body stays
    kNoHeadStep,  // the body follows the head's place; the head stays
    kNone,        // no step routine
  };
  bool routines = true;  // false: the thirteen fields only
  Step step = Step::kFull;
  bool bare_segment = false;         // growth makes a segment with no picture, kept out of bodyList
  bool trimmed_trigger = false;      // food places no new food; a reward scores nothing
  bool die_named_die1 = false;       // the death routine is Die1
  bool wait_named_game_over1 = false;  // the death starts GameOver1
  bool second_set = false;           // Move1, Grow1, Die1, GameOver1 and TriggerEnter2D1 beside the first set
};

namespace snake_forms {
inline constexpr SnakeForm kFull{};
inline constexpr SnakeForm kFieldsOnly{.routines = false, .step = SnakeForm::Step::kNone};
inline constexpr SnakeForm kHeadOnlyBareSegment{.step = SnakeForm::Step::kHeadOnly, .bare_segment = true};
inline constexpr SnakeForm kTrimmedTrigger{.trimmed_trigger = true};
inline constexpr SnakeForm kGameOver1{.wait_named_game_over1 = true};
inline constexpr SnakeForm kNoStep{.step = SnakeForm::Step::kNone};
inline constexpr SnakeForm kNoHeadStep{.step = SnakeForm::Step::kNoHeadStep};
inline constexpr SnakeForm kDie1{.die_named_die1 = true};
inline constexpr SnakeForm kSecondSet{.second_set = true};
}  // namespace snake_forms

// What the copies do outside their carrier: the snake display and food placer, the stored results,
// the game-over wait. Each step that cannot run faults, which ends the calling routine there.
namespace snake_copies {

// The clip once at the world origin; an empty clip faults.
void play_at_origin(const eng::ResourceRef<eng::AudioClip>& clip);
// The display's UpdateUI(s, l).
void add_points(int s, int l);
// A reward's points: the display is taken, then 5 to 14 drawn, then ten times the draw added.
void add_reward_points();
// New food: the placer is taken, then 0 to 99 drawn; a draw below 20 brings a reward with it.
void place_new_food();
bool walls_on();
// The edges without walls: "Up", "Down", "Left" and "Right" mirror the head into the board's far side.
void wrap(eng::Transform& head, const std::string& edge);
// "lastl" and "lasts" from the display, and "bestl" and "bests" when its score beats the stored best.
void store_results();
// Waits t seconds of game time, then loads build 1 of the running program's list.
eng::Routine game_over_wait(float t);

}  // namespace snake_copies

// A plain class's base when it carries the fields only.
struct NoBase {};

// The thirteen fields. The eight public ones are scene data; x, y, headPos, canvas and isDie are
// plain members that only the routines touch.
template <class Base>
class SnakeState : public Base {
 public:
  using SnakeCopies = SnakeState;
  static constexpr SnakeForm kSnakeForm = snake_forms::kFieldsOnly;

  std::vector<eng::Ref<eng::Transform>> bodyList;  // the segment behind the head first
  float velocity = 0.35f;
  int step = 0;
  int x = 0;
  int y = 0;
  eng::Vec3 headPos{0, 0, 0};  // the object's local position when the last step began
  eng::Ref<eng::Transform> canvas;
  bool isDie = false;
  eng::ResourceRef<eng::AudioClip> eatClip;
  eng::ResourceRef<eng::AudioClip> dieClip;
  eng::Ref<eng::GameObject> dieEffect;
  eng::Ref<eng::GameObject> bodyTemplate;
  std::vector<eng::ResourceRef<eng::Sprite>> bodySprites = std::vector<eng::ResourceRef<eng::Sprite>>(2);
};

// The state and the routines of form F.
template <class Base, SnakeForm F>
class SnakeRoutines : public SnakeState<Base> {
  using Step = SnakeForm::Step;

 public:
  using SnakeCopies = SnakeRoutines;
  static constexpr SnakeForm kSnakeForm = F;

  void Move()
    requires(F.step != Step::kNone)
  {
    move();
  }
  void Move1()
    requires(F.second_set)
  {
    move();
  }
  void Grow() { grow(); }
  void Grow1()
    requires(F.second_set)
  {
    grow();
  }
  void Die()
    requires(!F.die_named_die1)
  {
    die();
  }
  void Die1()
    requires(F.die_named_die1 || F.second_set)
  {
    die();
  }
  eng::Routine GameOver(float t)
    requires(!F.wait_named_game_over1)
  {
    return snake_copies::game_over_wait(t);
  }
  eng::Routine GameOver1(float t)
    requires(F.wait_named_game_over1 || F.second_set)
  {
    return snake_copies::game_over_wait(t);
  }

  // The only copy the engine runs: a 2D trigger contact on the carrier's object.
  void on_trigger_enter_2d(eng::Collider2D& other) override { contact(other); }
  // The second set's contact routine, which nothing runs; it grows and dies by the first set.
  void TriggerEnter2D1(eng::Ref<eng::Collider2D> other)
    requires(F.second_set)
  {
    contact(*other);
  }

 private:
  void move() {
    eng::Transform& head = this->transform();
    this->headPos = head.local_position();
    if constexpr (F.step != Step::kNoHeadStep)
      head.set_local_position(this->headPos + eng::Vec3(static_cast<float>(this->x), static_cast<float>(this->y), 0));
    if constexpr (F.step != Step::kHeadOnly) {
      const std::vector<eng::Ref<eng::Transform>>& body = this->bodyList;
      if (body.empty()) return;
      // From the tail: each segment takes the place of the one ahead before that one moves.
      for (long long i = static_cast<long long>(body.size()) - 2; i >= 0; --i) {
        eng::Transform& behind = *eng::at(body, i + 1);
        behind.set_local_position(eng::at(body, i)->local_position());
      }
      eng::at(body, 0)->set_local_position(this->headPos);
    }
  }

  void grow() {
    snake_copies::play_at_origin(this->eatClip);
    const long long n = static_cast<long long>(this->bodyList.size());
    eng::GameObject& segment = eng::instantiate(*this->bodyTemplate, {2000, 2000, 0}, eng::kIdentity);
    if constexpr (!F.bare_segment)
      segment.template require_component<eng::Image>().sprite = eng::at(this->bodySprites, n & 1).name();
    // Parented with its local coordinates kept: it waits off the board until the next step.
    segment.transform().set_parent(this->canvas.get(), false);
    if constexpr (!F.bare_segment) this->bodyList.push_back(&segment.transform());
  }

  void die() {
    snake_copies::play_at_origin(this->dieClip);
    this->cancel_invoke();
    this->isDie = true;
    eng::instantiate(*this->dieEffect);
    snake_copies::store_results();
    if constexpr (F.wait_named_game_over1)
      this->start_routine(GameOver1(1.5f));
    else
      this->start_routine(GameOver(1.5f));
  }

  void contact(eng::Collider2D& other) {
    eng::GameObject& item = other.game_object();
    if (item.compare_tag("Food")) {
      eng::destroy(item);
      snake_copies::add_points(5, 1);
      Grow();
      if constexpr (!F.trimmed_trigger) snake_copies::place_new_food();
    } else if (item.compare_tag("Reward")) {
      eng::destroy(item);
      if constexpr (!F.trimmed_trigger) snake_copies::add_reward_points();
      Grow();
    } else if (item.compare_tag("Body") || snake_copies::walls_on()) {
      if constexpr (F.die_named_die1)
        Die1();
      else
        Die();
    } else {
      snake_copies::wrap(this->transform(), item.name());
    }
  }
};

template <class Base, SnakeForm F>
using SnakeCarrier = std::conditional_t<F.routines, SnakeRoutines<Base, F>, SnakeState<Base>>;

// Registers the carrier's copies (its nearest set): the eight scene fields and its routines by name.
template <class T>
void register_snake_copies(eng::TypeBuilder<T>& type) {
  using S = typename T::SnakeCopies;
  constexpr SnakeForm F = T::kSnakeForm;
#define SNAKE_COPY_FIELD(member) type.field(#member, static_cast<decltype(S::member) T::*>(&S::member))
  SNAKE_COPY_FIELD(bodyList);
  SNAKE_COPY_FIELD(velocity);
  SNAKE_COPY_FIELD(step);
  SNAKE_COPY_FIELD(eatClip);
  SNAKE_COPY_FIELD(dieClip);
  SNAKE_COPY_FIELD(dieEffect);
  SNAKE_COPY_FIELD(bodyTemplate);
  SNAKE_COPY_FIELD(bodySprites);
#undef SNAKE_COPY_FIELD
  if constexpr (F.routines) {
#define SNAKE_COPY_METHOD(member) type.template method<&S::member>(#member)
    if constexpr (F.step != SnakeForm::Step::kNone) SNAKE_COPY_METHOD(Move);
    SNAKE_COPY_METHOD(Grow);
    if constexpr (!F.die_named_die1) SNAKE_COPY_METHOD(Die);
    if constexpr (F.die_named_die1 || F.second_set) SNAKE_COPY_METHOD(Die1);
    if constexpr (!F.wait_named_game_over1) SNAKE_COPY_METHOD(GameOver);
    if constexpr (F.wait_named_game_over1 || F.second_set) SNAKE_COPY_METHOD(GameOver1);
    if constexpr (F.second_set) {
      SNAKE_COPY_METHOD(Move1);
      SNAKE_COPY_METHOD(Grow1);
      SNAKE_COPY_METHOD(TriggerEnter2D1);
    }
#undef SNAKE_COPY_METHOD
  }
}
