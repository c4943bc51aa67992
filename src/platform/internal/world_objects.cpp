// Objects, components, activation, instantiation and destruction.
#include <algorithm>
#include <functional>

#include "platform/internal/world.h"

namespace eng {

namespace {
bool has_hook(const Component& c, uint32_t bit) { return (c.type().hooks & bit) != 0; }
// Tells behaviours apart by the type record instead of a dynamic_cast, so `type_` must be set
// before the call. Other components give null, which callers use as a filter.
Behaviour* as_behaviour(Component& c) { return c.type().behaviour ? static_cast<Behaviour*>(&c) : nullptr; }
}  // namespace

// Takes the most recently freed slot before growing the table. The handle pairs the index with the
// slot's generation, so a handle kept from an earlier occupant of the slot no longer matches it.
void World::register_handle(Object& o) {
  uint32_t index;
  if (!free_slots_.empty()) {
    index = free_slots_.back();
    free_slots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  }
  slots_[index].object = &o;
  o.handle_ = {index, slots_[index].generation};
}

void World::release_handle(Object& o) {
  Slot& s = slots_[o.handle_.index];
  s.object = nullptr;
  // A counter that wraps to 0 goes on at 1, so a released slot is not handed out again with
  // generation 0.
  if (++s.generation == 0) s.generation = 1;
  free_slots_.push_back(o.handle_.index);
  o.destroyed_ = true;
  // With `destroyed_` already set, a component that is still in the world gets its on_world_exit
  // here. A GameObject fails the cast and is done.
  if (auto* c = dynamic_cast<Component*>(&o)) refresh_component(*c);
}

// Derives world membership from three flags and calls the hook only when the result changes, so
// callers may refresh as often as they like.
void World::refresh_component(Component& c) {
  const GameObject& object = *c.object_;
  bool in_world = c.enabled_ && !c.destroyed_ && object.active_in_hierarchy_;
  // Comes before the early return because `runnable_` also depends on `started_`: a behaviour can
  // be in the world and still wait for its start.
  if (Behaviour* b = as_behaviour(c)) b->runnable_ = in_world && b->started_;
  if (in_world == c.in_world_) return;
  // Stored before the hook runs, so a refresh made from inside the hook finds no change and does
  // not call it again.
  c.in_world_ = in_world;
  if (in_world)
    guarded(c, "entering the world", [&c] { c.on_world_enter(); });
  else
    guarded(c, "leaving the world", [&c] { c.on_world_exit(); });
}

void World::refresh_states(GameObject& object) {
  // Indexed because a world hook may add components and so reallocate the vector.
  for (size_t i = 0; i < object.components_.size(); ++i) refresh_component(*object.components_[i]);
}

GameObject& World::create_object(std::string name, Transform* parent, bool as_template) {
  auto owned = std::unique_ptr<GameObject>(new GameObject());
  GameObject& object = *owned;
  register_handle(object);
  object.name_ = std::move(name);
  object.is_template_ = as_template;
  // The Transform is the first component of an object, which the next line and copy_hierarchy rely
  // on. `is_template_` must be set by now, since attach_component reads it.
  attach_component(object, type_of<Transform>().create(), type_of<Transform>(), false);
  object.transform_ = static_cast<Transform*>(object.components_.front().get());
  (as_template ? templates_ : objects_).push_back(std::move(owned));
  if (parent) set_parent(*object.transform_, parent, false);
  // No parent counts as an active parent. Under an inactive parent the result is false although
  // `active_self_` is true.
  object.active_in_hierarchy_ =
      !as_template && object.active_self_ && (!parent || parent->game_object().active_in_hierarchy_);
  return object;
}

// The object takes ownership. With run_hooks false the component is registered but not woken;
// wake_hierarchy does that later for copies and loaded scenes.
void World::attach_component(GameObject& object, std::unique_ptr<Component> c, const TypeInfo& type,
                             bool run_hooks) {
  Component& comp = *c;
  comp.object_ = &object;
  comp.type_ = &type;
  register_handle(comp);
  object.components_.push_back(std::move(c));
  // A template's components get handles and fields but enter no hook list and do not wake.
  if (object.is_template_) return;
  if (run_hooks) refresh_component(comp);
  if (Behaviour* b = as_behaviour(comp)) {
    // Listed once, whether enabled or not. The entries stay through disabling and go in compact()
    // after destruction.
    if (has_hook(comp, kHookFixedUpdate)) hook_lists_[kListFixedUpdate].push_back(b);
    if (has_hook(comp, kHookUpdate)) hook_lists_[kListUpdate].push_back(b);
    if (has_hook(comp, kHookLateUpdate)) hook_lists_[kListLateUpdate].push_back(b);
    if (has_hook(comp, kHookOnGui)) hook_lists_[kListOnGui].push_back(b);
    if (run_hooks && object.active_in_hierarchy_) {
      // Set before the hook, so that an awake() which switches its object off and on again does
      // not run a second time through activate_behaviours.
      b->awoken_ = true;
      if (has_hook(comp, kHookAwake)) guarded(comp, "awake", [b] { b->awake(); });
      // Tested again because awake() may have destroyed or disabled the behaviour or deactivated
      // its object.
      if (!b->destroyed_ && b->enabled_ && object.active_in_hierarchy_) {
        if (has_hook(comp, kHookOnEnable)) guarded(comp, "on_enable", [b] { b->on_enable(); });
        queue_start(*b);
      }
    }
  }
}

Component& World::add_component(GameObject& object, const TypeInfo& type) {
  if (!type.create) fault("cannot add " + type.name + ": it is abstract");
  // A second Transform would break the rule that `transform_` is the one at the front of the list.
  if (type.is_a(type_of<Transform>())) fault("'" + object.name_ + "' already has a Transform");
  std::unique_ptr<Component> made = type.create();
  Component& component = *made;
  // Its wake may add further components, so the new one is not necessarily the last afterwards.
  attach_component(object, std::move(made), type, true);
  return component;
}

void World::queue_start(Behaviour& b) {
  // Enabling, disabling and enabling again before the flush leaves one entry, not two.
  if (b.started_ || b.start_pending_) return;
  b.start_pending_ = true;
  start_queue_.push_back(&b);
}

void World::flush_starts() {
  // A start() may create objects whose behaviours join the queue. The size is read on each pass,
  // so they start in this same flush.
  for (size_t i = 0; i < start_queue_.size(); ++i) {
    Behaviour* b = start_queue_[i];
    // Cleared before the checks, or a behaviour skipped here could not be queued again.
    b->start_pending_ = false;
    // A behaviour disabled before its start is queued again when it is enabled.
    if (b->destroyed_ || b->started_ || !b->is_active_and_enabled()) continue;
    b->started_ = true;
    b->runnable_ = true;
    if (has_hook(*b, kHookStart)) guarded(*b, "start", [b] { b->start(); });
  }
  start_queue_.clear();
}

// Runs when an object becomes active: each behaviour wakes the first time, then is enabled.
void World::activate_behaviours(GameObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Behaviour* b = as_behaviour(*object.components_[i]);
    // The object's state is read for each component, since a hook of the previous one may have
    // deactivated it.
    if (!b || b->destroyed_ || !object.active_in_hierarchy_) continue;
    if (!b->awoken_) {
      b->awoken_ = true;
      if (has_hook(*b, kHookAwake)) guarded(*b, "awake", [b] { b->awake(); });
    }
    if (!b->destroyed_ && b->enabled_ && object.active_in_hierarchy_) {
      if (has_hook(*b, kHookOnEnable)) guarded(*b, "on_enable", [b] { b->on_enable(); });
      queue_start(*b);
    }
  }
}

