/*
 * Connects the public Engine, Time, Application and free functions to the World that does the
 * work. Constructing an Engine makes it the current one, and destroying it brings back the one
 * before, so nested engines must be destroyed in reverse order of creation. Static calls find
 * their world through g_current and fault when no engine is running, while current_or_null and
 * resolve_handle return null. Screen size and the configured time step are read from options_,
 * whereas running time lives in the World.
 */
#include "platform/engine.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

#include "platform/internal/world.h"
#include "platform/object_archive.h"
#include "platform/internal/ui/ui_service.h"

namespace eng {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(EngineOptions options) : options_(std::move(options)), previous_(g_current) {
  // Set before the World is built, so that Engine::current() already answers during its
  // construction.
  g_current = this;
  world_ = std::make_unique<World>(*this, options_);
  // Without a configured start, the clock begins at the machine's local time.
  clock_start_ = options_.clock_start.value_or(machine_local_time());
}

Engine::~Engine() {
  // The order matters: the store is flushed while the World still exists, and the World goes
  // before g_current is restored, so destructors it runs still find this engine as the current
  // one.
  world_->flush_store();
  world_.reset();
  g_current = previous_;
}

Engine& Engine::current() {
  if (!g_current) fault("no engine is running");
  return *g_current;
}
// For callers that may run outside an engine's lifetime, where current() would fault.
Engine* Engine::current_or_null() { return g_current; }
World& current_world() { return Engine::current().world(); }

Object* resolve_handle(Handle h) {
  return g_current ? g_current->world().resolve(h) : nullptr;
}

void fault_none_ref(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. When it fails, the
  // message falls back to the raw type name.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  fault(std::string("reference to ") + (status == 0 ? name.get() : type.name()) + " is none (never set or destroyed)");
}

void Engine::run_frame(double real_dt) { world_->run_frame(real_dt); }
bool Engine::quit_requested() const { return world_->quit_requested; }
// Only flushes the store; the World stays until the destructor, which flushes again.
void Engine::shutdown() { world_->flush_store(); }

GameObject& Engine::create_object(std::string name, Transform* parent) {
  return world_->create_object(std::move(name), parent, false);
}
// Null pointers mean that the caller gave no position, rotation or parent; the overload below
// passes addresses of its own parameters, valid for the length of the call.
GameObject& Engine::instantiate(const GameObject& original) { return world_->instantiate(original, nullptr, nullptr, nullptr); }
GameObject& Engine::instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent) {
  return world_->instantiate(original, &position, &rotation, parent);
}
void Engine::destroy(GameObject& object, double delay) { world_->destroy(object, delay); }
void Engine::destroy(Component& component, double delay) { world_->destroy(component, delay); }
void Engine::dont_destroy_on_load(GameObject& object) { world_->dont_destroy_on_load(object); }

std::vector<Component*> Engine::find_objects_of_type(const TypeInfo& type) const {
  return world_->find_objects_of_type(type);
}
GameObject* Engine::find(std::string_view name_or_path) const { return world_->find(name_or_path, false); }
GameObject* Engine::find_any(std::string_view name_or_path) const { return world_->find(name_or_path, true); }
const GameObject* Engine::find_template(std::string_view name) const {
  // A template known to the world hides an archive template of the same name; the archive is asked
  // only when the world has none.
  if (const GameObject* found = world_->find_template(name)) return found;
  return archive_template(name);
}
GameObject* Engine::find_with_tag(std::string_view tag) const {
  auto all = world_->find_all_with_tag(tag, true);
  // Null when no object carries the tag.
  return all.empty() ? nullptr : all.front();
}
std::vector<GameObject*> Engine::find_all_with_tag(std::string_view tag) const {
  return world_->find_all_with_tag(tag, false);
}
int Engine::count_with_tag(std::string_view tag) const { return world_->count_with_tag(tag); }
std::vector<GameObject*> Engine::root_objects() const { return world_->root_objects(); }

bool Engine::send_message(GameObject& to, std::string_view method, const std::vector<std::any>& args,
                          bool require_receiver) {
  // The last argument selects the direction: 0 for a plain send, 1 for upwards and -1 for a
  // broadcast.
  return world_->send_message(to, method, args, require_receiver, 0);
}
bool Engine::send_message_upwards(GameObject& to, std::string_view method, const std::vector<std::any>& args,
                                  bool require_receiver) {
  return world_->send_message(to, method, args, require_receiver, 1);
}
bool Engine::broadcast_message(GameObject& to, std::string_view method, const std::vector<std::any>& args,
                               bool require_receiver) {
  return world_->send_message(to, method, args, require_receiver, -1);
}
void Engine::post_ui_action(std::function<void()> action) { world_->post_ui_action(std::move(action)); }
bool Engine::store_persistent() const { return world_->store().persistent(); }
// A scene is picked by number or by name, and the unused one is passed as "" or -1. The same
// convention holds for request_load.
bool Engine::load_scene_now(int build_index, int as_build) { return world_->load_now(build_index, "", as_build); }
bool Engine::load_scene_now(std::string_view name, int as_build) {
  return world_->load_now(-1, std::string(name), as_build);
}
int Engine::call_on_all(std::string_view type_name, std::string_view method) {
  return world_->call_on_all(type_name, method);
}

