// Every mission build's scene of the sniper list loads and keeps the conventions of the mission
// kit: the references its scripts and actors read are set, actors sit on the killable objects they
// watch, ragdolls cover their zones, riders' zones hand damage to the rider, the vehicle builds name
// their vehicles, the mission scripts complete at the build's threshold, zones sit on layer 2 and
// what crosses them carries a body, and the mission start comes last. Spawners count only their own
// copies, on a terrain; survival and free mode never complete; every build has its scene.
#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game_fixture.h"
#include "missions/AIWayPoints.h"
#include "missions/AiChanger.h"
#include "missions/AmbushScript.h"
#include "missions/Attackers.h"
#include "missions/AttackersSniper.h"
#include "missions/Bike.h"
#include "missions/Crowd.h"
#include "missions/Enemies.h"
#include "missions/BezierMover.h"
#include "missions/DamageManager.h"
#include "missions/DummyTarget.h"
#include "missions/EnemyBullet.h"
#include "missions/GuiScript.h"
#include "missions/MissionScript.h"
#include "missions/MissionTable.h"
#include "missions/Mover.h"
#include "missions/Spawner.h"
#include "missions/TimedSpawners.h"
#include "missions/WaveScript.h"
#include "missions/fight_objects.h"
#include "platform/animation.h"
#include "platform/collider.h"
#include "platform/navigation.h"
#include "platform/rigidbody.h"
#include "platform/terrain.h"
#include "player/General.h"
#include "player/CameraMover.h"
#include "player/AS_BulletHiter.h"
#include "player/HitZone.h"

