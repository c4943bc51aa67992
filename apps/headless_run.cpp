#include "headless_run.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/input_script.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "player/FPSController.h"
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

bool start_scene(eng::Engine& engine, const RunOptions& o) {
  int as_build = o.as_build.value_or(-1);
  if (!o.scene_file.empty()) return engine.load_scene_file(o.scene_file, as_build);
  if (!o.scene.empty()) return engine.load_scene_now(o.scene, as_build);
  return engine.load_scene_now(o.build.value_or(0));
}

// The input script's UI-phase events.
// Turns the active look controller so that the view centre points at the object.
void aim(eng::Engine& engine, const std::string& path) {
  eng::GameObject* target = engine.find(path);
  if (!target) {
    engine.log().warning("runner", "aim " + path + ": no active object at that path");
    return;
  }
  for (FPSController* look : engine.find_objects_of_type<FPSController>()) {
    if (!look->is_active_and_enabled()) continue;
    look->LookAt(target->transform().position());
    return;
  }
  engine.log().warning("runner", "aim " + path + ": there is no camera rig to turn");
}

void post_ui_event(eng::Engine& engine, const eng::ScriptEvent& e) {
  engine.post_ui_action([&engine, &e] {
    switch (e.kind) {
      case eng::ScriptEventKind::Call: {
        size_t dot = e.name.find('.');
        if (engine.call_on_all(e.name.substr(0, dot), e.name.substr(dot + 1)) == 0)
          engine.log().warning("runner", "call " + e.name + ": no enabled component of that type on an active object");
        break;
      }
      case eng::ScriptEventKind::Click:
        switch (eng::Ui::click(e.name)) {
          case eng::ClickResult::Clicked:
            break;
          case eng::ClickResult::NoObject:
            engine.log().warning("runner", "click " + e.name + ": no active object at that path");
            break;
          case eng::ClickResult::NoControl:
            engine.log().warning("runner", "click " + e.name + ": the object has no button or toggle in the world");
            break;
          case eng::ClickResult::NotInteractable:
            engine.log().warning("runner", "click " + e.name + ": the control is not interactable");
            break;
        }
        break;
      case eng::ScriptEventKind::Aim:
        aim(engine, e.name);
        break;
      default:
        break;
    }
  });
}

bool write_report(const std::string& path, const nlohmann::json& report) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << report.dump(2) << "\n";
  return static_cast<bool>(out);
}

}  // namespace

int run_game(const RunOptions& o) {
  std::string data_dir = o.data_dir.empty() ? default_data_dir() : o.data_dir;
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
  eo.data_dir = data_dir;
  if (!o.shipped_dir.empty()) eo.shipped_dir = o.shipped_dir;
  eo.screen_width = o.width;
  eo.screen_height = o.height;
  eng::Engine engine(eo);
  engine.log().set_verbose(o.verbose);
  if (eo.store_path != ":memory:" && !engine.store_persistent())
    return fail("the settings store " + eo.store_path + " can be neither opened nor made anew");

  if (!start_scene(engine, o)) return fail("the start scene could not be loaded (see the line above)");

  // Without --frames a run lasts until the game quits.
  int64_t frames = 0;
  const int64_t limit = o.frames.value_or(-1);
  std::vector<const eng::ScriptEvent*> ui_events;
  std::string window_error;
  while (limit < 0 || frames < limit) {
    if (window && !window->begin_frame(engine)) break;
    if (script) {
      eng::apply_events_for_frame(*script, frames + 1, engine.input(), ui_events);
      for (const eng::ScriptEvent* e : ui_events) post_ui_event(engine, *e);
    }
    engine.run_frame(window ? window->frame_time() : o.dt);
    ++frames;
    if (window && !window->end_frame(engine, frames == limit || engine.quit_requested(), window_error)) break;
    if (engine.quit_requested()) break;
  }
  engine.shutdown();
  if (!window_error.empty()) return fail(window_error);
  if (!o.report.empty() && !write_report(o.report, make_report(engine, frames, o.watch)))
    return fail("cannot write the report " + o.report);
  return 0;
}

}  // namespace sniper
