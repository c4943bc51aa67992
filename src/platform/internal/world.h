#pragma once
// The running world behind Engine: the slot table of handles, the objects in scene order, the hook
// lists, pending starts, timed calls, routines, deferred destroys and the scene state.
#include <any>
#include <functional>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/behaviour.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/host_activity.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/reflect.h"
#include "platform/settings_store.h"
#include "platform/internal/build_list.h"
#include "platform/internal/time_state.h"
#include "platform/internal/world_service.h"

namespace eng {

// A template read from a file: its root and the ids given to objects inside it.
struct TemplateAsset {
  GameObject* root = nullptr;
  std::vector<std::pair<std::string, GameObject*>> ids;
};

class World {
 public:
  World(Engine& engine, const EngineOptions& options);
  ~World();

  // Handles.
  Object* resolve(Handle h) const {
    if (h.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[h.index];
    return s.generation == h.generation ? s.object : nullptr;
  }

  // Objects and components.
  GameObject& create_object(std::string name, Transform* parent, bool as_template);
  Component& add_component(GameObject& object, const TypeInfo& type);
  GameObject& instantiate(const GameObject& original, const Vec3* position, const Quat* rotation,
                          Transform* parent);
  // Copies a hierarchy with its fields, references inside it remapped, without waking it.
  GameObject& copy_hierarchy(const GameObject& original, Transform* parent);
  void destroy(Object& target, double delay);
  void set_active(GameObject& object, bool active);
  void set_enabled(Component& component, bool enabled);
  void set_parent(Transform& child, Transform* parent, bool keep_world);
  void dont_destroy_on_load(GameObject& object);
  // An object and everything below it, parents before children, children in order.
  static std::vector<GameObject*> subtree(GameObject& root);
  // Drops a template made by code and no longer needed, without hooks (it never woke).
  void discard_template(GameObject& root);
  // Wakes the new active objects of a hierarchy just made (a load or an instantiation).
  void wake_hierarchy(GameObject& root);

  // Finding.
  std::vector<Component*> find_objects_of_type(const TypeInfo& type) const;
  GameObject* find(std::string_view name_or_path, bool include_inactive) const;
  std::vector<GameObject*> find_all_with_tag(std::string_view tag, bool first_only) const;
  int count_with_tag(std::string_view tag) const;
  std::vector<GameObject*> root_objects() const;

  // Messages.
  bool send_message(GameObject& to, std::string_view method, const std::vector<std::any>& args,
                    bool require_receiver, int direction);
  int call_on_all(std::string_view type_name, std::string_view method);

  // Timed calls and routines.
  void invoke(Behaviour& target, std::string_view method, double delay, double rate);
  void cancel_invoke(const Behaviour& target, std::string_view method);  // empty name: all
  bool is_invoking(const Behaviour& target, std::string_view method) const;
  void start_routine(Behaviour& owner, Routine routine);
  void stop_routines(const Behaviour* owner, const GameObject* object);

  // The frame.
  void run_frame(double real_dt);
  void flush_store();
  // Runs in the UI phase of the next frame (clicks and the input script's test aids).
  void post_ui_action(std::function<void()> action);
  // Runs a call on behalf of a component: a fault ends it with an error line naming the component,
  // the hook and the fault.
  template <class F>
  void guarded(Component& c, const char* hook, F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      report_fault(c, hook, e.what());
    }
  }
  void report_fault(Component& c, std::string_view hook, std::string_view what);

  // Scenes.
  void request_load(int build_index, std::string name);
  // Loads the running scene again from the text it was built from, keeping its build index.
  void request_reload();
  bool load_now(int build_index, const std::string& name, int as_build);
  // The file of a scene by build index or name; an error line when there is none.
  std::optional<std::filesystem::path> scene_file(int build_index, const std::string& name);
  bool load_scene_file(const std::filesystem::path& file, int as_build);
  bool load_scene_text(std::string_view json, std::string_view file_name, int as_build);
  void set_build_override(int build) { build_override_ = build; }
  int build_index() const { return scene_build_; }
  const std::string& scene_name() const { return scene_name_; }
  const BuildList& builds() const { return builds_; }
  const std::vector<SceneLoad>& scene_loads() const { return scene_loads_; }
  // The running scene's template whose root has this name (the first in file order), or nullptr.
  const GameObject* find_template(std::string_view name) const;

  // The world's instance of a registered service.
  template <class T>
  T& service() {
    return static_cast<T&>(*services_[ServiceSlot<T>::index]);
  }