// Both callers clear `active_in_hierarchy_` first, so the hooks already see their object as
// inactive.
void World::disable_behaviours(GameObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Behaviour* b = as_behaviour(*object.components_[i]);
    if (!b || b->destroyed_ || !b->enabled_) continue;
    if (has_hook(*b, kHookOnDisable)) guarded(*b, "on_disable", [b] { b->on_disable(); });
  }
}

// Recomputes active_in_hierarchy below an object and lists the objects whose state changed, in
// hierarchy order.
void World::refresh_active(GameObject& object, bool parent_active, std::vector<GameObject*>& activated,
                           std::vector<GameObject*>& deactivated) {
  // The result is handed down as the children's parent_active. An inactive child thus makes its
  // own children inactive, even those whose `active_self_` is true.
  bool now = !object.is_template_ && !object.destroying_ && parent_active && object.active_self_;
  if (now != object.active_in_hierarchy_) {
    // Must be stored before refresh_states, which reads it to decide who enters or leaves the
    // world.
    object.active_in_hierarchy_ = now;
    refresh_states(object);
    (now ? activated : deactivated).push_back(&object);
  }
  for (Transform* child : object.transform_->children_)
    refresh_active(child->game_object(), now, activated, deactivated);
}

// Works in two steps: first all flags below the object are settled, with world entry and exit,
// then the behaviour hooks run, those of deactivated objects first.
void World::update_activity(GameObject& object) {
  Transform* parent = object.transform_->parent_;
  std::vector<GameObject*> activated, deactivated;
  refresh_active(object, !parent || parent->game_object().active_in_hierarchy_, activated, deactivated);
  for (GameObject* o : deactivated) {
    stop_routines(nullptr, o);
    disable_behaviours(*o);
  }
  // Objects that become active wake the first time and are enabled afterwards.
  for (GameObject* o : activated) {
    // A hook of an earlier object may have deactivated or destroyed this one. The pointer can
    // still be read because destroy_now leaves freeing to compact().
    if (o->active_in_hierarchy_ && !o->destroyed_) activate_behaviours(*o);
  }
}

