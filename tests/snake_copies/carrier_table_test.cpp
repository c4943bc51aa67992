// Every carrier of the copied snake routines, one row each: the thirteen fields and their defaults,
// which of them scene data may set, the routine names of its form, and its trigger routine on a
// small snake board, with and without the snake display and food placer.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "carrier_fixture.h"
#include "carrier_rows.h"
#include "platform/audio.h"
#include "services/CallAndroidUtil.h"
#include "snake/FoodMaker.h"

namespace game::test {
namespace {

bool has_routines(Form f) { return f != Form::kFieldsOnly; }
// The tests expect less of this form: food still scores and grows the snake but places no new
// food, and a reward grows the snake without scoring or drawing a number.
bool trimmed(Form f) { return f == Form::kTrimmed; }
// In this form a grown segment is created in the scene but never enters bodyList, so the tests
// look for it among the root objects.
bool bare(Form f) { return f == Form::kHeadOnlyBare; }

// The copied routine names a form has, with their parameters.
struct Routine {
  const char* name;
  std::vector<std::type_index> params;
  bool (*in)(Form);
};
// A numbered name replaces the plain one in kDie1 and kGameOver1, while kSecondSet holds both. The
// parameter types are part of the lookup, so a routine registered with other parameters counts as
// missing.
const Routine kRoutines[] = {
    {"Move", {}, [](Form f) { return has_routines(f) && f != Form::kNoStep; }},
    {"Move1", {}, [](Form f) { return f == Form::kSecondSet; }},
    {"Grow", {}, has_routines},
    {"Grow1", {}, [](Form f) { return f == Form::kSecondSet; }},
    {"Die", {}, [](Form f) { return has_routines(f) && f != Form::kDie1; }},
    {"Die1", {}, [](Form f) { return f == Form::kDie1 || f == Form::kSecondSet; }},
    {"GameOver", {typeid(float)}, [](Form f) { return has_routines(f) && f != Form::kGameOver1; }},
    {"GameOver1", {typeid(float)}, [](Form f) { return f == Form::kGameOver1 || f == Form::kSecondSet; }},
    {"TriggerEnter2D1", {typeid(eng::Ref<eng::Collider2D>)}, [](Form f) { return f == Form::kSecondSet; }},
};

// Throws with the name in the message, so a row whose class is not registered fails its own test
// readably instead of through a null pointer.
const eng::TypeInfo& type_named(const char* name) {
  const eng::TypeInfo* t = eng::TypeRegistry::global().find(name);
  if (!t) throw std::runtime_error(std::string("no registered type ") + name);
  return *t;
}

class Carriers : public CarrierTest, public ::testing::WithParamInterface<CarrierRow> {};

TEST_P(Carriers, ConstructionGivesTheThirteenDefaults) {
  // The component is made without a scene, so the values come from construction alone. The view
  // holds references into it, so it must outlive the view.
  const std::unique_ptr<eng::Component> made = type_named(GetParam().type).create();
  const SnakeView v = GetParam().view(*made);
  EXPECT_TRUE(v.bodyList.empty());
  EXPECT_EQ(v.velocity, 0.35f);
  EXPECT_EQ(v.step, 0);
  EXPECT_EQ(v.x, 0);
  EXPECT_EQ(v.y, 0);
  EXPECT_EQ(v.headPos, eng::Vec3(0, 0, 0));
  EXPECT_FALSE(v.canvas);
  EXPECT_FALSE(v.isDie);
  EXPECT_FALSE(v.eatClip);
  EXPECT_FALSE(v.dieClip);
  EXPECT_FALSE(v.dieEffect);
  EXPECT_FALSE(v.bodyTemplate);
  ASSERT_EQ(v.bodySprites.size(), 2u);
  EXPECT_FALSE(v.bodySprites[0]);
  EXPECT_FALSE(v.bodySprites[1]);
}

TEST_P(Carriers, SceneDataSetsTheEightPublicFieldsAndIsRefusedTheOtherFive) {
  const CarrierRow& row = GetParam();
  std::vector<std::string> names;
  for (const eng::FieldInfo* f : type_named(row.type).all_fields()) names.push_back(f->name);
  const std::vector<std::string> eight{"bodyList", "velocity", "step", "eatClip", "dieClip", "dieEffect", "bodyTemplate", "bodySprites"};
  // The search runs from the back, and base() of the result lies one past the element found, hence
  // the - 1. With bodyList at 0 and 8, it stops at 8, base() is 9 and own_set points to 8.
  const auto own_set = std::find(names.rbegin(), names.rend(), "bodyList").base() - 1;  // a derived carrier's own set is the last
  ASSERT_GE(names.end() - own_set, 8);
  EXPECT_EQ(std::vector<std::string>(own_set, own_set + 8), eight);
  EXPECT_EQ(std::vector<std::string>(own_set + 8, names.end()), row.after);

  // kSceneFields sets five of the eight fields; the three appended here complete them.
  load_board(row.type, with_fields(std::string(kSceneFields) + R"(, "bodyList": [{"ref": "food_holder"}], "velocity": 2.5, "step": 30)"));
  const SnakeView v = row.view(carrier());
  ASSERT_EQ(v.bodyList.size(), 1u);
  EXPECT_EQ(v.bodyList[0].get(), &object("Canvas/FoodHolder").transform());
  EXPECT_EQ(v.velocity, 2.5f);
  EXPECT_EQ(v.step, 30);
  EXPECT_EQ(v.eatClip.name(), "snake_eat");
  EXPECT_EQ(v.dieClip.name(), "snake_die");
  ASSERT_TRUE(v.dieEffect);
  EXPECT_EQ(v.dieEffect->name(), "DieEffect");
  ASSERT_TRUE(v.bodyTemplate);
  EXPECT_EQ(v.bodyTemplate->name(), "Body");
  ASSERT_EQ(v.bodySprites.size(), 2u);
  EXPECT_EQ(v.bodySprites[1].name(), "sb0102");
  // Each refused field gets a scene of its own, so that one refusal cannot hide another field
  // being accepted.
  for (const char* plain : {R"("x": 1)", R"("y": 1)", R"("headPos": [1, 2, 3])", R"("canvas": {"ref": "canvas"})", R"("isDie": true)"})
    EXPECT_FALSE(engine.load_scene_text(board_scene(row.type, with_fields(plain)), "plain.json")) << plain;
}

TEST_P(Carriers, RegistersTheRoutineNamesOfItsForm) {
  const CarrierRow& row = GetParam();
  const eng::TypeInfo& type = type_named(row.type);
  for (const Routine& r : kRoutines) {
    const bool own = std::count(row.own_methods.begin(), row.own_methods.end(), r.name) > 0;
    // Comparing two truth values catches an extra routine as well as a missing one. For
    // EnemyHealth the form says no Die, but own is true, so Die must be found.
    EXPECT_EQ(type.method(r.name, r.params) != nullptr, r.in(row.form) || own) << r.name;
  }
}

TEST_P(Carriers, TriggerRoutineEatsGrowsWrapsDiesAndLoadsTheGameOnce) {
  const CarrierRow& row = GetParam();
  const Form form = row.form;
  load_board(row.type);
  const SnakeView v = row.view(carrier());
  carrier().invoke("Tick", 0);  // an unknown name queues nothing: the carrier has no timed call yet
  // This call lies far beyond the end of the test and only serves to be pending, so that the death
  // has something to cancel.
  if (has_routines(form)) carrier().invoke("Grow", 100);
  const int foods = items_under_holder("Food");

  if (!trimmed(form)) engine.random().script_int_draws({19, 1, 2, 3, 4, 5});  // new food brings a reward
  eng::Collider2D& food = item("Food", "Food");
  // The reference turns empty once the object is destroyed, which lets the test see the removal
  // after the next frame.
  const eng::Ref<eng::GameObject> food_object(&food.game_object());
  EXPECT_TRUE(touch(food));
  frames(1, 0.05);
  if (!has_routines(form)) {
    EXPECT_TRUE(food_object) << "a carrier of the fields only has no trigger routine";
    EXPECT_TRUE(touch(item("Body", "Body")));
    EXPECT_FALSE(v.isDie);
    run_until(eng::Time::time() + 2);
    EXPECT_EQ(display().score, 0);
    EXPECT_FALSE(stored("lastl"));
    EXPECT_EQ(loads_of(1), 0);
    return;
  }
  EXPECT_FALSE(food_object) << "food is eaten";
  EXPECT_EQ(display().score, 5);
  EXPECT_EQ(display().length, 1);
  EXPECT_EQ(items_under_holder("Food"), foods + (trimmed(form) ? 0 : 1));
  EXPECT_EQ(items_under_holder("Reward"), trimmed(form) ? 0 : 1);
  ASSERT_EQ(v.bodyList.size(), bare(form) ? 0u : 1u);
  if (bare(form)) {
    ASSERT_EQ(roots_named("Body(Clone)"), 1);
  } else {
    EXPECT_EQ(v.bodyList[0]->game_object().get_component<eng::Image>()->sprite, "sb0101");
    EXPECT_EQ(v.bodyList[0]->local_position(), eng::Vec3(2000, 2000, 0));
    EXPECT_EQ(v.bodyList[0]->parent(), nullptr);
  }

  // The draw of 7 is worth 70 points here: 5 from the food plus 70 gives 75.
  if (!trimmed(form)) engine.random().script_int_draws({7});
  EXPECT_TRUE(touch(item("Reward", "Reward")));
  EXPECT_EQ(display().score, trimmed(form) ? 5 : 75);
  EXPECT_EQ(display().length, trimmed(form) ? 1 : 2);
  if (!bare(form)) {
    ASSERT_EQ(v.bodyList.size(), 2u);
    EXPECT_EQ(v.bodyList[1]->game_object().get_component<eng::Image>()->sprite, "sb0102");
  }

  display().hasBorder = false;
  EXPECT_TRUE(touch(item("Up")));
  EXPECT_EQ(carrier_at(), eng::Vec3(100, -170, 7));
  // With walls off, a contact that is no edge, food, reward or body must neither move the carrier
  // nor kill it.
  EXPECT_TRUE(touch(item("Stone")));
  EXPECT_EQ(carrier_at(), eng::Vec3(100, -170, 7));
  EXPECT_FALSE(v.isDie);
  EXPECT_TRUE(carrier().is_invoking());

  EXPECT_TRUE(touch(item("Body", "Body")));
  const double died = eng::Time::time();
  EXPECT_TRUE(v.isDie);
  EXPECT_FALSE(carrier().is_invoking()) << "the death cancels the carrier's timed calls";
  EXPECT_EQ(keys::read(keys::kSnakeLastScore), display().score);
  EXPECT_EQ(keys::read(keys::kSnakeLastLength), display().length);
  EXPECT_EQ(keys::read(keys::kSnakeBestScore), display().score);
  EXPECT_EQ(keys::read(keys::kSnakeBestLength), display().length);
  ASSERT_EQ(roots_named("DieEffect(Clone)"), 1);
  // The carrier is already dead, yet a second deadly contact runs the whole death again. Both
  // happen in one frame, so two waits end together.
  display().hasBorder = true;
  EXPECT_TRUE(touch(item("Left"))) << "with walls every other contact kills";
  EXPECT_EQ(carrier_at(), eng::Vec3(100, -170, 7));
  EXPECT_EQ(roots_named("DieEffect(Clone)"), 2);
  int deaths = 0, eats = 0;
  for (const auto& a : eng::played_audio()) {
    deaths += a.event.clip == "snake_die";
    eats += a.event.clip == "snake_eat";
  }
  EXPECT_EQ(deaths, 2);
  EXPECT_EQ(eats, 2);

  // The wait is 1.5 s of game time. Frames last 0.05 s, so the two checks stand one frame before
  // and one frame after its end.
  run_until(died + 1.45);
  EXPECT_EQ(loads_of(1), 0);
  run_until(died + 1.55);
  EXPECT_EQ(loads_of(1), 1) << "two waits of one frame load build 1 once";
}

TEST_P(Carriers, WithoutTheDisplayOrFoodPlacerEachContactEndsAtItsFirstUse) {
  const CarrierRow& row = GetParam();
  const Form form = row.form;
  load_board(row.type, without_display());
  // A carrier that is itself a display or a food placer took the instance when it woke.
  MainUIController::_instance.reset();
  FoodMaker::_instance.reset();
  const SnakeView v = row.view(carrier());
  if (has_routines(form)) carrier().invoke("Grow", 100);

  eng::Collider2D& food = item("Food", "Food");
  const eng::Ref<eng::GameObject> food_object(&food.game_object());
  EXPECT_EQ(touch(food), !has_routines(form));
  frames(1, 0.05);
  // The food is gone even though the routine ended with a fault, so its removal must come before
  // the first use of the display.
  EXPECT_EQ(!food_object, has_routines(form));
  EXPECT_TRUE(v.bodyList.empty()) << "the score comes before the growth";

  // The two draws tell whether the routine drew: if it took the 7, the range call below gets 42,
  // otherwise it gets the 7 itself.
  engine.random().script_int_draws({7, 42});
  EXPECT_EQ(touch(item("Reward", "Reward")), !has_routines(form) || trimmed(form));
  EXPECT_EQ(engine.random().range(0, 100), has_routines(form) && !trimmed(form) ? 42 : 7)
      << "the reward's draw comes before the display is used";
  EXPECT_EQ(v.bodyList.size(), trimmed(form) ? 1u : 0u) << "a trimmed reward grows without the display";

  EXPECT_EQ(touch(item("Up")), !has_routines(form));
  EXPECT_EQ(carrier_at(), eng::Vec3(100, 200, 7)) << "the wall test needs the display";

  EXPECT_EQ(touch(item("Body", "Body")), !has_routines(form));
  // The death gets as far as the flag, the effect and the cancelling of timed calls, then ends at
  // the results, which need the display. Nothing is stored and no scene load follows.
  EXPECT_EQ(v.isDie, has_routines(form));
  EXPECT_EQ(roots_named("DieEffect(Clone)"), has_routines(form) ? 1 : 0);
  EXPECT_FALSE(carrier().is_invoking());
  run_until(eng::Time::time() + 2);
  EXPECT_FALSE(stored("lastl"));
  EXPECT_FALSE(stored("lasts"));
  EXPECT_EQ(loads_of(1), 0) << "no wait starts without the results";
}

INSTANTIATE_TEST_SUITE_P(All, Carriers, ::testing::ValuesIn(carrier_rows()),
                         [](const auto& info) { return std::string(info.param.type); });

// The bridge is no component, so it has no row or registered type; it is built directly and read
// through view_of, without an engine.
TEST(PlainCarrier, TheAndroidBridgeHoldsTheThirteenDefaults) {
  CallAndroidUtil bridge;
  const SnakeView v = view_of(bridge);
  EXPECT_TRUE(v.bodyList.empty());
  EXPECT_EQ(v.velocity, 0.35f);
  EXPECT_EQ(v.step + v.x + v.y, 0);
  EXPECT_EQ(v.headPos, eng::Vec3(0, 0, 0));
  EXPECT_FALSE(v.canvas || v.isDie || v.eatClip || v.dieClip || v.dieEffect || v.bodyTemplate);
  ASSERT_EQ(v.bodySprites.size(), 2u);
  EXPECT_FALSE(v.bodySprites[0] || v.bodySprites[1]);
}

}  // namespace
}  // namespace game::test