  Engine& engine() { return engine_; }
  Log& log() { return log_; }
  InputState& input() { return input_; }
  SettingsStore& store() { return store_; }
  Random& random() { return random_; }
  ResourceLibrary& resources() { return resources_; }
  HostActivity& host_activity() { return host_activity_; }
  TimeState& time() { return time_; }
  const EngineOptions& options() const { return options_; }
  bool quit_requested = false;
  FrameSurface* frame_surface = nullptr;  // draws the frame in phase 8 (a window run)
  int target_frame_rate = -1;
  int sleep_timeout = -1;

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  struct TimedCall {
    Behaviour* target;
    const MethodInfo* method;
    double due;
    double rate;  // < 0: runs once
    uint64_t seq;
    bool cancelled;
  };
  struct RoutineEntry {
    Behaviour* owner;
    Routine::Handle co;
    WaitKind wait;
    double due;
    int64_t stamp;
    bool stopped;
  };
  enum HookList { kListFixedUpdate, kListUpdate, kListLateUpdate, kListOnGui, kListCount };

  void register_handle(Object& o);
  void release_handle(Object& o);
  void attach_component(GameObject& object, std::unique_ptr<Component> c, const TypeInfo& type,
                        bool run_hooks);
  void refresh_active(GameObject& object, bool parent_active, std::vector<GameObject*>& activated,
                      std::vector<GameObject*>& deactivated);
  void update_activity(GameObject& object);
  void activate_behaviours(GameObject& object);
  void refresh_states(GameObject& object);
  void refresh_component(Component& component);
  void disable_behaviours(GameObject& object);
  void queue_start(Behaviour& b);
  void flush_starts();
  void run_hook_list(HookList list, const char* hook, void (Behaviour::*fn)());
  void physics_steps();
  void simulate_step(double dt);
  void run_timed_calls();
  void resume_routines(WaitKind kind);
  void resume(size_t index);
  void run_deferred_destroys();
  void destroy_now(GameObject& object);
  void destroy_component_now(Component& component);
  void run_pending_load();
  // Builds a scene from its text; on any error nothing of it stays and the error is returned.
  bool load_scene(std::string_view json, const std::string& file_name, int as_build, bool from_build_list);
  void discard_staged(const std::vector<GameObject*>& staged);
  void compact();

  Engine& engine_;
  EngineOptions options_;
  // Services outlive every object (they are declared first and destroyed last).
  std::vector<std::unique_ptr<WorldService>> services_;
  Log log_;
  InputState input_;
  SettingsStore store_;
  Random random_;
  ResourceLibrary resources_;
  HostActivity host_activity_;
  TimeState time_;
  BuildList builds_;

  std::vector<Slot> slots_;
  std::vector<uint32_t> free_slots_;
  std::vector<std::unique_ptr<GameObject>> objects_;    // scene order
  std::vector<std::unique_ptr<GameObject>> templates_;  // assets, never active
  std::vector<std::unique_ptr<Component>> dead_components_;
  std::vector<Behaviour*> hook_lists_[kListCount];
  std::vector<Behaviour*> start_queue_;
  std::vector<TimedCall> timed_calls_;
  std::vector<size_t> due_scratch_;
  uint64_t next_call_seq_ = 0;
  std::vector<RoutineEntry> routines_;
  struct PendingDestroy {
    Handle target;
    double due;
  };
  std::vector<PendingDestroy> destroys_;
  std::vector<std::function<void()>> ui_actions_;
  bool needs_compaction_ = false;
  bool in_post_step_ = false;
  bool in_end_of_frame_ = false;

  struct LoadRequest {
    std::filesystem::path file;
    std::optional<std::string> text;  // set: built from this text (a reload), named by `file`
    int as_build = -1;
  };
  std::optional<LoadRequest> pending_load_;
  int build_override_ = -1;
  int scene_build_ = -1;
  std::string scene_name_;
  std::string scene_text_;  // what the running scene was built from, for a reload
  std::string scene_file_name_;
  std::vector<SceneLoad> scene_loads_;
  std::vector<GameObject*> scene_templates_;  // what the running scene and its includes brought in
  // Templates read from files, kept for the engine's life: "file#id" to asset.
  std::unordered_map<std::string, TemplateAsset> template_cache_;

  friend class SceneBuilder;
};

// The world of the current engine.
World& current_world();

}  // namespace eng
