// Routines: every wait kind, scale 0, stopping on deactivation but not on disable, faults.
#include "engine_fixture.h"
#include "platform/routine.h"

namespace eng::test {
namespace {

// Each routine traces a line where it resumes or ends, so the tests read its progress by counting
// lines.
class Waiter : public Recorder {
 public:
  Routine Seconds(double s) {
    co_await WaitSeconds{s};
    note("seconds");
  }
  Routine Real(double s) {
    co_await WaitRealSeconds{s};
    note("real");
  }
  // Never finishes by itself. The number of its lines is one for the start plus one for each
  // resume.
  Routine Counting() {
    for (int i = 0;; ++i) {
      note("count " + std::to_string(i));
      co_await NextFrame{};
    }
  }
  // The counter is raised after a wait and before the fault, which lets a test check that work
  // done earlier in the same resume stays done.
  Routine Faulty() {
    note("before");
    co_await NextFrame{};
    ++counter;
    fault("routine broke");
  }
  // Has no wait at all; the co_return is what makes it a coroutine.
  Routine Immediate() {
    note("ran at once");
    co_return;
  }
};

ENG_REGISTER_TYPE(Waiter, Recorder) { ENG_METHOD(Immediate); }

// Starts its routines from inside its first per-frame hook, before that frame's routine phase.
class UpdateStarter : public Waiter {
 public:
  void update() override {
    // Without this latch every frame would start two more routines and spoil the line counts.
    if (started_) return;
    started_ = true;
    start_routine(Counting());
    start_routine(Seconds(0));
  }

 private:
  bool started_ = false;
};

ENG_REGISTER_TYPE(UpdateStarter, Waiter) {}

struct RoutineTest : EngineTest {
  Waiter& waiter() {
    GameObject& o = engine.create_object("w");
    auto& w = o.add_component<Waiter>();
    w.label = "w";
    // Lines traced while the component was being added are dropped, so each test sees only what
    // its routines wrote.
    trace().clear();
    return w;
  }
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
  Waiter& w = waiter();
  w.start_routine(w.Counting());
  EXPECT_EQ(trace(), (std::vector<std::string>{"w:count 0"}));
  engine.run_frame(0.01);
  engine.run_frame(0.01);
  // One line from the start and one from each of the two frames.
  EXPECT_EQ(lines_of("w:count").size(), 3u);
  w.start_routine<&Waiter::Immediate>();
  EXPECT_EQ(lines_of("w:ran at once").size(), 1u);
}

TEST_F(RoutineTest, GameSecondsStandStillAtScaleZeroRealSecondsDoNot) {
  Waiter& w = waiter();
  w.start_routine(w.Seconds(0.5));
  w.start_routine(w.Real(0.5));
  Time::set_time_scale(0);
  // Ten frames of 0.1 pass a full real second, twice the wait, while game time adds nothing at
  // scale 0.
  for (int i = 0; i < 10; ++i) engine.run_frame(0.1);
  EXPECT_EQ(lines_of("w:real").size(), 1u);
  EXPECT_TRUE(lines_of("w:seconds").empty());
  Time::set_time_scale(1);
  // Four frames bring game time to 0.4, still short of 0.5; the fifth reaches it. Time spent at
  // scale 0 must not have counted.
  for (int i = 0; i < 4; ++i) engine.run_frame(0.1);
  EXPECT_TRUE(lines_of("w:seconds").empty());
  engine.run_frame(0.1);
  EXPECT_EQ(lines_of("w:seconds").size(), 1u);
}

TEST_F(RoutineTest, ZeroSecondsResumesNextFrame) {
  Waiter& w = waiter();
  engine.run_frame(0.01);
  w.start_routine(w.Seconds(0));
  // A wait of zero still suspends: the line may come only with the next frame.
  EXPECT_TRUE(lines_of("w:seconds").empty());
  engine.run_frame(0.01);
  EXPECT_EQ(lines_of("w:seconds").size(), 1u);
}

TEST_F(RoutineTest, ARoutineStartedInsideAnUpdateHookWaitsAWholeFrame) {
  GameObject& o = engine.create_object("u");
  o.add_component<UpdateStarter>().label = "u";
  engine.run_frame(0.01);  // starts both in its update: each runs to its first wait, and no further
  EXPECT_EQ(lines_of("u:count").size(), 1u);
  EXPECT_TRUE(lines_of("u:seconds").empty());
  engine.run_frame(0.01);
  EXPECT_EQ(lines_of("u:count").size(), 2u);
  EXPECT_EQ(lines_of("u:seconds").size(), 1u);
}

TEST_F(RoutineTest, StopsOnDeactivationNotOnDisable) {
  Waiter& w = waiter();
  w.start_routine(w.Counting());
  w.set_enabled(false);
  engine.run_frame(0.01);
  // The start gave one line and the frame run while disabled gave the second.
  EXPECT_EQ(lines_of("w:count").size(), 2u);
  w.game_object().set_active(false);
  engine.run_frame(0.01);
  w.game_object().set_active(true);
  engine.run_frame(0.01);
  EXPECT_EQ(lines_of("w:count").size(), 2u);  // a stopped routine never comes back
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
  Waiter& w = waiter();
  w.game_object().set_active(false);
  // Clears anything the deactivation traced. Counting writes before its first wait, so an empty
  // trace then proves that no part of it ran.
  trace().clear();
  w.start_routine(w.Counting());
  EXPECT_TRUE(trace().empty());
  EXPECT_TRUE(engine.log().contains("cannot start while the object is inactive"));
}

TEST_F(RoutineTest, StopAllAndDestroyEndRoutines) {
  Waiter& w = waiter();
  w.start_routine(w.Counting());
  w.stop_all_routines();
  engine.run_frame(0.01);
  // Only the line from the immediate first run is there; the frame resumed nothing.
  EXPECT_EQ(lines_of("w:count").size(), 1u);
  w.start_routine(w.Counting());
  engine.destroy(w.game_object());
  engine.run_frame(0.01);  // resumed in phase 6, destroyed in phase 9
  engine.run_frame(0.01);
  // One line from the stopped routine, one from the second start, and one from the resume in the
  // frame that destroys the object. The last frame adds none.
  EXPECT_EQ(lines_of("w:count").size(), 3u);
}

TEST_F(RoutineTest, AFaultEndsTheRoutineAndKeepsEarlierEffects) {
  Waiter& w = waiter();
  w.start_routine(w.Faulty());
  engine.run_frame(0.01);
  // The extra frame would raise the counter or log again if the faulted routine were resumed.
  engine.run_frame(0.01);
  EXPECT_EQ(w.counter, 1);
  EXPECT_TRUE(engine.log().contains("Waiter on 'w' in routine: routine broke"));
  EXPECT_EQ(engine.log().count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace eng::test