void World::set_active(GameObject& object, bool active) {
  if (object.active_self_ == active) return;
  // Under an inactive parent this records the wish only: update_activity finds no change, and the
  // flag counts once the parent becomes active.
  object.active_self_ = active;
  update_activity(object);
}

void World::set_enabled(Component& c, bool enabled) {
  // A Transform cannot be disabled; the request is ignored.
  if (c.enabled_ == enabled || &c == c.object_->transform_) return;
  c.enabled_ = enabled;
  refresh_component(c);
  Behaviour* behaviour = as_behaviour(c);
  if (!behaviour) return;
  Behaviour& b = *behaviour;
  GameObject& object = *b.object_;
  // The flag is kept, but no hook runs for a behaviour that has not woken or whose object is
  // inactive. activate_behaviours reads the flag when the object becomes active.
  if (!object.active_in_hierarchy_ || !b.awoken_ || b.destroyed_) return;
  if (enabled) {
    if (has_hook(b, kHookOnEnable)) guarded(b, "on_enable", [&b] { b.on_enable(); });
    queue_start(b);
  } else if (has_hook(b, kHookOnDisable)) {
    guarded(b, "on_disable", [&b] { b.on_disable(); });
  }
}

void World::set_parent(Transform& child, Transform* parent, bool keep_world) {
  if (parent == child.parent_) return;
  if (parent && (parent == &child || parent->is_child_of(child)))
    fault("cannot parent '" + child.game_object().name_ + "' under its own child");
  // The world pose is read before the links change, because afterwards it would be worked out from
  // the new parent.
  Vec3 position = child.position();
  Quat rotation = child.rotation();
  Vec3 scale = child.lossy_scale();
  if (child.parent_) {
    auto& siblings = child.parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), &child));
  }
  child.parent_ = parent;
  if (parent) parent->children_.push_back(&child);
  child.touch();
  if (keep_world) {
    child.set_position(position);
    child.set_rotation(rotation);
    Vec3 parent_scale = parent ? parent->lossy_scale() : vec3::one;
    // A world scale of 2 under a parent scale of 4 gives a local 0.5. An axis on which the
    // parent's scale is 0 keeps the world value, which avoids a division by zero.
    child.local_scale_ = {parent_scale.x != 0 ? scale.x / parent_scale.x : scale.x,
                          parent_scale.y != 0 ? scale.y / parent_scale.y : scale.y,
                          parent_scale.z != 0 ? scale.z / parent_scale.z : scale.z};
    child.touch();
  }
  // Moving under an inactive parent (or out of one) changes activity like set_active does.
  GameObject& object = child.game_object();
  if (!object.is_template_) update_activity(object);
}

// Lists parents before children. The result is a snapshot, so callers can run hooks that change
// the hierarchy while they walk it.
std::vector<GameObject*> World::subtree(GameObject& root) {
  std::vector<GameObject*> out;
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    out.push_back(o);
    const auto& children = o->transform_->children_;
    // Pushed in reverse so that the first child is popped first: a root with children A and B,
    // where A has a child C, gives root, A, C, B.
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->game_object());
  }
  return out;
}

