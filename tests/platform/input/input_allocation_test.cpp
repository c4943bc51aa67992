// Steady input frames must not touch the heap: this file replaces the global allocation functions
// of the test binary with counting ones.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/input_script.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

TEST(InputAllocation, SteadyFramesAllocateNothing) {
  eng::InputState in;
  eng::InputScriptResult r = eng::parse_input_script(R"({"events": [
    {"frame": 1, "key": "W", "down": true}, {"frame": 1, "click": "Canvas/Go"},
    {"frame": 50, "axis": "Mouse X", "value": 1}, {"frame": 60, "key": "W", "down": false}]})");
  ASSERT_TRUE(r.ok()) << r.error;
  std::vector<const eng::ScriptEvent*> deferred;
  deferred.reserve(4);
  in.set_on_screen_button("Fire", false);  // first use of a name may allocate
  in.add_touch(0, eng::TouchPhase::Began, {0, 0});
  in.begin_frame();

  const long before = g_allocations.load();
  bool fire_seen = false;
  for (int frame = 1; frame < 100; ++frame) {
    eng::apply_events_for_frame(r.script, frame, in, deferred);
    in.set_on_screen_button("Fire", frame % 2 == 0);
    in.add_touch(0, eng::TouchPhase::Moved, {static_cast<float>(frame), 0});
    in.add_touch(0, eng::TouchPhase::Moved, {static_cast<float>(frame) + 0.5f, 0});
    in.add_mouse_motion({1, 1});
    in.begin_frame();
    fire_seen = fire_seen || in.on_screen_button_down("Fire");
    (void)in.key("W");
    (void)in.axis("Mouse X");
    (void)in.button("Jump");
  }
  EXPECT_EQ(g_allocations.load() - before, 0);
  EXPECT_TRUE(fire_seen);
  EXPECT_EQ(in.touches()[0].position.x, 99.5f);
}

}  // namespace
