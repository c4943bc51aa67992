// Every mission build's scene of the sniper list loads and keeps the conventions of the mission
// kit: the references its scripts and actors read are set, actors sit on the killable objects they
// watch, ragdolls cover their zones, riders' zones hand damage to the rider, the vehicle builds name
// their vehicles, the mission scripts complete at the build's threshold, zones sit on layer 2 and
// what crosses them carries a body, and the mission start comes last.
#include <optional>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "missions/AIWayPoints.h"
#include "missions/AiChanger.h"
#include "missions/Bike.h"
#include "missions/Crowd.h"
#include "missions/Enemies.h"
#include "missions/BezierMover.h"
#include "missions/DamageManager.h"
#include "missions/MissionScript.h"
#include "missions/MissionTable.h"
#include "platform/animation.h"
#include "platform/collider.h"
#include "platform/rigidbody.h"
#include "player/CameraMover.h"
#include "player/HitZone.h"

namespace game::test {
namespace {

// The score at which each mission script marks its mission complete, by build; none: never.
std::optional<int> completion_score(const std::string& type, int build) {
  if (type == "Level7") return build == 12 ? std::optional(20) : build == 15 ? std::optional(10) : std::nullopt;
  if (type == "Level6" || type == "Level8" || type == "Level6_Part2") return 30;
  if (type == "Level4_Part2") return 20;
  for (const char* never : {"Level7a", "Level10", "Level14Second", "Level14Third", "Crowd", "AiChanger", "Bike", "cars"})
    if (type == never) return std::nullopt;
  return 10;
}

// The object an actor watches; where it can be killed (it or a rider carries a DamageManager) the
// actor sits on it, so that it goes with the body.
eng::GameObject* watched(MissionScript& script) {
  if (auto* c = dynamic_cast<Crowd*>(&script)) return c->crowds.get();
  if (auto* a = dynamic_cast<AiChanger*>(&script)) return a->People.get();
  if (auto* e = dynamic_cast<Enemies*>(&script)) return e->target.get();
  if (auto* b = dynamic_cast<Bike*>(&script)) return b->bike.get();
  return nullptr;
}

bool rides_vehicle(int build) { return build == 8 || build == 12 || build == 15 || build == 19; }

std::vector<eng::GameObject*> all_objects(eng::Engine& engine) {
  std::vector<eng::GameObject*> out;
  std::vector<eng::Transform*> stack;
  for (eng::GameObject* root : engine.root_objects()) stack.push_back(&root->transform());
  while (!stack.empty()) {
    eng::Transform* t = stack.back();
    stack.pop_back();
    out.push_back(&t->game_object());
    for (eng::Transform* child : t->children()) stack.push_back(child);
  }
  return out;
}

template <class T>
std::vector<T*> components(const std::vector<eng::GameObject*>& objects) {
  std::vector<T*> out;
  for (eng::GameObject* o : objects)
    for (T* c : o->get_components<T>()) out.push_back(c);
  return out;
}

// A zone's box in world space (zones are not turned).
bool inside(const eng::BoxCollider& box, eng::Vec3 p) {
  const eng::Vec3 centre = box.transform().position() + box.center();
  const eng::Vec3 d = glm::abs(p - centre) - box.size() * 0.5f;
  return d.x <= 0 && d.y <= 1.5f && d.z <= 0;  // movers run on the ground, zones stand on it
}

class MissionScenes : public GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(MissionScenes, KeepTheMissionKitsConventions) {
  const int build = GetParam();
  ASSERT_TRUE(engine.load_scene_now(build)) << engine.log().lines().back().text;
  const std::vector<eng::GameObject*> objects = all_objects(engine);
  const MissionRow row = mission_row(build);

