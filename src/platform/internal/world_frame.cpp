// The frame: its nine phases, the physics-step accumulator and the hook lists.
#include <algorithm>
#include <cmath>

#include "platform/internal/world.h"
#include "platform/text_checks.h"
#include "platform/screen_capture.h"

namespace eng {

// Order matters: the log is set up before the scene list and the store can report to it, and a
// scene list that fails to load leaves an error line but does not stop construction. The lower
// bound on fixed_delta keeps physics_steps moving forward, as a zero step would stay due for ever.
World::World(Engine& engine, const EngineOptions& options)
    : engine_(engine), options_(options), random_(options.seed) {
  log_.set_echo(options.echo_log);
  time_.fixed_delta = std::max(options.fixed_delta_time, static_cast<float>(TimeState::kMinFixedDelta));
  TypeRegistry::global().reset_statics();
  if (!options.program.empty())
    if (auto error = builds_.load(options.scenes_dir / "builds.json", options.program))
      log_.error("scenes", *error);
  const auto store_kind =
      options.store_path_is_default ? SettingsStore::PathKind::Default : SettingsStore::PathKind::Named;
  if (!store_.open(options.store_path, log_, store_kind)) store_.open(":memory:", log_);
  // Services come last because each factory receives this world with its members already built.
  // service<T>() indexes this vector, so the factory order has to match the ServiceSlot indices.
  for (ServiceFactory make : service_factories()) services_.push_back(make(*this));
}

World::~World() {
  // The world took these coroutine frames over in start_routine. They go before the objects, so
  // that locals destroyed with a frame can still reach them.
  for (auto& r : routines_) r.co.destroy();
  routines_.clear();
  // Objects go without hooks: the application is ending.
  objects_.clear();
  templates_.clear();
}

void World::report_fault(Component& c, std::string_view hook, std::string_view what) {
  log_.error(c.type().name,
             fmt::format("{} on '{}' in {}: {}", c.type().name, c.game_object().name(), hook, what));
}

void World::run_hook_list(HookList list, const char* hook, void (Behaviour::*fn)()) {
  auto& behaviours = hook_lists_[list];
  const size_t n = behaviours.size();  // behaviours made during the loop start first
  auto call = [&](Behaviour* b) {
    // Tested at the moment of the call, so a behaviour that an earlier one in this pass made
    // unrunnable is skipped.
    if (!b->runnable_) return;
    try {
      (b->*fn)();
    } catch (const std::exception& e) {
      // A fault ends only this one call: the rest of the list still runs, and the behaviour is not
      // removed from it here.
      report_fault(*b, hook, e.what());
    }
  };
  if (options_.reverse_hook_order) {
    for (size_t k = n; k-- > 0;) call(behaviours[k]);
  } else {
    for (size_t k = 0; k < n; ++k) call(behaviours[k]);
  }
}

void World::physics_steps() {
  if (time_.scale <= 0) return;
  // A step is due while a whole step length fits in the game time not yet simulated; the small
  // slack absorbs rounding of the float step length against the double clocks.
  auto step_due = [this] { return time_.fixed_time + time_.fixed_delta <= time_.game_time + 1e-7; };
  int steps = 0;
  // With a step of 0.02, fixed_time 1.00 and game_time 1.05, two steps run, to 1.02 and 1.04. The
  // remaining 0.01 stays unsimulated and counts toward the next frame.
  while (step_due() && steps < TimeState::kMaxStepsPerFrame) {
    // Flushed before each step, so behaviours made during one step are started before the next
    // step's fixed_update.
    flush_starts();
    // The clock and the step number move before the hooks, which therefore see the time at the end
    // of their step; resume() also stamps waits with this number.
    time_.fixed_time += time_.fixed_delta;
    ++time_.step;
    ++steps;
    time_.in_step = true;
    run_hook_list(kListFixedUpdate, "fixed_update", &Behaviour::fixed_update);
    simulate_step(time_.fixed_delta);
    in_post_step_ = true;
    resume_routines(WaitKind::PhysicsStep);
    in_post_step_ = false;
    time_.in_step = false;
  }
  // A backlog beyond the cap is dropped rather than carried into the next frames.
  if (step_due()) time_.fixed_time = time_.game_time;
}

void World::simulate_step(double step) {
  for (auto& s : services_) s->simulate_step(step);
  // A second pass, so that contact hooks run only after every service has finished simulating the
  // step.
  for (auto& s : services_) s->deliver_contacts();
}

void World::run_frame(double real_dt) {
  // Written as a negation so that NaN is caught along with negative values; a NaN would stay in
  // the clocks for good.
  if (!(real_dt >= 0)) real_dt = 0;
  ++time_.frame;
  log_.set_frame(time_.frame);
  TimeState::add(time_.real_time, time_.real_carry, real_dt);
  // Only the game's share is capped: after a long stall real_time advances in full, but game_time
  // by at most kMaxFrameTime times the scale.
  time_.unscaled_delta = std::min(real_dt, TimeState::kMaxFrameTime);
  time_.game_delta = time_.unscaled_delta * time_.scale;
  TimeState::add(time_.game_time, time_.game_carry, time_.game_delta);

  input_.begin_frame();                                            // 1
  flush_starts();                                                  // 2
  physics_steps();                                                 // 3
  for (auto& s : services_) s->dispatch_ui();                      // 4
  for (size_t i = 0; i < ui_actions_.size(); ++i) ui_actions_[i]();
  ui_actions_.clear();
  flush_starts();                                                  // 5
  run_hook_list(kListUpdate, "update", &Behaviour::update);
  run_timed_calls();                                               // 6
  resume_routines(WaitKind::NextFrame);
  for (auto& s : services_) s->advance(time_.game_delta);         // 7
  flush_starts();                                                  // 8
  run_hook_list(kListLateUpdate, "late_update", &Behaviour::late_update);
  for (auto& s : services_) s->draw();
  run_hook_list(kListOnGui, "on_gui", &Behaviour::on_gui);
  if (frame_surface) frame_surface->draw_frame(engine_);
  // While this is set, resume() stamps a new end-of-frame wait with the next frame's number.
  in_end_of_frame_ = true;                                         // 9
  resume_routines(WaitKind::EndOfFrame);
  in_end_of_frame_ = false;
  // Destroys, the scene load and compaction wait until the loops above have ended, so removing
  // entries here cannot shift an index they were using.
  run_deferred_destroys();
  run_pending_load();
  compact();
  for (auto& s : services_) s->end_frame(time_.unscaled_delta);
  if (store_.dirty()) store_.flush();
}

// An action posted after phase 4, from an update for example, stays queued until phase 4 of the
// next frame.
void World::post_ui_action(std::function<void()> action) { ui_actions_.push_back(std::move(action)); }

// Timed calls.

void World::invoke(Behaviour& target, std::string_view method, double delay, double rate) {
  // The name is resolved now, so an unknown method is reported at the call to invoke and nothing
  // is scheduled.
  const MethodInfo* m = target.type().method(method, {});
  if (!m) {
    log_.error(target.type().name, fmt::format("{} on '{}' has no method {} to call", target.type().name,
                                               excerpt(target.game_object().name()), quote(method)));
    return;
  }
  // A negative delay counts as zero. The sequence number breaks ties between equal due times and
  // lets run_timed_calls recognise calls made while it runs.
  timed_calls_.push_back({&target, m, time_.readable_time() + std::max(0.0, delay), rate, next_call_seq_++, false});
}

void World::cancel_invoke(const Behaviour& target, std::string_view method) {
  for (auto& c : timed_calls_)
    if (c.target == &target && !c.cancelled && (method.empty() || c.method->name == method)) {
      // Only marked, not erased: run_timed_calls may be holding indices into this vector when a
      // called method cancels something.
      c.cancelled = true;
      needs_compaction_ = true;
    }
}

bool World::is_invoking(const Behaviour& target, std::string_view method) const {
  return std::any_of(timed_calls_.begin(), timed_calls_.end(), [&](const TimedCall& c) {
    return c.target == &target && !c.cancelled && (method.empty() || c.method->name == method);
  });
}

void World::run_timed_calls() {
  static const std::vector<std::any> no_args;
  const double now = time_.game_time;
  const uint64_t limit = next_call_seq_;  // calls made while this phase runs wait for the next frame
  due_scratch_.clear();
  for (size_t i = 0; i < timed_calls_.size(); ++i) {
    const TimedCall& c = timed_calls_[i];
    if (!c.cancelled && c.due <= now && c.seq < limit) due_scratch_.push_back(i);
  }
  // Earliest due first, then oldest first: calls due at 2.0 (seq 5), 1.5 (seq 7) and 2.0 (seq 3)
  // run in the order 7, 3, 5.
  std::sort(due_scratch_.begin(), due_scratch_.end(), [this](size_t a, size_t b) {
    const TimedCall& x = timed_calls_[a];
    const TimedCall& y = timed_calls_[b];
    return x.due != y.due ? x.due < y.due : x.seq < y.seq;
  });
  for (size_t index : due_scratch_) {
    // A call that ran earlier in this loop may have cancelled this one.
    if (timed_calls_[index].cancelled) continue;
    Behaviour* target = timed_calls_[index].target;
    const MethodInfo* method = timed_calls_[index].method;
    guarded(*target, method->name.c_str(), [&] { method->invoke(*target, no_args); });
    // Looked up again after the call, which may have scheduled more and moved the vector's
    // storage; target and method were copied out for the same reason.
    TimedCall& c = timed_calls_[index];
    if (c.cancelled) continue;
    if (c.rate < 0) {
      c.cancelled = true;
      needs_compaction_ = true;
    } else {
      // A repeating call runs at most once a frame; a backlog is not caught up.
      c.due += c.rate;
      // With due 1.0 and rate 0.5, a run at 1.1 leaves the next at 1.5, on the original beat. A
      // run at 2.2 finds 1.5 already past and moves it to 2.7.
      if (c.due <= now) c.due = now + c.rate;
    }
  }
}

// Routines.

void World::start_routine(Behaviour& owner, Routine routine) {
  // release() hands the coroutine frame to the world, so each path from here must store it or
  // destroy it.
  Routine::Handle co = routine.release();
  if (!co) return;
  if (!owner.object_->active_in_hierarchy_) {
    co.destroy();
    log_.error(owner.type().name, fmt::format("{} on '{}': a routine cannot start while the object is inactive",
                                              owner.type().name, owner.object_->name()));
    return;
  }
  routines_.push_back({&owner, co, WaitKind::None, 0, 0, false});
  // The routine runs up to its first wait inside this call. Its entry is stored first because
  // resume() works by index and the body may stop itself.
  resume(routines_.size() - 1);
}

void World::stop_routines(const Behaviour* owner, const GameObject* object) {
  for (auto& r : routines_)
    if (!r.stopped && (r.owner == owner || (object && r.owner->object_ == object))) {
      // Only marked, because the routine may be the one calling this, and a running coroutine's
      // frame must not be destroyed.
      r.stopped = true;
      needs_compaction_ = true;
    }
}

void World::resume(size_t index) {
  Routine::Handle co = routines_[index].co;
  Behaviour* owner = routines_[index].owner;
  co.resume();
  auto& promise = co.promise();
  RoutineEntry& entry = routines_[index];  // the vector may have grown while the routine ran
  if (promise.error) {
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& e) {
      report_fault(*owner, "routine", e.what());
    } catch (...) {
      report_fault(*owner, "routine", "unknown exception");
    }
  }
  if (promise.error || promise.finished) {
    entry.stopped = true;
    needs_compaction_ = true;
    return;
  }
  // The routine stopped itself during this run, so it gets no new wait.
  if (entry.stopped) return;
  entry.wait = promise.wait;
  switch (entry.wait) {
    case WaitKind::GameSeconds:
      // The frame stamp keeps even a wait of zero seconds from resuming within the frame that
      // began it.
      entry.due = time_.game_time + promise.wait_value;
      entry.stamp = time_.frame;
      break;
    case WaitKind::RealSeconds:
      entry.due = time_.real_time + promise.wait_value;
      entry.stamp = time_.frame;
      break;
    case WaitKind::PhysicsStep:
      // Begun before or inside a step's hooks: resumes after that step; begun after one: the next.
      entry.stamp = time_.step + (in_post_step_ ? 1 : 0);
      break;
    case WaitKind::EndOfFrame:
      // Begun in an update of frame 7, the wait ends in phase 9 of frame 7; begun in phase 9
      // itself, it ends in frame 8.
      entry.stamp = time_.frame + (in_end_of_frame_ ? 1 : 0);
      break;
    case WaitKind::NextFrame:
    // A suspension that names no wait is treated as a wait for the next frame.
    case WaitKind::None:
      entry.wait = WaitKind::NextFrame;
      entry.stamp = time_.frame;
      break;
  }
}

