#pragma once
// An engine for tests of the game's behaviours: quiet log, the repository's scenes folder.
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/log.h"

namespace game::test {

struct GameTest : ::testing::Test {
  static eng::EngineOptions options() {
    eng::EngineOptions o;
    o.program = "sniper";
    o.echo_log = false;
    return o;
  }
  GameTest() = default;
  // Another program's build list, or other options.
  explicit GameTest(eng::EngineOptions o) : engine(std::move(o)) {}
  // Loads a scene from text, failing the test with the engine's error when it is refused.
  void load(const std::string& json, int as_build = -1) {
    ASSERT_TRUE(engine.load_scene_text(json, "test.json", as_build))
        << (engine.log().lines().empty() ? "" : engine.log().lines().back().text);
  }
  void frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) engine.run_frame(dt);
  }
  eng::GameObject& object(const std::string& path) {
    eng::GameObject* o = engine.find(path);
    if (!o) throw std::runtime_error("no active object " + path);
    return *o;
  }
  eng::Engine engine{options()};
};

}  // namespace game::test
