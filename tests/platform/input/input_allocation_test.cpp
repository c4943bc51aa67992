// Steady input frames must not touch the heap: this file replaces the global allocation functions
// of the test binary with counting ones.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#include "platform/input_script.h"

namespace {

// Atomic because any thread may allocate. It is initialised at compile time, so allocations made
// by other static initialisers are counted correctly too.
std::atomic<long> g_allocations{0};

// Counts the request before making it, so a failed one counts as well. Returns null on failure and
// leaves it to the caller whether to throw.
void* allocate(std::size_t size, std::size_t alignment) {
  ++g_allocations;
  // operator new must return a non-null pointer even for zero bytes, while malloc(0) may return
  // null, which would be taken for a failure.
  size = size == 0 ? 1 : size;
  if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
  // The size is rounded up to a multiple of the alignment, as aligned_alloc asks: 40 bytes at
  // alignment 32 become 64.
  return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

// Kept out of line so that the compiler does not pair the free() here with the operator new it
// inlined elsewhere and warn about a mismatch.
[[gnu::noinline]] void release(void* p) noexcept { std::free(p); }

void* allocate_or_throw(std::size_t size, std::size_t alignment) {
  if (void* p = allocate(size, alignment)) return p;
  throw std::bad_alloc();
}

// The strictest alignment malloc guarantees. Passing it sends the plain forms down the malloc
// branch.
constexpr std::size_t kPlain = alignof(std::max_align_t);

}  // namespace

// Every replaceable form, so that no allocation escapes the count and every pair matches.
void* operator new(std::size_t n) { return allocate_or_throw(n, kPlain); }
void* operator new[](std::size_t n) { return allocate_or_throw(n, kPlain); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return allocate(n, kPlain); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return allocate(n, kPlain); }
void* operator new(std::size_t n, std::align_val_t a) { return allocate_or_throw(n, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return allocate_or_throw(n, static_cast<std::size_t>(a)); }
// The nothrow forms call allocate directly, so a failure reaches the caller as null.
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return allocate(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return allocate(n, static_cast<std::size_t>(a));
}
// Memory from malloc and from aligned_alloc is freed the same way, so every form can ignore its
// size and alignment.
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete(void* p, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { release(p); }

namespace {

TEST(InputAllocation, SteadyFramesAllocateNothing) {
  eng::InputState in;
  eng::InputScriptResult r = eng::parse_input_script(R"({"events": [
    {"frame": 1, "key": "W", "down": true}, {"frame": 1, "click": "Canvas/Go"},
    {"frame": 50, "axis": "Mouse X", "value": 1}, {"frame": 60, "key": "W", "down": false}]})");
  ASSERT_TRUE(r.ok()) << r.error;
  std::vector<const eng::ScriptEvent*> deferred;
  // Room for the deferred click, so that handing it back doesn't grow the vector inside the
  // measured loop.
  deferred.reserve(4);
  in.set_on_screen_button("Fire", false);  // first use of a name may allocate
  in.add_touch(0, eng::TouchPhase::Began, {0, 0});
  in.begin_frame();

  // Taken after the parsing and the warm-up frame, whose allocations are allowed.
  const long before = g_allocations.load();
  bool fire_seen = false;
  // Frames 1 to 99 take in all the script's events, at 1, 50 and 60.
  for (int frame = 1; frame < 100; ++frame) {
    eng::apply_events_for_frame(r.script, frame, in, deferred);
    // Down on even frames and up on odd ones, so the button changes on every frame from the second
    // on.
    in.set_on_screen_button("Fire", frame % 2 == 0);
    in.add_touch(0, eng::TouchPhase::Moved, {static_cast<float>(frame), 0});
    // A second move of the same touch within the frame replaces the first, so the last position
    // seen is 99 + 0.5.
    in.add_touch(0, eng::TouchPhase::Moved, {static_cast<float>(frame) + 0.5f, 0});
    in.add_mouse_motion({1, 1});
    in.begin_frame();
    // Gathered in a flag and checked after the loop, since a failing expectation would build its
    // message on the heap and spoil the count.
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
