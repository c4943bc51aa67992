#pragma once
// A small shooting range for the bullet's and the receivers' tests: a target with head and body
// zones, ragdoll templates, and bullet templates fired by hand.
#include <string>

#include "game_fixture.h"
#include "missions/DamageManager.h"
#include "player/AS_Bullet.h"
#include "platform/behaviour.h"

namespace game::test {

// Holds references to templates, so that a test can instantiate them.
class TemplateShelf : public eng::Behaviour {
 public:
  std::vector<eng::Ref<eng::GameObject>> items;
};

inline const char* kTargetTemplates = R"(
  {"id": "bullet", "name": "Bullet", "tag": "Bullet", "components": [{"type": "Rigidbody", "fields": {"use_gravity": false}}, {"type": "AS_Bullet"}]},
  {"id": "falling_bullet", "name": "FallingBullet", "tag": "Bullet", "components": [{"type": "Rigidbody"}, {"type": "AS_Bullet"}]},
  {"id": "piercing_bullet", "name": "PiercingBullet", "tag": "Bullet", "components": [{"type": "Rigidbody", "fields": {"use_gravity": false}},
    {"type": "AS_Bullet", "fields": {"DestroyWhenHit": false}}]},
  {"id": "ragdoll_head", "name": "RagdollHead", "children": [{"name": "Head"}, {"name": "Body"}]},
  {"id": "ragdoll_mid", "name": "RagdollMid"},
  {"id": "ragdoll_body", "name": "RagdollBody", "children": [{"name": "Head"}, {"name": "Body"}]},
  {"id": "decal", "name": "Decal"})";

// A standing target: body capsule from y 0.3 to 1.7, head sphere-like capsule at y 1.85.
inline std::string target(const std::string& name, float z, float x = 0, const std::string& head_fields = "{}") {
  return R"({"id": ")" + name + R"(", "name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", 0, " +
         std::to_string(z) + R"(],
    "components": [{"type": "DamageManager", "fields": {"deadbody": [{"ref": "ragdoll_head"}, {"ref": "ragdoll_mid"}, {"ref": "ragdoll_body"}]}}],
    "children": [
      {"name": "Body", "position": [0, 1, 0], "components": [{"type": "CapsuleCollider", "fields": {"radius": 0.3, "height": 1.4}},
        {"type": "Hit_Body", "fields": {"DecayFX": {"ref": "decal"}}}]},
      {"name": "Head", "position": [0, 1.85, 0], "components": [{"type": "CapsuleCollider", "fields": {"radius": 0.15, "height": 0.3}},
        {"type": "Hit_Head", "fields": )" + head_fields + R"(}]}]})";
}

struct ShotTest : GameTest {
  // A scene of the templates, a mission flow and the given objects.
  void range(const std::string& objects, const std::string& extra_templates = "") {
    load(std::string(R"({"scene": "shots", "templates": [)") + kTargetTemplates + extra_templates + R"(],
      "objects": [{"id": "flow", "name": "Flow", "components": [{"type": "GuiScript"}, {"type": "TemplateShelf", "fields": {"items": [
        {"ref": "bullet"}, {"ref": "falling_bullet"}, {"ref": "piercing_bullet"}]}}]})" +
         (objects.empty() ? "" : ", " + objects) + "]}");
    eng::Time::set_fixed_delta_time(0.02f);
    frames(1);
  }
  // Fires a bullet from a template (by its name): it starts at the next frame.
  AS_Bullet& fire(const std::string& template_name, eng::Vec3 from, eng::Vec3 direction) {
    eng::GameObject& bullet = engine.instantiate(shelf_item(template_name), from, eng::look_rotation(direction));
    return bullet.require_component<AS_Bullet>();
  }
  eng::GameObject& shelf_item(const std::string& name);
  DamageManager& manager(const std::string& name) { return *engine.find_any(name)->get_component<DamageManager>(); }
};

}  // namespace game::test
