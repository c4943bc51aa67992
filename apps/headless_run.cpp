#include "headless_run.h"

#include <any>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/input_script.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "platform/text_checks.h"
#include "platform/ui.h"
#include "aim.h"
#include "report.h"
#include "window_run.h"

namespace sniper {

namespace {

int fail(const std::string& line) {
  std::fprintf(stderr, "sniper: %s\n", line.c_str());
  return 2;
}

std::string store_path(const RunOptions& o, const std::string& data_dir) {
  if (!o.store.empty()) return o.store;
  return (std::filesystem::path(data_dir) / "settings.db").string();
}

// By identity when both exist (links, other spellings), else by their normal absolute form, so
// that a file the run is about to create counts too.
bool same_file(const std::string& a, const std::string& b) {
  std::error_code ec;
  if (std::filesystem::equivalent(a, b, ec)) return true;
  const std::filesystem::path pa = std::filesystem::weakly_canonical(a, ec);
  if (ec) return false;
  const std::filesystem::path pb = std::filesystem::weakly_canonical(b, ec);
  return !ec && pa == pb;
}

// The report is written last, over whatever file it names: never over the store or the script.
std::string report_collision(const RunOptions& o, const std::string& store) {
  if (o.report.empty()) return {};
  if (store != eng::SettingsStore::kInMemory && same_file(o.report, store))
    return "--report " + o.report + " is the settings store file; name another file";
  if (!o.input.empty() && same_file(o.report, o.input))
    return "--report " + o.report + " is the input script; name another file";
  return {};
}

// The sniper game opens on its start-up scene, which is outside the build list and goes on to the
// menu; the side programs start at their own build 0.
bool start_scene(eng::Engine& engine, const RunOptions& o) {
  int as_build = o.as_build.value_or(-1);
  if (!o.scene_file.empty()) return engine.load_scene_file(o.scene_file, as_build);
  if (!o.scene.empty()) return engine.load_scene_now(o.scene, as_build);
  if (!o.build && o.program == "sniper") return engine.load_scene_file(engine.options().scenes_dir / "startup.json");
  return engine.load_scene_now(o.build.value_or(0));
}

// Sends the input script's by-name message with its one argument, as the host activity would.
void send_message(eng::Engine& engine, const eng::ScriptEvent& e) {
  eng::GameObject* to = engine.find(e.name);
  if (!to) {
    engine.log().warning("runner", "message " + eng::quote(e.name) + ": no active object at that path");
    return;
  }
  std::any arg = std::visit([](const auto& v) { return std::any(v); }, e.arg);
  engine.send_message(*to, e.method, {std::move(arg)}, true);
}

// The input script's UI-phase events.
void post_ui_event(eng::Engine& engine, const Aim& aim, const eng::ScriptEvent& e) {
  engine.post_ui_action([&engine, &aim, &e] {
    switch (e.kind) {
      case eng::ScriptEventKind::Call: {
        size_t dot = e.name.find('.');
        if (engine.call_on_all(e.name.substr(0, dot), e.name.substr(dot + 1)) == 0)
          engine.log().warning("runner", "call " + eng::excerpt(e.name) + ": no enabled component of that type on an active object");
        break;
      }
      case eng::ScriptEventKind::Click:
        switch (eng::Ui::click(e.name)) {
          case eng::ClickResult::Clicked:
            break;
          case eng::ClickResult::NoObject:
            engine.log().warning("runner", "click " + eng::excerpt(e.name) + ": no active object at that path");
            break;
          case eng::ClickResult::NoControl:
            engine.log().warning("runner", "click " + eng::excerpt(e.name) + ": the object has no button or toggle in the world");
            break;
          case eng::ClickResult::NotInteractable:
            engine.log().warning("runner", "click " + eng::excerpt(e.name) + ": the control is not interactable");
            break;
        }
        break;
      case eng::ScriptEventKind::Aim:
        aim.aim(engine, e);
        break;
      case eng::ScriptEventKind::Message:
        send_message(engine, e);
        break;
      default:
        break;
    }
  });
}

eng::AdsMode ads_mode(const std::string& name) {
  if (name == "ready") return eng::AdsMode::Ready;
  if (name == "skipped") return eng::AdsMode::Skipped;
  if (name == "failed") return eng::AdsMode::Failed;
  return eng::AdsMode::None;
}

bool write_report(const std::string& path, const nlohmann::json& report) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // Strings that are not UTF-8 (a path, a stored or logged text) are written with replacement
  // characters rather than failing the whole report.
  out << report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
  return static_cast<bool>(out);
}

}  // namespace

