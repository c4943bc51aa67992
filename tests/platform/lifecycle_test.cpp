// Objects, handles, destruction, faults, messages, templates and static state.
#include <filesystem>
#include <unistd.h>

#include "engine_fixture.h"
#include "platform/settings_store.h"

namespace eng::test {
namespace {

// Counts its wakes in a static, which lets the tests see whether static state carries over from
// one engine to the next.
class Counter : public Behaviour {
 public:
  static inline int created = 0;
  static inline std::string last = "none";
  void awake() override { ++created; }
};

// A plain class, not a component: its static registers itself where it is declared.
struct PlainHolder {
  static inline Static<int> level{"PlainHolder.level", 3};
};
// The statics are ordinary inline variables, so they are named here for the type registry.
// StaticFieldsStartAfreshPerEngine relies on a new engine putting them back to 0 and "none".
ENG_REGISTER_TYPE(Counter, Behaviour) {
  ENG_STATIC(created);
  ENG_STATIC(last);
}

TEST_F(EngineTest, HandlesToDestroyedObjectsReadAsNone) {
  Recorder& r = add_recorder("a");
  Ref<GameObject> object = &r.game_object();
  Ref<Recorder> component = &r;
  Ref<Recorder> never;
  engine.destroy(r.game_object());
  EXPECT_TRUE(object);  // destruction waits for the frame's end
  engine.run_frame(0.01);
  EXPECT_FALSE(object);
  EXPECT_FALSE(component);
  // A handle whose target is gone compares equal to one that was never set, and following it
  // throws a Fault instead of touching freed memory.
  EXPECT_TRUE(component == never);
  EXPECT_THROW((void)component->counter, Fault);
  // A new object in the freed slot is not reached through the old handle.
  add_recorder("b");
  EXPECT_EQ(component.get(), nullptr);
}

TEST_F(EngineTest, DestroyIsDeferredCountsGameTimeAndTakesChildren) {
  Recorder& parent = add_recorder("parent");
  Recorder& child = add_recorder("child", &parent.transform());
  Ref<Recorder> child_ref = &child;
  // The child is never destroyed by name; it must go because its parent does.
  engine.destroy(parent.game_object(), 0.5);
  engine.destroy(parent.game_object(), 0.5);  // twice is harmless
  // The delay runs on scaled time: five frames of 0.2 at scale 0 add nothing to it. After the
  // scale returns to 1, the frames reach 0.2, 0.4 and 0.6, so the third is the first past 0.5.
  Time::set_time_scale(0);
  for (int i = 0; i < 5; ++i) engine.run_frame(0.2);
  EXPECT_TRUE(child_ref);
  Time::set_time_scale(1);
  engine.run_frame(0.2);
  engine.run_frame(0.2);
  EXPECT_TRUE(child_ref);
  engine.run_frame(0.2);
  EXPECT_FALSE(child_ref);
  // One line each, although destroy was called twice on the parent.
  EXPECT_EQ(lines_of("child:on_destroy").size(), 1u);
  EXPECT_EQ(lines_of("parent:on_destroy").size(), 1u);
}

TEST_F(EngineTest, AFaultEndsOneCallAndKeepsEarlierEffects) {
  Recorder& a = add_recorder("a");
  Recorder& b = add_recorder("b");
  // A delay of 0 makes both calls due in the next frame. The fault raised in Boom is caught around
  // that one call and logged with type, object and method.
  a.invoke<&Recorder::Boom>(0);
  b.invoke<&Recorder::Tick>(0);
  engine.run_frame(0.01);
  EXPECT_EQ(a.counter, 1);  // the increment before the fault stays
  EXPECT_EQ(b.counter, 1);  // the next call still runs
  EXPECT_TRUE(engine.log().contains("Recorder on 'a' in Boom: boom"));
}

class Faulter : public Behaviour {
 public:
  int updates = 0;
  Ref<Transform> missing;
  // The count goes up before the unset reference is followed, so updates shows that the hook is
  // entered again on the next frame even though it faulted.
  void update() override {
    ++updates;
    missing->set_position({1, 2, 3});
  }
};
ENG_REGISTER_TYPE(Faulter, Behaviour) {}

TEST_F(EngineTest, AMissingReferenceEndsTheHookEveryFrame) {
  auto& f = engine.create_object("f").add_component<Faulter>();
  add_recorder("next");
  engine.run_frame(0.01);
  engine.run_frame(0.01);
  EXPECT_EQ(f.updates, 2);
  EXPECT_EQ(lines_of("next:update").size(), 2u);
  // The count covers both errors, while the kept lines hold one entry with repeats 2.
  EXPECT_EQ(engine.log().count(LogLevel::Error), 2);
  EXPECT_EQ(engine.log().lines().size(), 1u);  // folded: the same line from the same source
  EXPECT_EQ(engine.log().lines().front().repeats, 2);
  EXPECT_NE(engine.log().lines().front().text.find("Faulter on 'f' in update"), std::string::npos);
}

TEST_F(EngineTest, MessagesReachOnlyExactReceivers) {
  Recorder& root = add_recorder("root");
  Recorder& mid = add_recorder("mid", &root.transform());
  Recorder& leaf = add_recorder("leaf", &mid.transform());
  // Drops the lines written while the recorders were set up, so that the counts below come from
  // the messages alone.
  trace().clear();
  // Arguments must match the receiver's parameter types exactly, here int and float, because no
  // conversion is made.
  EXPECT_TRUE(send_message(leaf.game_object(), "Hit", 5, 2.5f));
  EXPECT_FALSE(send_message(leaf.game_object(), "Hit", 5, 2.5));  // double is not float
  EXPECT_FALSE(send_message(leaf.game_object(), "Tick"));         // not a receiver
  EXPECT_TRUE(send_message_upwards(leaf.game_object(), "Hit", 1, 1.0f));
  EXPECT_TRUE(engine.broadcast_message(root.game_object(), "Hit", {std::any(2), std::any(0.0f)}));
  // The leaf is reached by the direct send, the upward send and the broadcast from the root. The
  // parents miss the direct one and count 2.
  EXPECT_EQ(lines_of("leaf:Hit").size(), 3u);
  EXPECT_EQ(lines_of("mid:Hit").size(), 2u);
  EXPECT_EQ(lines_of("root:Hit").size(), 2u);
  EXPECT_EQ(engine.log().count(LogLevel::Error), 0);
  // The last argument asks for a receiver, so a message that nobody takes is logged.
  engine.send_message(leaf.game_object(), "Nothing", {}, true);
  EXPECT_TRUE(engine.log().contains("message \"Nothing\" to 'leaf' has no receiver"));
}

TEST_F(EngineTest, InstantiateCopiesTheHierarchyAndRemapsInnerReferences) {
  GameObject& outside = engine.create_object("outside");
  GameObject& tpl = engine.create_object("tpl");
  // While the template is inactive its components do not wake, so the labels and references are in
  // place before the first awake.
  tpl.set_active(false);
  auto& root = tpl.add_component<Recorder>();
  root.label = "copy";
  GameObject& child = engine.create_object("child", &tpl.transform());
  auto& inner = child.add_component<Recorder>();
  inner.label = "inner";
  // Three kinds of reference: to a component inside the template, to an object outside it, and a
  // list mixing both. Only the inner ones may be redirected to the copy.
  root.peer = &inner;
  root.other = &outside;
  root.points = {&child.transform(), &outside.transform()};
  root.counter = 7;
  tpl.transform().set_position({1, 0, 0});
  tpl.set_active(true);  // the original wakes too
  trace().clear();

  // The given position and rotation replace the template's own, so y reads 5 and the yaw 90.
  GameObject& copy = engine.instantiate(tpl, {0, 5, 0}, euler(0, 90, 0));
  auto& copy_root = copy.require_component<Recorder>();
  Transform* copy_child = copy.transform().find("child");
  ASSERT_NE(copy_child, nullptr);
  EXPECT_EQ(copy.name(), "tpl(Clone)");
  EXPECT_EQ(copy_root.counter, 7);
  EXPECT_EQ(copy_root.peer.get(), copy_child->game_object().get_component<Recorder>());
  EXPECT_EQ(copy_root.other.get(), &outside);  // outside the template: kept
  EXPECT_EQ(copy_root.points[0].get(), copy_child);
  EXPECT_EQ(copy_root.points[1].get(), &outside.transform());
  EXPECT_NEAR(copy.transform().position().y, 5, 1e-6);
  EXPECT_NEAR(copy.transform().euler_angles_world().y, 90, 1e-3);
  // Every copy woke inside the call, after all fields were copied.
  EXPECT_EQ(trace(), (std::vector<std::string>{"copy:awake", "copy:on_enable", "inner:awake", "inner:on_enable"}));
}

TEST_F(EngineTest, FindingByTypeTagAndName) {
  Recorder& a = add_recorder("a");
  Recorder& b = add_recorder("b");
  b.set_enabled(false);
  Recorder& c = add_recorder("c");
  c.game_object().set_active(false);
  a.game_object().set_tag("Player");
  auto found = engine.find_objects_of_type<Recorder>();
  // A disabled behaviour is still found, but one on an inactive object is not; the same holds for
  // find by name.
  EXPECT_EQ(found, (std::vector<Recorder*>{&a, &b}));
  EXPECT_EQ(engine.find_with_tag("Player"), &a.game_object());
  EXPECT_EQ(engine.find("c"), nullptr);
  EXPECT_EQ(engine.find("b"), &b.game_object());
  add_recorder("kid", &a.transform());
  // A slash in the name walks from parent to child.
  EXPECT_NE(engine.find("a/kid"), nullptr);
}

TEST_F(EngineTest, ActivityFollowsParents) {
  Recorder& parent = add_recorder("p");
  Recorder& child = add_recorder("c", &parent.transform());
  parent.game_object().set_active(false);
  EXPECT_TRUE(child.game_object().active_self());
  EXPECT_FALSE(child.game_object().active_in_hierarchy());
  // Switching off the parent runs the child's on_disable, though the child's own flag stays set.
  EXPECT_EQ(lines_of("c:on_disable").size(), 1u);
  parent.game_object().set_active(true);
  // Once when the component was added and once on reactivation, while awake runs a single time.
  EXPECT_EQ(lines_of("c:on_enable").size(), 2u);
  EXPECT_EQ(lines_of("c:awake").size(), 1u);
}

class Companion : public Behaviour {
 public:
  // Adds a component from within add_component, so the object's component list grows before the
  // outer call returns.
  void awake() override { game_object().add_component<Counter>(); }
};
ENG_REGISTER_TYPE(Companion, Behaviour) {}

TEST_F(EngineTest, AddComponentReturnsTheNewComponentWhenItsWakeAddsAnother) {
  GameObject& o = engine.create_object("o");
  Companion& c = o.add_component<Companion>();
  // Returning whichever component was last in the list would give the Counter here.
  EXPECT_EQ(&c.type(), &type_of<Companion>());
  EXPECT_NE(o.get_component<Counter>(), nullptr);
}

TEST_F(EngineTest, StaticFieldsStartAfreshPerEngine) {
  {
    // The inner scope ends the first engine before the second is built, so the changed values
    // could only survive in the statics themselves.
    EngineOptions o = options();
    Engine first(o);
    first.create_object("x").add_component<Counter>();
    Counter::last = "changed";
    PlainHolder::level = 9;
    EXPECT_EQ(Counter::created, 1);
  }
  Engine second(options());
  EXPECT_EQ(Counter::created, 0);
  EXPECT_EQ(Counter::last, "none");
  EXPECT_EQ(PlainHolder::level, 3);
  bool listed = false;
  for (const StaticFieldInfo* s : TypeRegistry::global().statics()) listed |= s->name == "PlainHolder.level";
  EXPECT_TRUE(listed);
}

TEST_F(EngineTest, StoredValuesOutliveTheEngineInstance) {
  // The process id keeps test runs at the same time apart, and a leftover file from an earlier run
  // is removed first.
  auto file = std::filesystem::temp_directory_path() / ("engine-store-" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(file);
  EngineOptions o = options();
  o.store_path = file.string();
  {
    // The first engine is gone before the second opens the same file, so the values read below
    // come from disk.
    Engine first(o);
    first.store().set_int("cash", 250);
    first.store().set_string("PlayDate", "2026-01-01 10:00:00");
    first.run_frame(0.01);  // written back at the frame's end
  }
  Engine second(o);
  EXPECT_EQ(second.store().get_int("cash", 0), 250);
  EXPECT_EQ(second.store().get_string("PlayDate", ""), "2026-01-01 10:00:00");
  EXPECT_EQ(second.store().get_float("cash", -1.f), -1.f);  // another type reads as the default
  // SQLite in write-ahead mode keeps these side files next to the database, so they are cleaned up
  // as well.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}

TEST(RandomTest, SeededIntegerRangeExcludesUpperAndEmptyGivesLower) {
  // Equal seeds must give equal sequences, so both generators are drawn in step.
  Random a(42), b(42);
  for (int i = 0; i < 100; ++i) {
    int v = a.range(3, 7);
    EXPECT_EQ(v, b.range(3, 7));
    EXPECT_GE(v, 3);
    EXPECT_LT(v, 7);
  }
  // An empty or reversed range returns the lower bound. The float overload, unlike the integer
  // one, may return its upper bound.
  EXPECT_EQ(a.range(5, 5), 5);
  EXPECT_EQ(a.range(5, 2), 5);
  float f = a.range(1.f, 2.f);
  EXPECT_TRUE(f >= 1.f && f <= 2.f);
}

TEST(RandomTest, ScriptedDrawsComeFirstAndLeaveTheGeneratorsSequence) {
  Random scripted(7), plain(7);
  scripted.script_int_draws({19, -3});
  // A second call adds to the queue and does not replace it.
  scripted.script_int_draws({250});
  EXPECT_EQ(scripted.range(0, 100), 19);
  EXPECT_EQ(scripted.range(-5, 5), -3);
  EXPECT_EQ(scripted.range(0, 10), 250) << "as given, not folded into the range";
  // The three scripted draws used up nothing from the generator, so it still matches one that was
  // never scripted.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(scripted.range(0, 1000), plain.range(0, 1000));
}

}  // namespace
}  // namespace eng::test
