#pragma once
// The menu scene (build 0) on a test engine, with scripted clicks and the store at hand.
#include <stdexcept>
#include <string>
#include <utility>

#include "frontend/GunsUnlock.h"
#include "frontend/MainMenuScript.h"
#include "game_fixture.h"
#include "missions/Builds.h"
#include "platform/settings_store.h"
#include "platform/ui.h"
#include "platform/ui_graphics.h"

namespace game::test {

struct MenuTest : GameTest {
  MenuTest() = default;
  // Other options, such as a fixed clock.
  explicit MenuTest(eng::EngineOptions o) : GameTest(std::move(o)) {}
  // Loads the menu and runs its first frame.
  void open_menu() {
    ASSERT_TRUE(engine.load_scene_now(builds::kMenu));
    frames(1);
  }
  // A click in the next frame's UI phase; that frame runs.
  void click(const std::string& path) {
    engine.post_ui_action([path] { eng::Ui::click(path); });
    frames(1);
  }
  // An object at a path, shown or hidden.
  eng::GameObject& object(const std::string& path) {
    eng::GameObject* o = engine.find_any(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  MainMenuScript& menu() { return object("MenuScript").require_component<MainMenuScript>(); }
  const eng::Text& label(const std::string& path) { return object(path).require_component<eng::Text>(); }
  const std::string& text(const std::string& path) { return label(path).text; }
  bool shown(const std::string& path) { return engine.find(path) != nullptr; }
  eng::SettingsStore& store() { return engine.store(); }
  // Whether the log has the line, from its line number `from` on.
  bool logged(const std::string& line, size_t from = 0) {
    const auto& lines = engine.log().lines();
    for (size_t i = from; i < lines.size(); ++i)
      if (lines[i].text == line) return true;
    return false;
  }
};

}  // namespace game::test