void World::wake_hierarchy(GameObject& root) {
  // Objects may be marked active without having woken. Clearing the flags makes refresh_active see
  // a change and list each object that should be active.
  for (GameObject* o : subtree(root)) o->active_in_hierarchy_ = false;
  update_activity(root);
}

// Copies in two passes. The first makes all objects and components and maps old handles to new
// ones; the second copies the fields, so a reference to an object later in the hierarchy already
// has its entry.
GameObject& World::copy_hierarchy(const GameObject& original, Transform* parent) {
  if (original.destroyed_) fault("cannot copy a destroyed object");
  RefRemap remap;
  std::vector<std::pair<const Component*, Component*>> pairs;
  // The copy is built inactive, so that nothing wakes before every field is copied.
  std::function<GameObject&(const GameObject&, Transform*)> copy = [&](const GameObject& src,
                                                                     Transform* dst_parent) -> GameObject& {
    GameObject& dst = create_object(src.name_, dst_parent, false);
    // Children created under this object read the flag in create_object and so start inactive too.
    dst.active_in_hierarchy_ = false;
    dst.tag_ = src.tag_;
    dst.layer_ = src.layer_;
    dst.active_self_ = src.active_self_;
    dst.transform_->local_position_ = src.transform_->local_position_;
    dst.transform_->local_rotation_ = src.transform_->local_rotation_;
    dst.transform_->local_scale_ = src.transform_->local_scale_;
    dst.transform_->touch();
    remap.map[src.handle_] = dst.handle_;
    remap.map[src.transform_->handle_] = dst.transform_->handle_;
    // Starts at 1 because create_object has already made the Transform, which is component 0.
    for (size_t i = 1; i < src.components_.size(); ++i) {
      const Component& sc = *src.components_[i];
      attach_component(dst, sc.type_->create(), *sc.type_, false);
      Component& dc = *dst.components_.back();
      dc.enabled_ = sc.enabled_;
      remap.map[sc.handle_] = dc.handle_;
      pairs.emplace_back(&sc, &dc);
    }
    for (Transform* child : src.transform_->children_) copy(child->game_object(), dst.transform_);
    return dst;
  };
  GameObject& root = copy(original, parent);
  for (auto& pair : pairs) {
    const Component& src = *pair.first;  // not a structured binding: clang 14 lambdas cannot capture one
    Component& dst = *pair.second;
    src.type_->for_each_field([&](const FieldInfo& f) { f.copy(dst, src, remap); });
  }
  return root;
}

GameObject& World::instantiate(const GameObject& original, const Vec3* position, const Quat* rotation,
                               Transform* parent) {
  Vec3 world_position = original.transform_->position();
  Quat world_rotation = original.transform_->rotation();
  GameObject& root = copy_hierarchy(original, parent);
  root.name_ = original.name_ + "(Clone)";
  root.transform_->set_position(position ? *position : world_position);
  root.transform_->set_rotation(rotation ? *rotation : world_rotation);
  // Comes last, so awake() sees the final name, pose and field values.
  wake_hierarchy(root);
  return root;
}

void World::destroy(Object& target, double delay) {
  if (target.destroyed_) return;
  // Keeps the handle, not the pointer, since the target may be gone when its time comes. A
  // negative delay counts as 0.
  destroys_.push_back({target.handle_, time_.readable_time() + std::max(0.0, delay)});
}

void World::dont_destroy_on_load(GameObject& object) {
  if (object.transform_->parent_) {
    log_.warning("engine", "survive-loads works for root objects only; '" + object.name_ + "' has a parent");
    return;
  }
  object.survives_loads_ = true;
}

