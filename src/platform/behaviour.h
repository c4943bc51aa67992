#pragma once
// Behaviours: components with an enabled flag and the engine's hooks. Override only the hooks a
// behaviour needs; the engine calls a hook only on the types that override it.
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/routine.h"

namespace eng {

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

 private:
  friend class World;
  friend class SceneBuilder;
  friend class PhysicsService;
  // Started, enabled, on an active object and not destroyed: the per-frame hooks run. Kept up to
  // date by the engine so that dispatch reads one flag.
  bool runnable_ = false;
  bool awoken_ = false;
  bool started_ = false;
  bool start_pending_ = false;
};

}  // namespace eng
