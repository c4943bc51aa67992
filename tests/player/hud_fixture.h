/*
 * Builds one JSON scene in which a General component is wired to its texts, bars, rifles and touch
 * controls, and gives tests short ways to read the result. The references are resolved by id,
 * while the tests look objects up by name or path, so renaming either side breaks a different set
 * of users. Health reaches the HUD from the player's PlayerHealth, whose shaker moves the View
 * child. The GuiScript shares the zoom rectangle and the rifle with the HUD and also refers to the
 * HUD itself. A test loads the scene, changes a score, timer or health value, runs frames and then
 * reads the canvas.
 */
#pragma once
// A mission HUD with every text, bar and control it drives, the player with its health and a
// shaken camera, and the mission flow with a failure panel.
#include <string>

#include "game_fixture.h"
#include "missions/PlayerHealth.h"
#include "platform/ui_graphics.h"
#include "player/General.h"

namespace game::test {

// extra_objects is pasted directly after the last object, so it must be empty or begin with a
// comma and hold complete JSON objects. The counter, both notices, the sensitivity panel and the
// failure panel start inactive, so a test that finds one active knows that code switched it on.
// The enemy stands 10 units from the player, and the distance test relies on that number.
inline std::string hud_scene(const std::string& extra_objects = "") {
  return R"({"scene": "hud", "objects": [
    {"id": "player", "name": "Player", "tag": "Player", "components": [
      {"type": "CharacterController"},
      {"type": "PlayerHealth", "fields": {"shaker": {"ref": "shaker"}}}],
     "children": [{"id": "view", "name": "View"},
                  {"id": "gun1", "name": "Gun1"}, {"id": "gun2", "name": "Gun2"},
                  {"id": "gun3", "name": "Gun3"}, {"id": "gun4", "name": "Gun4"},
                  {"id": "rifle", "name": "Rifle", "components": [{"type": "Gun"}]}]},
    {"id": "shaker", "name": "Shaker", "components": [{"type": "CameraSHake",
      "fields": {"camera1": {"ref": "view"}, "shakeamount": 0.1, "decreasefactor": 0.1}}]},
    {"id": "enemy", "name": "Enemy", "position": [0, 0, 10]},
    {"id": "canvas", "name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"id": "health", "name": "Health", "components": [{"type": "Image"}]},
      {"id": "score", "name": "Score", "components": [{"type": "Text"}]},
      {"id": "clock", "name": "Clock", "components": [{"type": "Text"}]},
      {"id": "counter", "name": "Counter", "active": false, "components": [{"type": "Text"}]},
      {"id": "cash", "name": "Cash", "components": [{"type": "Text"}]},
      {"id": "distance", "name": "Distance", "components": [{"type": "Text"}]},
      {"id": "health_given", "name": "HealthGiven", "active": false},
      {"id": "time_given", "name": "TimeGiven", "active": false},
      {"id": "ruler", "name": "Ruler"},
      {"id": "zoomer", "name": "Zoomer", "components": [{"type": "Image"}, {"type": "Scrollbar"}]},
      {"id": "pad", "name": "Pad", "components": [{"type": "Image"}, {"type": "TouchPad", "fields": {"pad_name": "MouseLook"}}]},
      {"id": "zoomrect", "name": "ZoomRect"},
      {"id": "sens_panel", "name": "SensPanel", "active": false},
      {"id": "sens_button", "name": "SensButton"},
      {"id": "fail", "name": "Fail", "active": false}]},
    {"id": "hud", "name": "HUD", "components": [{"type": "General", "fields": {
      "timegiven": {"ref": "time_given"}, "healthGiven": {"ref": "health_given"}, "HealthBar": {"ref": "health"},
      "Scoring": {"ref": "score"}, "timerBox": {"ref": "clock"}, "counterbox": {"ref": "counter"},
      "cashtext": {"ref": "cash"}, "Gun1": {"ref": "gun1"}, "Gun2": {"ref": "gun2"}, "Gun3": {"ref": "gun3"},
      "Gun4": {"ref": "gun4"}, "DistanceToTarget": {"ref": "distance"}, "Enemy": {"ref": "enemy"},
      "Ruler": {"ref": "ruler"}, "Zoomer": {"ref": "zoomer"}, "Touchpad": {"ref": "pad"},
      "Zoomrect": {"ref": "zoomrect"}, "TouchSensitivityPanel": {"ref": "sens_panel"},
      "GunScript": {"ref": "rifle"}, "SensButton": {"ref": "sens_button"}}}]},
    {"id": "flow", "name": "Flow", "components": [{"type": "GuiScript", "fields": {
      "FailUI": {"ref": "fail"}, "ZoomRect": {"ref": "zoomrect"}, "Gunn": {"ref": "rifle"},
      "generalScript": {"ref": "hud"}}}]})" +
         extra_objects + "]}";
}

struct HudTest : GameTest {
  // Looked up afresh on each call, so after a second load it gives the new scene's component. A
  // reference kept from before the load would belong to the old scene.
  General& hud() { return object("HUD").require_component<General>(); }
  // The name is a path below Canvas. The result refers to the live component's string, so it shows
  // later changes and must not be kept across a load.
  const std::string& text(const std::string& name) { return object("Canvas/" + name).require_component<eng::Text>().text; }
  // Gives the bar's fill as a share, so 37 health reads as 0.37.
  float health_fill() { return object("Canvas/Health").require_component<eng::Image>().fill_amount(); }
};

}  // namespace game::test
