#pragma once
// Behaviours: components with an enabled flag and the engine's hooks. Override only the hooks a
// behaviour needs; the engine calls a hook only on the types that override it.
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/routine.h"

namespace eng {

namespace detail {
// One address per member function: the key under which its registered name is found.
template <auto Method>
inline constexpr char method_key = 0;
}  // namespace detail

class Collider;
class Collider2D;
struct Collision;
struct ControllerColliderHit;

class Behaviour : public Component {
 public:
  // Enabled and on an object active in the hierarchy.
  bool is_active_and_enabled() const;

  // Hooks.
  virtual void awake() {}
  virtual void on_enable() {}
  virtual void start() {}
  virtual void fixed_update() {}
  virtual void update() {}
  virtual void late_update() {}
  virtual void on_gui() {}
  virtual void on_disable() {}
  virtual void on_destroy() {}

  // Physics contacts, after each physics step, on every behaviour of both objects; `other` is the
  // other object's collider. The controller's hits arrive during CharacterController::move.
  virtual void on_trigger_enter(Collider& /*other*/) {}
  virtual void on_trigger_stay(Collider& /*other*/) {}
  virtual void on_trigger_exit(Collider& /*other*/) {}
  virtual void on_collision_enter(const Collision& /*collision*/) {}
  virtual void on_collision_stay(const Collision& /*collision*/) {}
  virtual void on_collision_exit(const Collision& /*collision*/) {}
  virtual void on_controller_collider_hit(const ControllerColliderHit& /*hit*/) {}
  virtual void on_trigger_enter_2d(Collider2D& /*other*/) {}
  virtual void on_trigger_exit_2d(Collider2D& /*other*/) {}
  // "Mouse0" went down over this object's collider (a ray from the main camera through the mouse);
  // later it came up, wherever the mouse then was.
  virtual void on_mouse_down() {}
  virtual void on_mouse_up() {}

  // Timed calls of a registered method by name, counted in game time.
  void invoke(std::string_view method, double delay);
  void invoke_repeating(std::string_view method, double delay, double rate);
  void cancel_invoke();
  void cancel_invoke(std::string_view method);
  bool is_invoking() const;
  bool is_invoking(std::string_view method) const;

  // Starts a routine: it runs at once up to its first wait. Routines of an inactive object do not
  // start (an error line, as the common engines do).
  void start_routine(Routine routine);
  // Starts a registered routine method by name, without arguments.
  void start_routine(std::string_view method);
  void stop_all_routines();

  // The same calls naming one of our own registered methods by its member pointer, so that a typo
  // fails to compile: invoke<&Turret::Reload>(0.1). They keep the by-name semantics (a
  // call cancelled by name is cancelled however it was made); an unregistered method is a fault.
  template <auto Method>
  void invoke(double delay) {
    invoke(registered_name(&detail::method_key<Method>), delay);
  }
  template <auto Method>
  void invoke_repeating(double delay, double rate) {
    invoke_repeating(registered_name(&detail::method_key<Method>), delay, rate);
  }
  template <auto Method>
  void cancel_invoke() {
    cancel_invoke(registered_name(&detail::method_key<Method>));
  }
  template <auto Method>
  bool is_invoking() const {
    return is_invoking(registered_name(&detail::method_key<Method>));
  }
  template <auto Method>
  void start_routine() {
    start_routine(std::string_view(registered_name(&detail::method_key<Method>)));
  }

 private:
  friend class World;
  friend class SceneBuilder;
  friend class PhysicsService;
  // The name a method was registered under (TypeBuilder::method<M>); faults when it was not.
  static const std::string& registered_name(const void* method_key);
  // Started, enabled, on an active object and not destroyed: the per-frame hooks run. Kept up to
  // date by the engine so that dispatch reads one flag.
  bool runnable_ = false;
  bool awoken_ = false;
  bool started_ = false;
  bool start_pending_ = false;
};

}  // namespace eng
