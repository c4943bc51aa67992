#pragma once
// A small snake board for the copied snake routines: one carrier object (its behaviour disabled, so
// that its own hooks stay still) at (100, 200, 7) on a canvas, the snake display, a food holder and
// the food placer, all in the snake program, whose build 1 is the snake game.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frontend/SettingKeys.h"
#include "game_fixture.h"
#include "platform/collider_2d.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/material.h"
#include "platform/reflect.h"
#include "platform/resources.h"
#include "platform/settings_store.h"
#include "platform/transform.h"
#include "platform/ui_graphics.h"
#include "snake/MainUIController.h"

namespace game::test {

// References to a carrier's thirteen copied fields, whatever its class.
struct SnakeView {
  std::vector<eng::Ref<eng::Transform>>& bodyList;
  float& velocity;
  int& step;
  int& x;
  int& y;
  eng::Vec3& headPos;
  eng::Ref<eng::Transform>& canvas;
  bool& isDie;
  eng::ResourceRef<eng::AudioClip>& eatClip;
  eng::ResourceRef<eng::AudioClip>& dieClip;
  eng::Ref<eng::GameObject>& dieEffect;
  eng::Ref<eng::GameObject>& bodyTemplate;
  std::vector<eng::ResourceRef<eng::Sprite>>& bodySprites;
};

template <class T>
SnakeView view_of(T& t) {
  return {t.bodyList, t.velocity,   t.step,    t.x,       t.y,         t.headPos,      t.canvas,
          t.isDie,    t.eatClip,    t.dieClip, t.dieEffect, t.bodyTemplate, t.bodySprites};
}
template <class T>
SnakeView component_view(eng::Component& c) {
  return view_of(static_cast<T&>(c));
}
using ViewOf = SnakeView (*)(eng::Component&);

// The scene's carrier fields: the eight scene fields of the copies.
inline constexpr std::string_view kSceneFields =
    R"("eatClip": "snake_eat", "dieClip": "snake_die", "dieEffect": {"ref": "die_effect"},
       "bodyTemplate": {"ref": "segment"}, "bodySprites": ["sb0101", "sb0102"])";

// How the board holds its carrier.
struct Board {
  bool with_display = true;  // the display and the food placer
  std::string fields{kSceneFields};  // the carrier's scene fields
  bool enabled = false;
  std::string extra;  // further components of the carrier's object, after the carrier
};

inline Board with_fields(std::string fields) {
  Board b;
  b.fields = std::move(fields);
  return b;
}
inline Board without_display() {
  Board b;
  b.with_display = false;
  return b;
}
// The carrier enabled, with further components on its object.
inline Board live_with(std::string extra) {
  Board b;
  b.enabled = true;
  b.extra = std::move(extra);
  return b;
}

// The board with a carrier of `type`.
inline std::string board_scene(std::string_view type, const Board& board = {}) {
  const bool with_display = board.with_display;
  std::string s = R"({"scene": "CarrierBoard",
  "templates": [
    {"id": "segment", "name": "Body", "tag": "Body", "components": [{"type": "Image"}]},
    {"id": "child_segment", "name": "Body", "children": [{"name": "Picture", "components": [{"type": "Image"}]}]},
    {"id": "food", "name": "Food", "tag": "Food", "components": [{"type": "Image"}]},
    {"id": "reward", "name": "Reward", "tag": "Reward", "components": [{"type": "Image"}]},
    {"id": "die_effect", "name": "DieEffect", "position": [1, 2, 3]}],
  "objects": [
    {"id": "canvas", "name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"id": "carrier", "name": "Carrier", "position": [100, 200, 7], "components": [
        {"type": ")";
  s += type;
  s += R"(", "enabled": )";
  s += board.enabled ? "true" : "false";
  s += R"(, "fields": {)";
  s += board.fields;
  s += "}}";
  s += board.extra;
  s += R"(]},
      {"id": "food_holder", "name": "FoodHolder"})";
  if (with_display)
    s += R"(,
      {"id": "hud", "name": "Hud", "components": [{"type": "MainUIController", "fields": {
        "scoreText": {"ref": "score"}, "lengthText": {"ref": "length"}}}], "children": [
        {"id": "score", "name": "Score", "components": [{"type": "Text"}]},
        {"id": "length", "name": "Length", "components": [{"type": "Text"}]}]})";
  s += "]}";
  if (with_display)
    s += R"(,
    {"id": "food_maker", "name": "FoodMaker", "components": [{"type": "FoodMaker", "fields": {
      "foodTemplate": {"ref": "food"}, "rewardTemplate": {"ref": "reward"}, "foodSprites": ["food01", "food02"]}}]})";
  s += "]}";
  return s;
}

struct CarrierTest : GameTest {
  static eng::EngineOptions snake_options() {
    eng::EngineOptions o = options();
    o.program = "snake";
    return o;
  }
  CarrierTest() : GameTest(snake_options()) {}

  // Loads the board with a carrier of the registered type and runs its first frame (the food
  // placer's first food, drawn at (0, 0)).
  void load_board(std::string_view type, const Board& board = {}) {
    if (board.with_display) engine.random().script_int_draws({0, 0, 0});
    load(board_scene(type, board));
    frames(1, 0.05);
    carrier_ = static_cast<eng::Behaviour*>(
        object("Canvas/Carrier").find_component(*eng::TypeRegistry::global().find(type)));
  }
  eng::Behaviour& carrier() { return *carrier_; }
  eng::Vec3 carrier_at() { return object("Canvas/Carrier").transform().local_position(); }
  MainUIController& display() { return MainUIController::Instance(); }

  // A contact item with its 2D collider, at the root of the scene.
  eng::Collider2D& item(std::string_view name, std::string_view tag = "Untagged") {
    eng::GameObject& o = engine.create_object(std::string(name));
    o.set_tag(std::string(tag));
    return o.add_component<eng::BoxCollider2D>();
  }
  // The carrier's trigger routine with the item; false when it ended with a fault.
  bool touch(eng::Collider2D& other) {
    try {
      carrier().on_trigger_enter_2d(other);
      return true;
    } catch (const eng::Fault&) {
      return false;
    }
  }
  int items_under_holder(std::string_view tag) {
    int n = 0;
    for (const eng::Transform* t : object("Canvas/FoodHolder").transform().children()) n += t->game_object().compare_tag(tag);
    return n;
  }
  int roots_named(std::string_view name) {
    int n = 0;
    for (const eng::GameObject* o : engine.root_objects()) n += o->name() == name;
    return n;
  }
  bool stored(std::string_view key) { return engine.store().has_key(key); }
  int loads_of(int build) {
    int n = 0;
    for (const eng::SceneLoad& l : engine.scene_loads()) n += l.build == build;
    return n;
  }
  // Runs frames of 0.05 s until game time has passed `t`.
  void run_until(double t) {
    while (eng::Time::time() < t) frames(1, 0.05);
  }

 private:
  eng::Behaviour* carrier_ = nullptr;
};

}  // namespace game::test