void World::resume_routines(WaitKind phase) {
  // Routines started during this pass lie beyond n; start_routine has already run them to their
  // first wait.
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    const RoutineEntry& r = routines_[i];
    if (r.stopped) continue;
    bool due = false;
    switch (phase) {
      case WaitKind::PhysicsStep:
        due = r.wait == WaitKind::PhysicsStep && r.stamp <= time_.step;
        break;
      case WaitKind::EndOfFrame:
        due = r.wait == WaitKind::EndOfFrame && r.stamp <= time_.frame;
        break;
      default:  // the per-frame routine phase
        // The wait began in this frame. Without this test, a next-frame wait begun in an update
        // would end in phase 6 of the same frame.
        if (r.stamp >= time_.frame) break;
        due = r.wait == WaitKind::NextFrame || (r.wait == WaitKind::GameSeconds && time_.game_time >= r.due) ||
              (r.wait == WaitKind::RealSeconds && time_.real_time >= r.due);
        break;
    }
    if (due) resume(i);
  }
}

// Messages.

bool World::send_message(GameObject& to, std::string_view method, const std::vector<std::any>& args,
                         bool require_receiver, int direction) {
  std::vector<std::type_index> params;
  params.reserve(args.size());
  for (const auto& a : args) params.emplace_back(a.type());
  bool found = false;
  auto deliver = [&](GameObject& object) {
    // Skips this object alone: a message going up from an inactive object can still reach an
    // active parent.
    if (!object.active_in_hierarchy_) return;
    // Indexed with the size read anew each time, because a receiver may add components to this
    // object while the loop runs.
    for (size_t i = 0; i < object.components_.size(); ++i) {
      Component& c = *object.components_[i];
      const MethodInfo* m = c.type().method(method, params);
      if (!m || !m->receiver || c.destroyed_) continue;
      // Set before the call, so a receiver that faults still counts as found.
      found = true;
      guarded(c, m->name.c_str(), [&] { m->invoke(c, args); });
    }
  };
  if (direction == 0) {
    deliver(to);
  } else if (direction > 0) {
    for (Transform* t = &to.transform(); t; t = t->parent()) deliver(t->game_object());
  } else {
    std::function<void(GameObject&)> down = [&](GameObject& o) {
      deliver(o);
      for (size_t i = 0; i < o.transform_->children_.size(); ++i) down(o.transform_->children_[i]->game_object());
    };
    down(to);
  }
  if (!found && require_receiver)
    log_.error("engine", fmt::format("message {} to '{}' has no receiver", quote(method), excerpt(to.name())));
  return found;
}

// Returns -1 for an unknown type or method, which sets it apart from 0, where no enabled component
// of the type was there to call. A call that faults is still counted.
int World::call_on_all(std::string_view type_name, std::string_view method) {
  const TypeInfo* type = TypeRegistry::global().find(type_name);
  if (!type) {
    log_.warning("engine", fmt::format("no component type {} to call {} on", quote(type_name), excerpt(method)));
    return -1;
  }
  const MethodInfo* m = type->method(method, {});
  if (!m) {
    log_.warning("engine", fmt::format("{} has no method {} without arguments", type_name, quote(method)));
    return -1;
  }
  static const std::vector<std::any> no_args;
  int called = 0;
  for (Component* c : find_objects_of_type(*type)) {
    // The list was collected before the first call, so a component may have been disabled or
    // destroyed by an earlier one.
    if (!c->enabled() || c->destroyed_) continue;
    ++called;
    guarded(*c, m->name.c_str(), [&] { m->invoke(*c, no_args); });
  }
  return called;
}

void World::flush_store() {
  if (store_.dirty()) store_.flush();
}

}  // namespace eng
