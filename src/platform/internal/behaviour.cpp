/*
 * Passes a behaviour's timed calls and routines on to the current world, with the behaviour itself
 * as the owner. The forms that take no method name hand the world an empty one, so the named forms
 * must keep empty names from getting through. Routine is the sole owner of its handle and destroys
 * it exactly once.
 */
#include "platform/behaviour.h"

#include "platform/internal/world.h"

namespace eng {

bool Behaviour::is_active_and_enabled() const { return enabled() && game_object().active_in_hierarchy(); }

void Behaviour::invoke(std::string_view method, double delay) { current_world().invoke(*this, method, delay, -1); }

void Behaviour::invoke_repeating(std::string_view method, double delay, double rate) {
  // Clamped because invoke passes -1 to mean a call without repeats: a rate of -0.5 becomes 0 and
  // still asks for a repeating call.
  current_world().invoke(*this, method, delay, std::max(0.0, rate));
}

void Behaviour::cancel_invoke() { current_world().cancel_invoke(*this, ""); }
void Behaviour::cancel_invoke(std::string_view method) {
  if (!method.empty()) current_world().cancel_invoke(*this, method);
}
bool Behaviour::is_invoking() const { return current_world().is_invoking(*this, ""); }
bool Behaviour::is_invoking(std::string_view method) const {
  return !method.empty() && current_world().is_invoking(*this, method);
}

void Behaviour::start_routine(Routine routine) { current_world().start_routine(*this, std::move(routine)); }

void Behaviour::start_routine(std::string_view method) {
  const MethodInfo* m = type().method(method, {});
  if (!m || !m->returns_routine) {
    // An unknown name, or a method that returns no routine, is logged and nothing starts.
    current_world().log().error(type().name, type().name + " on '" + name() + "' has no routine \"" +
                                                 std::string(method) + "\"");
    return;
  }
  static const std::vector<std::any> no_args;
  current_world().guarded(*this, m->name.c_str(), [&] { m->invoke(*this, no_args); });
}

void Behaviour::stop_all_routines() { current_world().stop_routines(this, nullptr); }

void start_routine_from_method(Component& self, Routine routine) {
  if (!self.type().behaviour) fault(self.type().name + " is not a behaviour and cannot run routines");
  // The static_cast is valid only because the type flag was checked just before.
  static_cast<Behaviour&>(self).start_routine(std::move(routine));
}

Routine& Routine::operator=(Routine&& other) noexcept {
  // Without this test, self-assignment would destroy the handle and then keep it.
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

}  // namespace eng
