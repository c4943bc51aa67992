#pragma once
// The scene objects a test of a mission script needs around it: a rifle, the bullet-time camera's
// stand-in, a HUD and the mission kit with its flow pointed at them (as JSON array entries, each
// followed by a comma; the scene includes templates/mission_kit.json).
#include <string>

namespace game::test {

inline std::string mission_kit_objects() {
  return R"({"id": "rifle", "name": "Rifle", "components": [{"type": "Gun"}]},
    {"id": "camera", "name": "ActionCamera"},
    {"id": "hud", "name": "HUD", "components": [{"type": "General"}]},
    {"id": "kit", "template": "mission_kit", "name": "MissionKit", "set": [{"path": "MissionFlow", "type": "GuiScript", "fields": {
      "Gunn": {"ref": "rifle"}, "ActionCameraa": {"ref": "camera"}, "generalScript": {"ref": "hud"}}}]},
    )";
}

}  // namespace game::test