// Goes through the whole subtree once per stage: mark, disable, on_destroy, release. During the
// on_destroy hooks the handles of the other objects in the subtree are therefore not yet released.
void World::destroy_now(GameObject& object) {
  if (object.destroyed_ || object.destroying_) return;
  if (object.is_template_) {
    log_.warning("engine", "templates are kept for the engine's life; '" + object.name_ + "' stays");
    return;
  }
  const std::vector<GameObject*> going = subtree(object);
  // Marking all of them first makes a nested destroy_now return at once and keeps refresh_active
  // from reactivating an object that is going.
  for (GameObject* o : going) o->destroying_ = true;
  for (GameObject* o : going) {
    stop_routines(nullptr, o);
    if (o->active_in_hierarchy_) {
      o->active_in_hierarchy_ = false;
      refresh_states(*o);
      disable_behaviours(*o);
    }
  }
  for (GameObject* o : going) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Behaviour* b = as_behaviour(*o->components_[i]);
      // A behaviour that has not woken gets no on_destroy.
      if (b && b->awoken_ && has_hook(*b, kHookOnDestroy)) guarded(*b, "on_destroy", [b] { b->on_destroy(); });
    }
  }
  for (GameObject* o : going) {
    for (auto& c : o->components_) {
      if (auto* b = as_behaviour(*c)) cancel_invoke(*b, "");
      release_handle(*c);
    }
    release_handle(*o);
  }
  Transform& t = *object.transform_;
  // The parent lives on, so its child list must drop the pointer before compact() frees the
  // object. Links inside the subtree go with it.
  if (t.parent_) {
    auto& siblings = t.parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), &t));
    t.parent_ = nullptr;
  }
  needs_compaction_ = true;
}

void World::destroy_component_now(Component& c) {
  if (c.destroyed_) return;
  if (&c == c.object_->transform_) {
    log_.error("engine", "cannot destroy the Transform of '" + c.object_->name_ + "'; destroy the object");
    return;
  }
  GameObject& object = *c.object_;
  if (Behaviour* b = as_behaviour(c)) {
    stop_routines(b, nullptr);
    if (object.active_in_hierarchy_ && b->enabled_ && has_hook(c, kHookOnDisable))
      guarded(c, "on_disable", [b] { b->on_disable(); });
    if (b->awoken_ && has_hook(c, kHookOnDestroy)) guarded(c, "on_destroy", [b] { b->on_destroy(); });
    cancel_invoke(*b, "");
  }
  release_handle(c);
  // Searched for only now, because the hooks above may have added or removed components.
  auto it = std::find_if(object.components_.begin(), object.components_.end(),
                         [&](const auto& p) { return p.get() == &c; });
  // Kept alive until compact(), since the hook lists and the start queue may still point to it.
  dead_components_.push_back(std::move(*it));
  object.components_.erase(it);
  needs_compaction_ = true;
}

void World::run_deferred_destroys() {
  double now = time_.game_time;
  // Hooks run below may queue further destroys and reallocate the vector, hence the index. New
  // entries that are already due are handled in this pass.
  for (size_t i = 0; i < destroys_.size(); ++i) {
    if (destroys_[i].due > now) continue;
    Object* o = resolve(destroys_[i].target);
    // Clearing the target marks the entry as done for the erase below. It happens before the
    // destroy, which may move the entries.
    destroys_[i].target = {};
    if (!o) continue;
    if (auto* g = dynamic_cast<GameObject*>(o))
      destroy_now(*g);
    else
      destroy_component_now(*static_cast<Component*>(o));
  }
  std::erase_if(destroys_, [](const PendingDestroy& d) { return !d.target; });
}

void World::compact() {
  if (!needs_compaction_) return;
  needs_compaction_ = false;
  // The lists of raw pointers are purged first, as their tests read the behaviour and its object.
  // The owners `objects_` and `dead_components_` free the memory afterwards.
  for (auto& list : hook_lists_)
    std::erase_if(list, [](Behaviour* b) { return b->destroyed_ || b->object_->destroyed_; });
  std::erase_if(timed_calls_, [](const TimedCall& c) { return c.cancelled; });
  // The coroutine frame is destroyed by hand before its entry is dropped.
  for (auto& r : routines_)
    if (r.stopped) r.co.destroy();
  std::erase_if(routines_, [](const RoutineEntry& r) { return r.stopped; });
  std::erase_if(start_queue_, [](Behaviour* b) { return b->destroyed_; });
  std::erase_if(objects_, [](const auto& o) { return o->destroyed_; });
  std::erase_if(templates_, [](const auto& o) { return o->destroyed_; });
  dead_components_.clear();
}

}  // namespace eng