  int completing = 0;
  const std::vector<MissionScript*> scripts = components<MissionScript>(objects);
  for (MissionScript* script : scripts) {
    const std::string type = script->type().name;
    for (const eng::FieldInfo* f : script->type().all_fields())
      // A countdown label is optional; the copied snake routines' templates stay empty in missions.
      if (f->shape.kind == eng::FieldKind::Ref && f->name != "TextObject" && f->name != "dieEffect" &&
          f->name != "bodyTemplate") {
        EXPECT_NE(eng::resolve_handle(f->shape.ref_handle(f->address(*script))), nullptr)
            << type << "." << f->name << " on " << script->game_object().path();
      }
    const std::optional<int> score = completion_score(type, build);
    EXPECT_TRUE(!score || (row.threshold && *score >= *row.threshold)) << type << " completes below the threshold";
    completing += score && row.threshold && *score == *row.threshold;
    eng::GameObject* target = watched(*script);
    if (target && target->get_component_in_children<DamageManager>(true)) {
      EXPECT_EQ(target, &script->game_object()) << type << " on " << script->game_object().path() << " watches " << target->path();
    }
  }
  if (build == 1 || build == 2) {
    EXPECT_TRUE(scripts.empty());
  } else if (!scripts.empty()) {
    EXPECT_GE(completing, 1) << "no script completes at the threshold";
  }

  for (HitZone* zone : components<HitZone>(objects)) {
    // The person a zone belongs to is the nearest parent with clips: a rider, not his vehicle.
    eng::Transform* owner = zone->transform().parent();
    while (owner && !owner->game_object().get_component<eng::Animation>()) owner = owner->parent();
    if (owner) {
      EXPECT_EQ(zone->RootObject.get(), &owner->game_object()) << zone->game_object().path();
    }
    if (DamageManager* target = zone->RootObject ? zone->RootObject->get_component<DamageManager>() : nullptr) {
      EXPECT_GE(static_cast<int>(target->deadbody.size()), zone->Suffix + 1) << zone->game_object().path();
    }
  }
  if (rides_vehicle(build)) {
    for (DamageManager* target : components<DamageManager>(objects))
      EXPECT_TRUE(target->car) << target->game_object().path() << " names no vehicle";
  }

  std::vector<eng::BoxCollider*> zones;
  for (eng::Collider* c : components<eng::Collider>(objects)) {
    if (!c->is_trigger()) continue;
    EXPECT_EQ(c->game_object().layer(), 2) << c->game_object().path();
    if (auto* box = dynamic_cast<eng::BoxCollider*>(c)) zones.push_back(box);
  }
  for (BezierMover* mover : components<BezierMover>(objects)) {
    if (!mover->waypointscontainer || mover->game_object().get_component<eng::Rigidbody>()) continue;
    const size_t n = mover->waypointscontainer->require_component<AIWayPoints>().waypoints.size();
    for (float t = 0; t < static_cast<float>(n); t += 0.01f)
      for (eng::BoxCollider* box : zones)
        ASSERT_FALSE(inside(*box, mover->Plot(t))) << mover->game_object().path() << " crosses " << box->game_object().path()
                                                   << " without a body";
  }

  // The start comes last, so that the starts looking for "Player" run before its fly-in switches
  // the rig off.
  const std::vector<eng::GameObject*> roots = engine.root_objects();
  for (size_t i = 0; i + 1 < roots.size(); ++i)
    EXPECT_EQ(roots[i]->get_component_in_children<CameraMover>(true), nullptr) << roots[i]->path() << " before the end";
  if (!scripts.empty()) {
    EXPECT_NE(roots.back()->get_component_in_children<CameraMover>(true), nullptr) << "the mission start is not last";
  }
}

std::vector<int> mission_builds() {
  std::vector<int> builds;
  for (int b = 1; b <= 30; ++b)
    if (b != 21) builds.push_back(b);
  return builds;
}

INSTANTIATE_TEST_SUITE_P(SniperList, MissionScenes, ::testing::ValuesIn(mission_builds()),
                         [](const auto& info) { return "build" + std::to_string(info.param); });

}  // namespace
}  // namespace game::test