// Hands over a request and reports no outcome, unlike load_scene_now, which returns the result of
// the load.
void Engine::load_scene(int build_index) { world_->request_load(build_index, ""); }
void Engine::load_scene(std::string_view name) { world_->request_load(-1, std::string(name)); }
void Engine::reload_scene() { world_->request_reload(); }
bool Engine::load_scene_file(const std::filesystem::path& file, int as_build) {
  return world_->load_scene_file(file, as_build);
}
bool Engine::load_scene_text(std::string_view json, std::string_view file_name, int as_build) {
  return world_->load_scene_text(json, file_name, as_build);
}
void Engine::set_build_override(int build_index) { world_->set_build_override(build_index); }
int Engine::scene_build_index() const { return world_->build_index(); }
const std::string& Engine::scene_name() const { return world_->scene_name(); }
const std::vector<SceneLoad>& Engine::scene_loads() const { return world_->scene_loads(); }

DateTime Engine::local_now() const {
  // Counts from clock_start_ rather than asking the machine again, so a configured start gives a
  // repeatable clock. The cast drops fractions: 59.9 seconds of real time add 59.
  return clock_start_.add_seconds(static_cast<int64_t>(world_->time().real_time));
}
void Engine::set_frame_surface(FrameSurface* surface) { world_->frame_surface = surface; }
Log& Engine::log() { return world_->log(); }
InputState& Engine::input() { return world_->input(); }
SettingsStore& Engine::store() { return world_->store(); }
Random& Engine::random() { return world_->random(); }

double Time::time() { return current_world().time().readable_time(); }
float Time::delta_time() { return static_cast<float>(current_world().time().readable_delta()); }
float Time::unscaled_delta_time() { return static_cast<float>(current_world().time().unscaled_delta); }
double Time::real_time_since_startup() { return current_world().time().real_time; }
float Time::time_scale() { return current_world().time().scale; }
// Zero pauses; a negative scale becomes 0, and so does NaN, because the comparison is false for
// it.
void Time::set_time_scale(float scale) { current_world().time().scale = scale > 0 ? scale : 0; }
float Time::fixed_delta_time() { return current_world().time().fixed_delta; }
void Time::set_fixed_delta_time(float step) {
  // A step below kMinFixedDelta is raised to it, since a step of 0 would never advance fixed time.
  // The cast gives std::max two arguments of one type.
  current_world().time().fixed_delta = std::max(step, static_cast<float>(TimeState::kMinFixedDelta));
}
float Time::configured_fixed_delta_time() {
  // Reads the option, not the live value, so it still returns the configured step after
  // set_fixed_delta_time. The same floor applies, which keeps the two comparable.
  return std::max(Engine::current().options().fixed_delta_time, static_cast<float>(TimeState::kMinFixedDelta));
}
double Time::fixed_time() { return current_world().time().fixed_time; }
int64_t Time::frame_count() { return current_world().time().frame; }

// The size is kept in two places: options_, which Application and through it the cameras read, and
// the UI service. Both must change together, or UI and camera coordinates disagree.
void Engine::set_screen_size(int width, int height) {
  options_.screen_width = width;
  options_.screen_height = height;
  world_->service<UiService>().set_screen_size({static_cast<float>(width), static_cast<float>(height)});
}

void Application::set_target_frame_rate(int fps) { current_world().target_frame_rate = fps; }
int Application::target_frame_rate() { return current_world().target_frame_rate; }
void Application::set_sleep_timeout(int value) { current_world().sleep_timeout = value; }
int Application::sleep_timeout() { return current_world().sleep_timeout; }
// Only sets the flag that Engine::quit_requested reports; the code after this call keeps running.
void Application::quit() { current_world().quit_requested = true; }
bool Application::touch_screen() { return Engine::current().options().touch_screen; }
int Application::screen_width() { return Engine::current().options().screen_width; }
int Application::screen_height() { return Engine::current().options().screen_height; }
namespace {
// Turns "/data//" into "/data" but leaves "/" as it is, since the loop stops at one character.
std::string without_trailing_slash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}
}  // namespace

std::string Application::data_path() { return without_trailing_slash(Engine::current().options().data_dir.string()); }
std::string Application::shipped_data_path() {
  return without_trailing_slash(Engine::current().options().shipped_dir.string());
}

void destroy(GameObject& object, double delay) { Engine::current().destroy(object, delay); }
void destroy(Component& component, double delay) { Engine::current().destroy(component, delay); }
GameObject& instantiate(const GameObject& original, Vec3 position, Quat rotation) {
  return Engine::current().instantiate(original, position, rotation);
}
GameObject& instantiate(const GameObject& original) { return Engine::current().instantiate(original); }
void log_info(std::string_view source, std::string_view text) { current_world().log().info(source, text); }
void log_warning(std::string_view source, std::string_view text) { current_world().log().warning(source, text); }
void log_error(std::string_view source, std::string_view text) { current_world().log().error(source, text); }

}  // namespace eng