namespace game::test {
namespace {

// The score at which each mission script marks its mission complete, by build; none: never.
std::optional<int> completion_score(const std::string& type, int build) {
  if (type == "Level9" || type == "Level13") return 100;
  if (type == "Level9b") return 30;
  if (type == "Level11") return 60;
  if (type == "Level7") return build == 12 ? std::optional(20) : build == 15 ? std::optional(10) : std::nullopt;
  if (type == "Level6" || type == "Level8" || type == "Level6_Part2") return 30;
  if (type == "Level4_Part2") return 20;
  if (type == "Level5") return 100;
  if (type == "Attackers") {
    if (build == 9 || build == 14 || build == 18) return 100;
    return build == 11 ? std::optional(30) : build == 12 ? std::optional(200) : std::nullopt;
  }
  for (const char* never : {"Level7a", "Level10", "Level14Second", "Level14Third", "Crowd", "AiChanger", "Bike", "cars", "Mover",
                            "AttackersSniper"})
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

// References that a start fills in from a tagged object; the scene leaves them empty.
bool found_at_start(const std::string& type, const std::string& field) {
  return ((type == "Attackers" || type == "AttackersSniper") && field == "Target") || (type == "Mover" && field == "Destination");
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
          f->name != "bodyTemplate" && !found_at_start(type, f->name)) {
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
    for (MissionScript* script : scripts) EXPECT_FALSE(completion_score(script->type().name, build)) << script->type().name;
  } else if (!scripts.empty()) {
    EXPECT_GE(completing, 1) << "no script completes at the threshold";
  }

  for (HitZone* zone : components<HitZone>(objects)) {
    // The person a zone belongs to is the nearest parent with a DamageManager, else the nearest with
    // clips: a rider, not his vehicle; a wanderer, not the model inside it that plays its clips.
    auto owner_of = [&](auto has) {
      eng::Transform* t = zone->transform().parent();
      while (t && !has(t->game_object())) t = t->parent();
      return t;
    };
    eng::Transform* owner = owner_of([](eng::GameObject& o) { return o.get_component<DamageManager>() != nullptr; });
    if (!owner) owner = owner_of([](eng::GameObject& o) { return o.get_component<eng::Animation>() != nullptr; });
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

// The fights' rules. Wherever there are attackers, in the scene or in the template a wave script
// copies, one active "destination" is joined by the walkable mesh to every place an attacker starts
// from; fire rates and bullet speeds are above 0; a wave script has its seven spawn points; the
// enemies an ambush script names stand in the scene with their three behaviours off, while a
// template that gets copied has them on. One line per breach.
void check_bullet(eng::GameObject* bullet, const std::string& who, std::vector<std::string>& out) {
  const EnemyBullet* shot = bullet ? bullet->get_component<EnemyBullet>() : nullptr;
  if (!shot || shot->bulletSpeed <= 0) out.push_back(who + " fires no bullet with a bulletSpeed above 0");
}

void check_attacker(const Attackers& attacker, const std::string& who, std::vector<std::string>& out) {
  if (attacker.fireRate <= 0) out.push_back(who + " has a fireRate of " + std::to_string(attacker.fireRate));
  check_bullet(attacker.bullet.get(), who, out);
}

// The attacker's Attackers, Mover and NavMeshAgent, each present and switched `on`.
void check_switches(eng::GameObject& enemy, bool on, const std::string& who, std::vector<std::string>& out) {
  const std::pair<const char*, eng::Component*> parts[] = {{"Attackers", enemy.get_component<Attackers>()},
                                                           {"Mover", enemy.get_component<Mover>()},
                                                           {"NavMeshAgent", enemy.get_component<eng::NavMeshAgent>()}};
  for (const auto& [name, part] : parts) {
    if (!part) {
      out.push_back(who + " has no " + name);
    } else if (part->enabled() != on) {
      out.push_back(who + "'s " + name + (on ? " is off" : " is on"));
    }
  }
}

// A probe agent put down at `from` plans its path to `to` and ends there.
bool walkable_way(eng::Engine& engine, eng::Vec3 from, eng::Vec3 to) {
  if (!eng::NavMesh::sample_position(from, 1)) return false;
  eng::GameObject& probe = engine.create_object("WayProbe");
  probe.transform().set_position(from);
  auto& agent = probe.add_component<eng::NavMeshAgent>();
  const bool joined = agent.set_destination(to) && glm::distance(agent.destination(), to) < 1;
  engine.destroy(probe);
  return joined;
}

std::vector<std::string> fight_breaches(eng::Engine& engine) {
  const std::vector<eng::GameObject*> objects = all_objects(engine);
  std::vector<std::string> out;
  std::vector<std::pair<std::string, eng::Vec3>> starts;
  bool fights = false;
  for (Attackers* attacker : components<Attackers>(objects)) {
    fights = true;
    check_attacker(*attacker, attacker->game_object().path(), out);
    starts.emplace_back(attacker->game_object().path(), attacker->transform().position());
  }
  for (AttackersSniper* sniper : components<AttackersSniper>(objects)) check_bullet(sniper->bullet.get(), sniper->game_object().path(), out);
  for (WaveScript* wave : components<WaveScript>(objects)) {
    const std::string who = wave->game_object().path();
    if (wave->points.size() < WaveScript::kPoints) out.push_back(who + " has " + std::to_string(wave->points.size()) + " spawn points");
    for (const eng::Ref<eng::Transform>& point : wave->points)
      if (point) starts.emplace_back(point->game_object().path(), point->position());
    eng::GameObject* copied = wave->killers.get();
    const Attackers* attacker = copied ? copied->get_component<Attackers>() : nullptr;
    if (!attacker) {
      out.push_back(who + " copies no attacker");
      continue;
    }
    fights = true;
    check_attacker(*attacker, who + "'s template", out);
    check_switches(*copied, true, who + "'s template", out);
  }
  for (AmbushScript* ambush : components<AmbushScript>(objects))
    for (const eng::FieldInfo* f : ambush->type().all_fields()) {
      if (f->shape.kind != eng::FieldKind::Ref || !f->name.starts_with("enemy")) continue;
      auto* enemy = dynamic_cast<eng::GameObject*>(eng::resolve_handle(f->shape.ref_handle(f->address(*ambush))));
      if (enemy) {
        check_switches(*enemy, false, enemy->path(), out);
      } else {
        out.push_back(ambush->type().name + "." + f->name + " names no enemy");
      }
    }
  if (!fights) return out;
  const std::vector<eng::GameObject*> destinations = engine.find_all_with_tag("destination");
  if (destinations.size() != 1) {
    out.push_back(std::to_string(destinations.size()) + " active objects tagged \"destination\"");
    return out;
  }
  const eng::Vec3 goal = destinations[0]->transform().position();
  for (const auto& [what, at] : starts)
    if (!walkable_way(engine, at, goal)) out.push_back("no walkable way from " + what + " to " + destinations[0]->path());
  return out;
}

TEST_P(MissionScenes, FightsKeepTheirRules) {
  ASSERT_TRUE(engine.load_scene_now(GetParam())) << engine.log().lines().back().text;
  for (const std::string& breach : fight_breaches(engine)) ADD_FAILURE() << breach;
}

// A sound fight: the walking attacker "A", "Wave" (Level9b) with seven spawn points and "Ambush"
// (Level11) with six switched-off enemies "E1" to "E6".
std::string sound_fight() {
  std::string objects = attacker("A", 60), points, enemies;
  for (int i = 0; i < 7; ++i) {
    objects += R"({"id": "p)" + std::to_string(i) + R"(", "name": "P)" + std::to_string(i) + R"(", "position": [)" +
               std::to_string(10 * i - 30) + ", 0, 80]},\n";
    points += std::string(i ? ", " : "") + R"({"ref": "p)" + std::to_string(i) + R"("})";
  }
  for (int i = 1; i <= 6; ++i) {
    objects += attacker("E" + std::to_string(i), 60 + i, 0.5f, true, false);
    enemies += std::string(i > 1 ? ", " : "") + R"("enemy)" + std::to_string(i) + R"(": {"ref": "E)" + std::to_string(i) + R"("})";
  }
  objects += R"({"id": "wave", "name": "Wave", "components": [{"type": "Level9b", "fields": {"killers": {"ref": "attacker"}, "points": [)" +
             points + "]}}]},\n" + R"({"id": "ambush", "name": "Ambush", "components": [{"type": "Level11", "fields": {)" + enemies +
             "}}]},\n";
  return fight_scene(objects, 30, true, R"(, "templates/attacker.json")");
}

using FightRules = GameTest;

TEST_F(FightRules, HoldOnASoundFightAndCatchEachBreak) {
  struct Break {
    const char* what;
    std::function<void(eng::Engine&)> apply;
    const char* breach;  // a line that names it; none: no breach at all
  };
  const Break breaks[] = {
      {"none", [](eng::Engine&) {}, nullptr},
      {"fire rate 0", [](eng::Engine& e) { e.find("A")->require_component<Attackers>().fireRate = 0; }, "A has a fireRate of 0"},
      {"bullet speed 0",
       [](eng::Engine& e) { e.find("A")->require_component<Attackers>().bullet->require_component<EnemyBullet>().bulletSpeed = 0; },
       "A fires no bullet with a bulletSpeed above 0"},
      {"no destination", [](eng::Engine& e) { e.find("Destination")->set_tag("Untagged"); }, "0 active objects tagged \"destination\""},
      {"two destinations", [](eng::Engine& e) { e.create_object("Destination2").set_tag("destination"); },
       "2 active objects tagged \"destination\""},
      {"a start off the mesh", [](eng::Engine& e) { e.find("A")->transform().set_position({0, 0, 150}); },
       "no walkable way from A to Destination"},
      {"six spawn points", [](eng::Engine& e) { e.find("Wave")->require_component<WaveScript>().points.pop_back(); },
       "Wave has 6 spawn points"},
      {"the copied mover off",
       [](eng::Engine& e) { e.find("Wave")->require_component<WaveScript>().killers->require_component<Mover>().set_enabled(false); },
       "Wave's template's Mover is off"},
      {"an enemy switched on", [](eng::Engine& e) { e.find("E3")->require_component<Attackers>().set_enabled(true); },
       "E3's Attackers is on"},
      {"an enemy missing", [](eng::Engine& e) { e.find("Ambush")->require_component<AmbushScript>().enemy4 = nullptr; },
       "Level11.enemy4 names no enemy"},
  };
  for (const Break& b : breaks) {
    load(sound_fight());
    b.apply(engine);
    const std::vector<std::string> breaches = fight_breaches(engine);
    std::string all;
    for (const std::string& line : breaches) all += "\n  " + line;
    if (!b.breach) {
      EXPECT_TRUE(breaches.empty()) << b.what << all;
    } else {
      EXPECT_NE(all.find(b.breach), std::string::npos) << b.what << all;
    }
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

// Makes room under each spawner's limit: one object placed with its template's tag goes.
void remove_one_carrier(eng::Engine& engine, const std::vector<Spawner*>& spawners) {
  for (Spawner* spawner : spawners)
    if (eng::GameObject* placed = engine.find_with_tag(spawner->Objectman->tag())) eng::destroy(*placed);
}

// A copy the spawner made (placed objects keep their scene names).
bool made_by(const eng::GameObject& o, const Spawner& spawner) {
  return o.name().ends_with("(Clone)") && o.compare_tag(spawner.Objectman->tag());
}

// What an object is made of: its components' types and its children, by name, all the way down.
// The root's own name is left out: copies and placed objects are named apart.
std::string makeup(const eng::GameObject& object, bool root = true) {
  std::string out = (root ? "" : object.name()) + "(";
  for (const auto& c : object.components()) out += c->type().name + ",";
  for (const eng::Transform* child : object.transform().children()) out += makeup(child->game_object(), false);
  return out + ")";
}

// A spawner counts every object that carries its template's tag, so only its copies and the objects
// placed from the template carry it (and not the ragdolls they leave); its copies stand on the
// scene's terrain. The five-point spawners use their first five points. One placed carrier is
// removed and the scene played for a while, so that copies are made and counted too.
TEST_P(MissionScenes, SpawnersCountOnlyTheirOwnCopiesOnTheTerrain) {
  const int build = GetParam();
  ASSERT_TRUE(engine.load_scene_now(build)) << engine.log().lines().back().text;
  for (TimedSpawner* timed : components<TimedSpawner>(all_objects(engine))) {
    ASSERT_GE(timed->points.size(), 5u) << timed->game_object().path();
    for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(timed->points[i]) << timed->game_object().path() << " point " << i;
    EXPECT_TRUE(timed->enemyspawn) << timed->game_object().path();
  }
  const std::vector<Spawner*> spawners = components<Spawner>(all_objects(engine));
  if (spawners.empty()) return;
  EXPECT_TRUE(eng::Terrain::present()) << "a scene with a spawner has no terrain";
  for (Spawner* spawner : spawners) {
    ASSERT_TRUE(spawner->Objectman) << spawner->game_object().path();
    const eng::GameObject& made = *spawner->Objectman;
    EXPECT_NE(made.tag(), "Untagged") << made.name();
    for (const DamageManager* target : made.get_components_in_children<DamageManager>(true))
      for (const auto& body : target->deadbody)
        if (body) {
          EXPECT_NE(body->tag(), made.tag()) << body->name();
        }
  }
  auto expect_only_copies_carry_the_tags = [&](const char* when) {
    for (Spawner* spawner : spawners)
      for (eng::GameObject* o : all_objects(engine))
        if (o->compare_tag(spawner->Objectman->tag())) {
          EXPECT_EQ(makeup(*o), makeup(*spawner->Objectman)) << o->path() << " carries \"" << o->tag() << "\" " << when;
        }
  };
  expect_only_copies_carry_the_tags("at the start");
  remove_one_carrier(engine, spawners);
  frames(1200);
  expect_only_copies_carry_the_tags("after a while");
  const std::vector<eng::GameObject*> later = all_objects(engine);
  for (Spawner* spawner : spawners)
    EXPECT_TRUE(std::ranges::any_of(later, [&](eng::GameObject* o) { return made_by(*o, *spawner); }))
        << spawner->game_object().path() << " made nothing";
}

// Survival and free mode never complete: with a score above every mission's threshold, no script of
// the scene or of what its spawners make marks the mission complete.
class OpenEndedModes : public GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(OpenEndedModes, NothingMarksTheModeComplete) {
  ASSERT_TRUE(engine.load_scene_now(GetParam())) << engine.log().lines().back().text;
  const std::vector<Spawner*> spawners = components<Spawner>(all_objects(engine));
  remove_one_carrier(engine, spawners);
  General::score = 1000;
  for (int frame = 0; frame < 1500; ++frame) {
    engine.run_frame(1.0 / 60);
    ASSERT_FALSE(GuiScript::completed) << "completed at frame " << frame;
  }
  const std::vector<eng::GameObject*> objects = all_objects(engine);
  EXPECT_TRUE(std::ranges::any_of(objects, [&](eng::GameObject* o) {
    return std::ranges::any_of(spawners, [&](Spawner* s) { return made_by(*o, *s); });
  })) << "the spawners made nothing to test";
}

INSTANTIATE_TEST_SUITE_P(SurvivalAndFreeMode, OpenEndedModes, ::testing::Values(1, 2),
                         [](const auto& info) { return "build" + std::to_string(info.param); });

// A practice dummy's target is knocked off by a shot's force alone: it has a dynamic body and nothing
// on it receives the hit (hit zones are bullet receivers too).
TEST_P(MissionScenes, DummiesWatchADynamicTargetThatTakesNoHits) {
  ASSERT_TRUE(engine.load_scene_now(GetParam())) << engine.log().lines().back().text;
  for (DummyTarget* dummy : components<DummyTarget>(all_objects(engine))) {
    const std::string path = dummy->game_object().path();
    ASSERT_TRUE(dummy->Target) << path;
    const eng::Rigidbody* body = dummy->Target->get_component<eng::Rigidbody>();
    EXPECT_TRUE(body && !body->is_kinematic()) << path << ": its target has no dynamic body";
    EXPECT_TRUE(dummy->Target->get_components_in_children<AS_BulletHiter>(true).empty()) << path;
  }
}

// A stand-in scene held one camera; every build's own scene is a place with more in it.
TEST(SniperBuildList, EveryBuildFromOneToThirtyHasItsScene) {
  const std::string scenes = std::string(SNIPER_SOURCE_DIR) + "/scenes/";
  std::ifstream in(scenes + "builds.json");
  const nlohmann::json list = nlohmann::json::parse(in)["sniper"];
  ASSERT_GE(list.size(), 31u);
  for (int build = 1; build <= 30; ++build) {
    std::ifstream scene(scenes + list[static_cast<size_t>(build)]["file"].get<std::string>());
    ASSERT_TRUE(scene) << "build " << build;
    EXPECT_GE(nlohmann::json::parse(scene)["objects"].size(), 3u) << "build " << build;
  }
}

}  // namespace
}  // namespace game::test
