// The frame's phase order, starts, time, the physics-step accumulator and timed calls.
#include "engine_fixture.h"
#include "platform/internal/world.h"
#include "platform/routine.h"

namespace eng::test {
namespace {

// Three endless routines, each writing a line whenever its wait ends, so the trace shows at which
// point of the frame each kind of wait resumes.
class PhaseProbe : public Recorder {
 public:
  // The wait comes before the note, so starting the routine writes nothing by itself.
  Routine Frames() {
    for (;;) {
      co_await NextFrame{};
      note("routine:frame");
    }
  }
  Routine Ends() {
    for (;;) {
      co_await EndOfFrame{};
      note("routine:end");
    }
  }
  Routine Steps() {
    for (;;) {
      co_await NextPhysicsStep{};
      note("routine:step");
    }
  }
};

ENG_REGISTER_TYPE(PhaseProbe, Recorder) {}

TEST_F(EngineTest, PhasesRunInTheFrameOrder) {
  GameObject& o = engine.create_object("P");
  // The object is inactive while the label is set, so that awake is already traced as "p" and not
  // under the default label.
  o.set_active(false);
  auto& p = o.add_component<PhaseProbe>();
  p.label = "p";
  o.set_active(true);
  p.start_routine(p.Frames());
  p.start_routine(p.Ends());
  p.start_routine(p.Steps());
  Time::set_fixed_delta_time(0.02f);
  // Gets the start hook out of the way. The trace is cleared after it, so the next frame shows
  // only what a running behaviour gets.
  engine.run_frame(0.02);  // first frame: start, one step
  trace().clear();
  p.invoke<&Recorder::Tick>(0);
  engine.world().post_ui_action([&] { p.note("ui"); });
  // Destroying is asked for before the frame, yet the object still goes through every phase.
  // on_disable and on_destroy come last, after the end-of-frame routine.
  engine.destroy(o);
  engine.run_frame(0.02);
  std::vector<std::string> expected = {"p:fixed_update", "p:routine:step", "p:ui",       "p:update",
                                       "p:Tick",         "p:routine:frame", "p:late_update", "p:on_gui",
                                       "p:routine:end",  "p:on_disable",   "p:on_destroy"};
  EXPECT_EQ(trace(), expected);
}

TEST_F(EngineTest, WakeInsideCreationStartBeforeFirstFrame) {
  Recorder& r = add_recorder("a");
  // Both hooks have run by the time add_recorder returns, before any frame.
  EXPECT_EQ(trace(), (std::vector<std::string>{"a:awake", "a:on_enable"}));
  engine.run_frame(0.01);  // no physics step yet at 0.01 s
  engine.run_frame(0.01);
  EXPECT_EQ(lines_of("a:start").size(), 1u);
  // One copy of the trace serves all three searches, since iterators can only be compared within
  // the same vector.
  auto all = trace();
  auto start = std::find(all.begin(), all.end(), "a:start");
  auto update = std::find(all.begin(), all.end(), "a:update");
  auto fixed = std::find(all.begin(), all.end(), "a:fixed_update");
  EXPECT_LT(start, update);
  EXPECT_LT(start, fixed);
  (void)r;
}

TEST_F(EngineTest, StartsOfALoadedSceneRunBeforeItsFirstFrame) {
  engine.load_scene("first");
  engine.run_frame(0.016);  // the load happens at this frame's end
  EXPECT_EQ(engine.scene_name(), "first");
  // The frame that loads the scene wakes and enables its objects but gives them no start and no
  // update.
  EXPECT_EQ(trace(), (std::vector<std::string>{"first:awake", "first:on_enable"}));
  engine.run_frame(0.016);
  // Index 2 follows the two lines from loading, so start is the first thing the next frame does to
  // the behaviour.
  EXPECT_EQ(trace().at(2), "first:start");
  EXPECT_EQ(lines_of("first:update").size(), 1u);
}

TEST_F(EngineTest, DisabledAndInactiveGetNoHooksButDirectCallsWork) {
  Recorder& r = add_recorder("a");
  engine.run_frame(0.02);
  r.set_enabled(false);
  r.set_enabled(false);  // a second disable changes nothing
  trace().clear();
  engine.run_frame(0.02);
  EXPECT_TRUE(trace().empty());
  // Being disabled stops the engine's hooks, not a plain C++ call.
  r.Tick();
  EXPECT_EQ(r.counter, 1);
  r.set_enabled(true);
  r.set_enabled(true);
  // The trace was cleared after the disable, so the single line shows that enabling twice runs the
  // hook once.
  EXPECT_EQ(lines_of("a:on_enable").size(), 1u);
  r.game_object().set_active(false);
  trace().clear();
  engine.run_frame(0.02);
  EXPECT_TRUE(trace().empty());
}

TEST_F(EngineTest, AStartWaitsForTheFirstEnable) {
  GameObject& o = engine.create_object("late");
  o.set_active(false);
  auto& r = o.add_component<Recorder>();
  r.label = "late";
  // The behaviour is disabled on its own, so activating the object is not enough to make it start.
  r.set_enabled(false);
  o.set_active(true);
  engine.run_frame(0.02);
  EXPECT_TRUE(lines_of("late:start").empty());
  r.set_enabled(true);
  engine.run_frame(0.02);
  EXPECT_EQ(lines_of("late:start").size(), 1u);
}

// One run_frame call of frame_time seconds and the number of fixed_update calls it must cause.
struct StepCase {
  float fixed_delta;
  double frame_time;
  float scale;
  int expected_steps;
};

// Adds the table's parameter to the engine fixture. gtest builds a new fixture for each row, so no
// time is left in the accumulator from the row before.
class PhysicsSteps : public EngineTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(PhysicsSteps, AccumulatorCapAndFloor) {
  const StepCase c = GetParam();
  Recorder& r = add_recorder("s");
  Time::set_fixed_delta_time(c.fixed_delta);
  Time::set_time_scale(c.scale);
  engine.run_frame(c.frame_time);
  EXPECT_EQ(static_cast<int>(lines_of("s:fixed_update").size()), c.expected_steps);
  (void)r;
}

// The steps due are the scaled frame time divided by the step, rounded down and held to 8. For
// example, 0.3 / 0.02 gives 15 and runs 8, while 0.04 at scale 0.5 is 0.02 and runs 1. In the last
// row the step is raised to 0.0001, so 0.01 s makes 100 due and again 8 run.
INSTANTIATE_TEST_SUITE_P(Table, PhysicsSteps,
                         ::testing::Values(StepCase{0.02f, 0.05, 1, 2},      // 2.5 steps due: 2 run
                                           StepCase{0.02f, 0.06, 1, 3},      // exactly 3
                                           StepCase{0.02f, 0.3, 1, 8},       // capped at 8
                                           StepCase{0.02f, 1.0, 1, 8},       // frame time capped too
                                           StepCase{0.02f, 0.1, 0, 0},       // scale 0: no step
                                           StepCase{0.02f, 0.04, 0.5f, 1},   // scaled time accumulates
                                           StepCase{0.00001f, 0.01, 1, 8}));  // floor 0.0001: still capped

TEST_F(EngineTest, StepFloorAndBacklogDropped) {
  // A step of zero would never use up the accumulated time, so the setter raises it to 0.0001.
  Time::set_fixed_delta_time(0.0f);
  EXPECT_FLOAT_EQ(Time::fixed_delta_time(), 0.0001f);
  Time::set_fixed_delta_time(0.02f);
  add_recorder("s");
  engine.run_frame(0.3);  // 15 steps due, 8 run, the rest dropped
  engine.run_frame(0.02);
  // 8 + 1. If the 7 steps left over had been kept, the second frame would have run 8 again and the
  // count would be 16.
  EXPECT_EQ(lines_of("s:fixed_update").size(), 9u);
}

// Samples the clock from inside fixed_update, where it must differ from what the frame sees.
class StepClock : public Behaviour {
 public:
  std::vector<std::pair<double, float>> seen;  // time and frame time inside each step
  void fixed_update() override { seen.emplace_back(Time::time(), Time::delta_time()); }
};
ENG_REGISTER_TYPE(StepClock, Behaviour) {}

TEST_F(EngineTest, TimeInsideAStepIsTheStepsTime) {
  auto& clock = engine.create_object("clock").add_component<StepClock>();
  Time::set_fixed_delta_time(0.02f);
  // 0.05 s holds two whole steps, ending at 0.02 and 0.04; the remaining 0.01 stays in the
  // accumulator.
  engine.run_frame(0.05);
  ASSERT_EQ(clock.seen.size(), 2u);
  EXPECT_NEAR(clock.seen[0].first, 0.02, 1e-6);
  EXPECT_NEAR(clock.seen[1].first, 0.04, 1e-6);
  EXPECT_FLOAT_EQ(clock.seen[1].second, 0.02f);
  // Once the steps are done the clock shows the frame's values again: 0.05 for both the time and
  // the frame time.
  EXPECT_NEAR(Time::time(), 0.05, 1e-9);
  EXPECT_NEAR(Time::delta_time(), 0.05, 1e-6);
}

TEST_F(EngineTest, FrameTimeCappedAndScaled) {
  Time::set_time_scale(0.5f);
  // The frame time is first capped at 1/3 s and then scaled by 0.5 to 1/6 s. The real time since
  // startup takes neither and counts the full 2 s.
  engine.run_frame(2.0);
  EXPECT_NEAR(Time::unscaled_delta_time(), 1.0 / 3.0, 1e-6);
  EXPECT_NEAR(Time::delta_time(), 1.0 / 6.0, 1e-6);
  EXPECT_NEAR(Time::real_time_since_startup(), 2.0, 1e-9);
  // A negative scale is held at zero, so time can't run backwards.
  Time::set_time_scale(-3);
  EXPECT_EQ(Time::time_scale(), 0.f);
}

TEST_F(EngineTest, TimeScaleAndStepSurviveSceneLoads) {
  Time::set_time_scale(0.25f);
  Time::set_fixed_delta_time(0.005f);
  engine.load_scene("first");
  // The scene is loaded within this frame, so the checks below read the values after the load.
  engine.run_frame(0.02);
  EXPECT_EQ(Time::time_scale(), 0.25f);
  EXPECT_EQ(Time::fixed_delta_time(), 0.005f);
}

TEST_F(EngineTest, TimedCallsAtScaleZero) {
  Recorder& r = add_recorder("t");
  Time::set_time_scale(0);
  // A zero delay is due at once and needs no time to pass, so it runs even though scaled time
  // stands still.
  r.invoke<&Recorder::Tick>(0);
  r.invoke<&Recorder::Boom>(0.5);
  for (int i = 0; i < 5; ++i) engine.run_frame(0.2);
  EXPECT_EQ(r.counter, 1);  // the zero delay ran, the half second never came
  Time::set_time_scale(1);
  // The half second is counted in scaled time, which starts moving here: two frames give 0.4 s,
  // too little, and the third gives 0.6 s.
  engine.run_frame(0.2);
  engine.run_frame(0.2);
  EXPECT_EQ(r.counter, 1);
  engine.run_frame(0.2);
  // Boom raises the counter before it faults. The fault stays inside run_frame and does not reach
  // the test.
  EXPECT_EQ(r.counter, 2);
}

TEST_F(EngineTest, RepeatingCallsRunOnceAFrameAndWhileInactive) {
  Recorder& r = add_recorder("t");
  // First due after 0.1 s, then every 0.01 s. A frame of 0.2 s covers several repeats but makes
  // one call; the missed ones are not caught up.
  r.invoke_repeating<&Recorder::Tick>(0.1, 0.01);
  engine.run_frame(0.2);
  EXPECT_EQ(r.counter, 1);
  r.set_enabled(false);
  engine.run_frame(0.2);
  r.game_object().set_active(false);
  engine.run_frame(0.2);
  EXPECT_EQ(r.counter, 3);
  EXPECT_TRUE(r.is_invoking("Tick"));
  // Cancelling a name with no pending call leaves the other calls alone.
  r.cancel_invoke("Other");
  EXPECT_TRUE(r.is_invoking());
  r.cancel_invoke("Tick");
  engine.run_frame(0.2);
  EXPECT_EQ(r.counter, 3);
  EXPECT_FALSE(r.is_invoking());
}

TEST_F(EngineTest, TimedCallsRunInDueOrderAndEndWithTheBehaviour) {
  Recorder& a = add_recorder("a");
  Recorder& b = add_recorder("b");
  // Made first but due last, so the expected order follows the due time and not the order of the
  // calls. The two calls due at 0.1 keep the order in which they were made.
  b.invoke<&Recorder::Tick>(0.3);
  a.invoke<&Recorder::Tick>(0.1);
  b.invoke<&Recorder::Tick>(0.1);
  engine.run_frame(0.5);
  EXPECT_EQ(lines_of("a:Tick").size() + lines_of("b:Tick").size(), 3u);
  std::vector<std::string> ticks;
  for (auto& l : trace())
    if (l.find(":Tick") != std::string::npos) ticks.push_back(l);
  EXPECT_EQ(ticks, (std::vector<std::string>{"a:Tick", "b:Tick", "b:Tick"}));
  a.invoke_repeating<&Recorder::Tick>(0, 0.1);
  engine.destroy(a.game_object());
  engine.run_frame(0.2);  // runs in phase 6, before the destroy at the frame's end
  engine.run_frame(0.2);
  engine.run_frame(0.2);
  // One Tick from the timed call above and one from the repeating call in the frame that destroys
  // the object; the two frames after it add none.
  EXPECT_EQ(lines_of("a:Tick").size(), 2u);
}

TEST_F(EngineTest, TypedTimedCallsKeepTheByNameRules) {
  Recorder& r = add_recorder("t");
  r.invoke<&Recorder::Tick>(0.1);
  EXPECT_TRUE(r.is_invoking("Tick"));
  EXPECT_TRUE(r.is_invoking<&Recorder::Tick>());
  r.cancel_invoke("Tick");  // cancelled by name, though it was made by member
  engine.run_frame(0.2);
  EXPECT_EQ(r.counter, 0);
  // Due at once and then every 0.1 s, so each of the two frames makes one call before the cancel.
  r.invoke_repeating<&Recorder::Tick>(0, 0.1);
  engine.run_frame(0.1);
  engine.run_frame(0.1);
  r.cancel_invoke<&Recorder::Tick>();
  engine.run_frame(0.1);
  EXPECT_EQ(r.counter, 2);
}

// Quiet has no ENG_METHOD entry, so there is no registered name for a typed call to use.
struct NotRegistered : Recorder {
  void Quiet() {}
};

TEST_F(EngineTest, TypedTimedCallOfAnUnregisteredMethodIsAFault) {
  Recorder& r = add_recorder("t");
  // The fault is raised by invoke itself and not later, when the call would be due.
  EXPECT_THROW(r.invoke<&NotRegistered::Quiet>(0), Fault);
}

TEST_F(EngineTest, UnknownTimedCallIsAnErrorLine) {
  Recorder& r = add_recorder("t");
  // A wrong name given as a string doesn't throw, unlike the typed form; it ends as one error in
  // the log.
  r.invoke("NoSuchMethod", 0);
  engine.run_frame(0.1);
  EXPECT_TRUE(engine.log().contains("has no method \"NoSuchMethod\""));
  EXPECT_EQ(engine.log().count(LogLevel::Error), 1);
}

TEST_F(EngineTest, ReversedHookOrderForOrderTests) {
  EngineOptions o = options();
  o.reverse_hook_order = true;
  // A second engine beside the fixture's own, with the same options except for the hook order.
  Engine reversed(o);
  auto make = [&](const char* label) {
    GameObject& g = reversed.create_object(label);
    g.add_component<Recorder>().label = label;
  };
  make("x");
  make("y");
  // The labels are set after the component has woken, so the lines so far carry the default label
  // and are dropped.
  trace().clear();
  reversed.run_frame(0.001);
  reversed.run_frame(0.001);
  auto all = trace();
  // x was made first, so with the order reversed y must update before it.
  EXPECT_LT(std::find(all.begin(), all.end(), "y:update"), std::find(all.begin(), all.end(), "x:update"));
}

}  // namespace
}  // namespace eng::test
