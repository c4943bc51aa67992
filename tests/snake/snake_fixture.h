#pragma once
// The snake program's own scenes in an engine stepped by the test: the game (build 1) with its first
// food placed by scripted draws in the board's far corner, and the start screen (build 0).
#include <string>
#include <vector>

#include "game_fixture.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/transform.h"
#include "snake/FoodMaker.h"
#include "snake/MainUIController.h"
#include "snake/SnakeBuilds.h"
#include "snake/SnakeHead.h"

namespace game::test {

struct SnakeTest : GameTest {
  static eng::EngineOptions snake_options() {
    eng::EngineOptions o = options();
    o.program = "snake";
    return o;
  }
  SnakeTest() : GameTest(snake_options()) {}

  // Loads the game; its first frame starts it and takes the first step (the head at (0, 30)).
  void start_game() {
    engine.random().script_int_draws({0, 20, 10});  // the first food at (600, 300)
    ASSERT_TRUE(engine.load_scene_now(snake_builds::kGame));
    frames(1);
  }
  SnakeHead& head() { return *object("Canvas/Head").get_component<SnakeHead>(); }
  MainUIController& ui() { return MainUIController::Instance(); }
  eng::Vec3 head_at() { return object("Canvas/Head").transform().local_position(); }
  void hold(eng::Key key, bool down) { engine.input().set_key(key, down); }
  // Items under FoodHolder with the tag (destroyed ones count until their frame ends).
  int items(const char* tag) {
    int n = 0;
    for (const eng::Transform* t : object("Canvas/FoodHolder").transform().children()) n += t->game_object().compare_tag(tag);
    return n;
  }
};

}  // namespace game::test