int run_game(const RunOptions& o) {
  std::string data_dir = o.data_dir.empty() ? default_data_dir() : o.data_dir;
  if (std::string collision = report_collision(o, store_path(o, data_dir)); !collision.empty()) return fail(collision);
  std::optional<eng::InputScript> script;
  if (!o.input.empty()) {
    eng::InputScriptResult loaded = eng::load_input_script(o.input);
    if (!loaded.ok()) return fail(loaded.error);
    script = std::move(loaded.script);
  }
  // A windowed run opens its window first, so that a machine without a display fails at once.
  std::unique_ptr<WindowedRun> window;
  if (!o.headless) {
    std::string error;
    window = WindowedRun::open(o, error);
    if (!window) return fail(error);
  }
  eng::EngineOptions eo;
  eo.devices = window != nullptr;
  if (!o.clock.empty()) {
    eo.clock_start = eng::parse_date(o.clock);
    if (!eo.clock_start) return fail("--clock: expected \"yyyy-MM-dd HH:mm:ss\", got \"" + o.clock + "\"");
  }
  eo.program = o.program;
  eo.seed = o.seed;
  eo.touch_screen = o.touch;
  eo.store_path = store_path(o, data_dir);
  eo.store_path_is_default = o.store.empty();
  eo.data_dir = data_dir;
  eo.ads = ads_mode(o.ads);
  if (!o.shipped_dir.empty()) eo.shipped_dir = o.shipped_dir;
  eo.screen_width = o.width;
  eo.screen_height = o.height;
  eo.navmesh_dir = SNIPER_NAVMESH_DIR;
  eng::Engine engine(eo);
  engine.log().set_verbose(o.verbose);
  if (eo.store_path != ":memory:" && !engine.store_persistent())
    return fail("the settings store " + eo.store_path + " cannot be used (see the line above)");

  if (window) window->attach(engine);
  if (!start_scene(engine, o)) return fail("the start scene could not be loaded (see the line above)");

  // Without --frames a run lasts until the game quits.
  int64_t frames = 0;
  const int64_t limit = o.frames.value_or(-1);
  std::vector<const eng::ScriptEvent*> ui_events;
  std::vector<FrameHash> hashes;
  Aim aim(script ? *script : eng::InputScript{});
  std::string window_error;
  while (limit < 0 || frames < limit) {
    if (window && !window->begin_frame(engine)) break;
    if (script) {
      eng::apply_events_for_frame(*script, frames + 1, engine.input(), ui_events);
      for (const eng::ScriptEvent* e : ui_events) post_ui_event(engine, aim, *e);
    }
    engine.run_frame(window ? window->frame_time() : o.dt);
    aim.after_frame(engine);
    ++frames;
    if (o.hash_every > 0 && frames % o.hash_every == 0) hashes.push_back({frames, engine.state_hash()});
    if (window && !window->end_frame(frames == limit || engine.quit_requested(), window_error)) break;
    if (engine.quit_requested()) break;
  }
  engine.shutdown();
  if (!window_error.empty()) return fail(window_error);
  if (!o.report.empty() && !write_report(o.report, make_report(engine, frames, o.watch, hashes)))
    return fail("cannot write the report " + o.report);
  return 0;
}

}  // namespace sniper
