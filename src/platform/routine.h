#pragma once
// Routines: C++20 coroutines started on a behaviour. A routine runs at once up to its first wait and
// is resumed by the engine's frame at the phase its wait names. Routines are member functions taking
// their arguments by value; a routine stops when its object is deactivated or destroyed.
//
//   eng::Routine Turret::Cool(float delay) {
//     co_await eng::WaitSeconds{delay};
//     ...
//   }
#include <coroutine>
#include <exception>

namespace eng {

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, PhysicsStep, EndOfFrame };

struct RoutineState;

class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double wait_value = 0;  // seconds to wait, turned into a due time when the wait begins
    std::exception_ptr error;
    bool finished = false;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      finished = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over to the engine, which then owns it.
  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  Handle handle_;
};

namespace detail {
template <WaitKind Kind>
struct WaitAwaiter {
  double value = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = Kind;
    h.promise().wait_value = value;
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Seconds of game time: stands still while the time scale is 0.
struct WaitSeconds : detail::WaitAwaiter<WaitKind::GameSeconds> {
  explicit WaitSeconds(double seconds) { value = seconds; }
};
// Seconds of real time, unaffected by the time scale.
struct WaitRealSeconds : detail::WaitAwaiter<WaitKind::RealSeconds> {
  explicit WaitRealSeconds(double seconds) { value = seconds; }
};
// The next frame's routine phase (after the per-frame hooks).
struct NextFrame : detail::WaitAwaiter<WaitKind::NextFrame> {};
// After the next physics step's simulation and contacts.
struct NextPhysicsStep : detail::WaitAwaiter<WaitKind::PhysicsStep> {};
// The end of this frame, after drawing.
struct EndOfFrame : detail::WaitAwaiter<WaitKind::EndOfFrame> {};

}  // namespace eng
