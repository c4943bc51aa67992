#pragma once
// The engine instance: the running world of scene objects, the frame, time, scenes, the log, input,
// the settings store and the random generator. Game code reaches the current instance through the
// static facades below (Time, Scenes, Application, ...) or Engine::current().
#include <any>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/date_time.h"
#include "platform/reflect.h"

namespace eng {

class FrameSurface;
class Log;
class InputState;
class SettingsStore;
class World;

// What the stand-in ad network and video service answer (platform/ad_network.h, video_ads.h).
enum class AdsMode { None, Ready, Skipped, Failed };

struct EngineOptions {
  // Which build list of scenes/builds.json; an engine without a program has no builds.
  std::string program;
  std::filesystem::path scenes_dir = std::filesystem::path(SNIPER_SOURCE_DIR) / "scenes";
  // Sounds, meshes and textures by name: audio/*.wav, meshes/*.obj, textures/*.png.
  std::filesystem::path assets_dir = std::filesystem::path(SNIPER_SOURCE_DIR) / "assets";
  std::string store_path = ":memory:";
  // The store path is the data folder's own store file, not one the user named (see SettingsStore).
  bool store_path_is_default = false;
  // The app's writable data folder (--data-dir): Application::data_path().
  std::filesystem::path data_dir;
  AdsMode ads = AdsMode::None;
  // The read-only data shipped with the app (--shipped-dir): Application::shipped_data_path().
  std::filesystem::path shipped_dir = std::filesystem::path(SNIPER_SOURCE_DIR) / "shipped";
  uint32_t seed = 0;
  bool echo_log = true;
  // Real devices (sound card; the window later) instead of their headless twins.
  bool devices = false;
  // Runs as the phone build on a touch screen, rather than the desktop build with keyboard and mouse.
  bool touch_screen = false;
  // Runs the behaviours of each hook in the reverse of scene order (tests of order independence).
  bool reverse_hook_order = false;
  // The game's local clock at start; the machine's local time when not given.
  std::optional<DateTime> clock_start;
  int screen_width = 1280;
  int screen_height = 720;
  // The physics step at normal speed: the step the engine starts with, and the base that code
  // scaling the step for slow motion returns to.
  float fixed_delta_time = 0.02f;
  // Baked navigation meshes (<scene>.navmesh, see NavMesh::bake); empty: every mesh is built at load.
  std::filesystem::path navmesh_dir;
};

struct SceneLoad {
  int64_t frame = 0;
  int build = -1;
  std::string scene;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine instance created last and not yet destroyed; faults when there is none.
  static Engine& current();
  static Engine* current_or_null();

  // Runs one frame of the given real seconds (capped at 1/3 s).
  void run_frame(double real_dt);
  bool quit_requested() const;
  // Writes pending store changes, as on quit.
  void shutdown();
  // The window that draws each frame in phase 8 and reads it back (platform/screen_capture.h);
  // nullptr (headless) draws nothing. Not owned.
  void set_frame_surface(FrameSurface* surface);

  GameObject& create_object(std::string name = "GameObject", Transform* parent = nullptr);
  // Copies a template or a live object with its whole hierarchy, remapping references inside it.
  GameObject& instantiate(const GameObject& original);
  GameObject& instantiate(const GameObject& original, Vec3 position, Quat rotation,
                          Transform* parent = nullptr);
  // Deferred to the end of the frame; a delay counts game time; destroying twice is harmless.
  void destroy(GameObject& object, double delay = 0);
  void destroy(Component& component, double delay = 0);
  void dont_destroy_on_load(GameObject& object);

  // Components of active objects, enabled or not, in scene order.
  std::vector<Component*> find_objects_of_type(const TypeInfo& type) const;
  template <class T>
  std::vector<T*> find_objects_of_type() const {
    std::vector<T*> out;
    for (Component* c : find_objects_of_type(type_of<T>())) out.push_back(static_cast<T*>(c));
    return out;
  }
  template <class T>
  T* find_object_of_type() const {
    auto all = find_objects_of_type(type_of<T>());
    return all.empty() ? nullptr : static_cast<T*>(all.front());
  }
  // Active objects only. A name with '/' is a path from a root.
  GameObject* find(std::string_view name_or_path) const;
  // Like find, but inactive objects too (tools and reports).
  GameObject* find_any(std::string_view name_or_path) const;
  GameObject* find_with_tag(std::string_view tag) const;
  std::vector<GameObject*> find_all_with_tag(std::string_view tag) const;
  // How many active objects carry the tag, counted without collecting them (no allocation).
  int count_with_tag(std::string_view tag) const;
  std::vector<GameObject*> root_objects() const;
  // The template named so (its root object's name) among those the running scene and its includes
  // brought in, else the object archive assets/objects/NAME.ab of a plain name, for code that
  // creates objects by name; nullptr when there is none. A name never becomes a path.
  const GameObject* find_template(std::string_view name) const;

