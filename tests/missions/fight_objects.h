#pragma once
// A small fight: the player with its health at the origin, walkable ground, a "Destination" and
// the mission kit, with attackers that fire the "Shot" template.
#include <string>

#include "missions/mission_kit_objects.h"

namespace game::test {

// An attacker named `name` standing `z` units along z from the player at the origin, firing "Shot"
// every `rate` seconds, with its agent and (`with_mover`) its Mover; `enabled` is the three
// behaviours' switch in the scene.
inline std::string attacker(const std::string& name, float z, float rate = 0.5f, bool with_mover = true, bool enabled = true) {
  const std::string on = enabled ? "true" : "false";
  return R"({"id": ")" + name + R"(", "name": ")" + name + R"(", "position": [0, 0, )" + std::to_string(z) + R"(], "components": [
      {"type": "Animation", "fields": {"clips": ["RunForward", "FireGun", "Idle", "Idle1", "Idle2"], "play_automatically": false}},
      {"type": "Attackers", "enabled": )" + on + R"(, "fields": {"enemy": {"ref": ")" + name + R"("}, "rayCastEmitter": {"ref": ")" + name +
         R"(/Muzzle"}, "bullet": {"ref": "shot"}, "fireRate": )" + std::to_string(rate) + R"(}},
      )" + (with_mover ? R"({"type": "Mover", "enabled": )" + on + "}, " : std::string()) + R"({"type": "NavMeshAgent", "enabled": )" + on + R"(, "fields": {"speed": 2.5, "stopping_distance": 1}}],
     "children": [{"name": "Muzzle", "position": [0, 1.5, 0]}]},
    )";
}

// The player at the origin with its health, a ground for the agents, "Destination" 20 units out
// and the mission kit; `objects` are JSON entries, each followed by a comma.
inline std::string fight_scene(const std::string& objects, float bullet_speed = 0, bool player_active = true,
                               const std::string& include = "") {
  return R"({"scene": "fight", "include": ["templates/mission_kit.json")" + include + R"(],
    "templates": [{"id": "shot", "name": "Shot", "layer": 2, "components": [
      {"type": "SphereCollider", "fields": {"is_trigger": true, "radius": 0.2}},
      {"type": "Rigidbody", "fields": {"is_kinematic": true, "use_gravity": false}},
      {"type": "EnemyBullet", "fields": {"bulletSpeed": )" + std::to_string(bullet_speed) + R"(}}]}],
    "objects": [)" + mission_kit_objects() + R"(
    {"id": "player", "name": "Player", "tag": "Player", "active": )" + (player_active ? "true" : "false") + R"(,
     "components": [{"type": "CharacterController"}, {"type": "PlayerHealth", "fields": {"shaker": {"ref": "shaker"}}}]},
    {"id": "shaker", "name": "Shaker", "components": [{"type": "CameraSHake", "fields": {"camera1": {"ref": "player"}}}]},
    {"id": "ground", "name": "Ground", "position": [0, -0.1, 0], "components": [{"type": "NavMeshGeometry", "fields": {"size": [200, 0.2, 200]}}]},
    {"id": "destination", "name": "Destination", "tag": "destination", "position": [0, 0, 20]},
    )" + objects + R"(
    {"id": "end", "name": "End"}]})";
}

}  // namespace game::test