  // Messages by name reach registered receivers whose parameters match the arguments exactly.
  // Returns whether any receiver was found; with require_receiver, none found is an error line.
  bool send_message(GameObject& to, std::string_view method, const std::vector<std::any>& args = {},
                    bool require_receiver = false);
  bool send_message_upwards(GameObject& to, std::string_view method,
                            const std::vector<std::any>& args = {}, bool require_receiver = false);
  bool broadcast_message(GameObject& to, std::string_view method,
                         const std::vector<std::any>& args = {}, bool require_receiver = false);
  // Calls a registered method without arguments on every enabled component of a type on active
  // objects (the input script's test aid); returns how many were called, or -1 (with a warning
  // line) when the type or its method is not registered.
  int call_on_all(std::string_view type_name, std::string_view method);
  // Runs an action in the UI phase of the next frame (clicks and the input script's test aids).
  void post_ui_action(std::function<void()> action);

  // Scenes: a load request is carried out at the end of the frame; the last request of a frame wins.
  void load_scene(int build_index);
  void load_scene(std::string_view name);
  // Loads the running scene again (at the end of the frame), in or outside the build list, with the
  // build index it runs as.
  void reload_scene();
  // Loads a scene file at once, outside the build list (tests, --scene-file); false with an error
  // line when the file is bad, and nothing of it is loaded.
  bool load_scene_file(const std::filesystem::path& file, int as_build = -1);
  // Loads a scene of the build list at once (start-up); false with an error line when it is not
  // there or its file is bad.
  bool load_scene_now(int build_index, int as_build = -1);
  bool load_scene_now(std::string_view name, int as_build = -1);
  bool load_scene_text(std::string_view json, std::string_view file_name = "<text>", int as_build = -1);
  // Makes the scene loaded next (or now, with load_scene_file) count as this build index.
  void set_build_override(int build_index);
  int scene_build_index() const;
  const std::string& scene_name() const;
  const std::vector<SceneLoad>& scene_loads() const;
  // The game's local time: the clock's start plus the real time run so far, to the second.
  DateTime local_now() const;
  std::string clock_text() const { return format_date(local_now()); }
  // A hash of the simulation's state (see platform/state_hash.h for the hash itself): the time
  // values, the registered statics, every rigid body's pose and velocities, and every scene object's
  // name, active flag, layer and local pose, in scene order. Computed on each call, never per frame.
  uint64_t state_hash() const;

  // False when the settings store file could not be opened or made anew; the store then keeps
  // values in memory only.
  bool store_persistent() const;
  Log& log();
  InputState& input();
  SettingsStore& store();
  Random& random();
  World& world() { return *world_; }
  const EngineOptions& options() const { return options_; }
  // The window's new size in pixels: Application::screen_width/height and the UI layout follow it.
  void set_screen_size(int width, int height);

 private:
  EngineOptions options_;
  std::unique_ptr<World> world_;
  Engine* previous_ = nullptr;
  DateTime clock_start_;
};

// Game time, real time, the time scale and the physics step of the current engine.
struct Time {
  static double time();                    // game time (inside a physics step: that step's time)
  static float delta_time();               // game frame time (inside a physics step: the step length)
  static float unscaled_delta_time();      // the frame's capped real time
  static double real_time_since_startup();
  static float time_scale();
  static void set_time_scale(float scale);  // negative values are clamped to 0
  static float fixed_delta_time();
  static void set_fixed_delta_time(float step);  // never below 0.0001
  static float configured_fixed_delta_time();    // EngineOptions::fixed_delta_time
  static double fixed_time();
  static int64_t frame_count();
};

// Application-wide settings the game asks for.
struct Application {
  static void set_target_frame_rate(int fps);
  static int target_frame_rate();
  static void set_sleep_timeout(int value);  // the screen-sleep setting, recorded
  static int sleep_timeout();
  static void quit();
  // The phone build on a touch screen (EngineOptions::touch_screen), else the desktop build.
  static bool touch_screen();
  static int screen_width();
  static int screen_height();
  // The app's writable data folder (EngineOptions::data_dir), without a trailing '/'.
  static std::string data_path();
  // The read-only data shipped with the app (EngineOptions::shipped_dir), without a trailing '/'.
  static std::string shipped_data_path();
};

// Scene loading by the current engine.
struct Scenes {
  static void load(int build_index) { Engine::current().load_scene(build_index); }
  static void load(std::string_view name) { Engine::current().load_scene(name); }
  static void reload() { Engine::current().reload_scene(); }
  static int build_index() { return Engine::current().scene_build_index(); }
  static const std::string& name() { return Engine::current().scene_name(); }
};

// Shorthands on the current engine.
void destroy(GameObject& object, double delay = 0);
void destroy(Component& component, double delay = 0);
GameObject& instantiate(const GameObject& original, Vec3 position, Quat rotation);
GameObject& instantiate(const GameObject& original);
void log_info(std::string_view source, std::string_view text);
void log_warning(std::string_view source, std::string_view text);
void log_error(std::string_view source, std::string_view text);

template <class... Args>
bool send_message(GameObject& to, std::string_view method, Args&&... args) {
  return Engine::current().send_message(to, method, {std::any(std::forward<Args>(args))...});
}
template <class... Args>
bool send_message_upwards(GameObject& to, std::string_view method, Args&&... args) {
  return Engine::current().send_message_upwards(to, method, {std::any(std::forward<Args>(args))...});
}

}  // namespace eng
