// The spawners: the tag-counting Spawner's limit, delay, square and ground; the two five-point
// spawners' period in whole frames; the EnemySpawner that prepares spawns and makes none; the random
// navigation-mesh point of Characters_AI.
#include <cmath>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "missions/Characters_AI.h"
#include "missions/EnemySpawner.h"
#include "missions/Spawner.h"
#include "missions/TimedSpawners.h"
#include "platform/animation.h"
#include "platform/mesh_renderer.h"
#include "platform/navigation.h"
#include "platform/random.h"

namespace game::test {
namespace {

// Counts only active objects at the top level of the scene with exactly this name. Children and
// inactive objects are left out.
int count_named(eng::Engine& engine, const std::string& name) {
  int n = 0;
  for (eng::GameObject* root : engine.root_objects())
    if (root->name() == name && root->active_in_hierarchy()) ++n;
  return n;
}

// What lies below the spawner.
enum class Below { Nothing, Ground, GroundUnderRoof, FloorNotTerrain, InactiveTerrain };

// Each piece ends in a comma because further objects follow it in the list. The ground's top lies
// at 0 and the roof's at 10.5. The floor is the same box as the ground under another name, so the
// two cases show that the name decides what counts as terrain.
std::string below(Below b) {
  const std::string ground = R"({"id": "ground", "name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "fields": {"size": [1000, 1, 1000]}}]},)";
  switch (b) {
    case Below::Nothing: return "";
    case Below::Ground: return ground;
    case Below::GroundUnderRoof:
      return ground + R"({"id": "roof", "name": "Roof", "position": [0, 10, 0], "components": [{"type": "BoxCollider", "fields": {"size": [1000, 1, 1000]}}]},)";
    case Below::FloorNotTerrain:
      return R"({"id": "floor", "name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "fields": {"size": [1000, 1, 1000]}}]},)";
    case Below::InactiveTerrain:
      return R"({"id": "terrain", "name": "Terrain", "active": false, "components": [{"type": "BoxCollider", "fields": {"size": [1000, 1, 1000]}}]},)";
  }
  return "";
}

struct SpawnerCase {
  // Becomes the name of the generated test, so it must be unique and made of letters and digits.
  const char* name;
  int enemyCount;
  int radiun;
  Below ground;
  // These carry the tag the spawner counts but another name, so they use up its limit without
  // being taken for copies it made.
  int placed;      // objects tagged as the copies, already in the scene
  // 175 frames are about 2.92 s, just before the first copy is due, and 185 are about 3.08 s, just
  // after. 60 × 13 frames are 13 s, with copies due at 3, 6, 9 and 12 s, which makes four.
  int frames;      // at 1/60 s from the load
  int copies;      // made by then
  // A copy stands 1 above what the ray hits: 0 + 1 on the ground, 10.5 + 1 = 11.5 on the roof.
  // Without terrain it is twice the spawner's height plus 101, so 2 × 4 + 101 = 109.
  float copy_y;    // of the first copy
  bool square_only = false;  // the first copy's x and z only tested to lie in the square
};

// The spawner stands at (10, 4, -20); a copy is due once 3 s have passed since its start.
const SpawnerCase kSpawnerCases[] = {
    {"UnderTheLimitAfterTheDelay", 5, 15, Below::Ground, 0, 185, 1, 1, true},
    {"AtTheLimit", 2, 15, Below::Ground, 2, 400, 0, 0},
    {"BeforeTheDelay", 5, 15, Below::Ground, 0, 175, 0, 0},
    {"OnePerDelay", 5, 15, Below::Ground, 1, 60 * 13, 4, 1, true},
    {"RadiusZeroStraightBelow", 5, 0, Below::Ground, 0, 185, 1, 1},
    {"EnemyCountZero", 0, 15, Below::Ground, 0, 1200, 0, 0},
    {"WhateverTheRayHitsFirst", 5, 0, Below::GroundUnderRoof, 0, 185, 1, 11.5f},
    {"NoTerrainTwiceTheHeightPlus101", 5, 0, Below::Nothing, 0, 185, 1, 109},
    {"AFloorIsNoTerrain", 5, 0, Below::FloorNotTerrain, 0, 185, 1, 109},
    {"AnInactiveTerrainIsNone", 5, 0, Below::InactiveTerrain, 0, 185, 1, 109},
};

struct SpawnerTest : GameTest, ::testing::WithParamInterface<SpawnerCase> {
  void load_spawner(const SpawnerCase& c) {
    std::string placed;
    // Every placed object ends in a comma, as the spawner always follows. With a count of 0
    // nothing is added and the list stays valid.
    for (int i = 0; i < c.placed; ++i) placed += R"({"name": "Placed", "tag": "Copy"},)";
    load(R"({"scene": "spawn", "templates": [{"id": "copy", "name": "Copy", "tag": "Copy"}], "objects": [)" + below(c.ground) + placed + R"(
      {"id": "spawner", "name": "Spawner", "position": [10, 4, -20], "components": [
        {"type": "MeshRenderer"},
        {"type": "Spawner", "fields": {"Objectman": {"ref": "copy"}, "enemyCount": )" + std::to_string(c.enemyCount) +
         R"(, "radiun": )" + std::to_string(c.radiun) + R"(}}]}]})");
  }
};

TEST_P(SpawnerTest, CreatesOnTheGroundWithinItsLimitAndDelay) {
  const SpawnerCase& c = GetParam();
  load_spawner(c);
  frames(c.frames);
  // The spawner hides its own mesh when it runs, also in the cases that create nothing.
  EXPECT_FALSE(object("Spawner").require_component<eng::MeshRenderer>().enabled());
  std::vector<eng::GameObject*> copies;
  for (eng::GameObject* root : engine.root_objects())
    if (root->name() == "Copy(Clone)") copies.push_back(root);
  // The test has to stop here on a wrong count, because the checks below rely on the first copy.
  // The cases that expect none end at the next line.
  ASSERT_EQ(static_cast<int>(copies.size()), c.copies);
  if (copies.empty()) return;
  const eng::Vec3 p = copies.front()->transform().position();
  EXPECT_NEAR(p.y, c.copy_y, 1e-4f);
  EXPECT_EQ(copies.front()->transform().rotation(), eng::kIdentity);
  // Offsets are whole numbers from -radiun to radiun - 1, the upper end left out. With 15 around
  // (10, -20) that allows x from -5 to 24 and z from -35 to -6. The places are random, so only
  // these bounds are checked.
  if (c.square_only) {
    for (const eng::GameObject* copy : copies) {
      const eng::Vec3 q = copy->transform().position();
      EXPECT_GE(q.x, 10 - c.radiun);
      EXPECT_LE(q.x, 10 + c.radiun - 1);
      EXPECT_GE(q.z, -20 - c.radiun);
      EXPECT_LE(q.z, -20 + c.radiun - 1);
      EXPECT_EQ(q.x, std::floor(q.x));
    }
  } else {
    // A radius of 0 leaves no room for an offset, so the copy stands exactly below or above the
    // spawner.
    EXPECT_EQ(p.x, 10);
    EXPECT_EQ(p.z, -20);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SpawnerTest, ::testing::ValuesIn(kSpawnerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpawnerTest, AtItsLimitKeepsItsTimeSoACopyRemovedIsReplacedAtOnce) {
  load_spawner({"", 1, 15, Below::Ground, 0, 0, 0, 0});
  frames(185);
  ASSERT_EQ(count_named(engine, "Copy(Clone)"), 1);
  // timetemp holds the time of the last copy, from which the three-second delay is counted.
  const float made_at = object("Spawner").require_component<Spawner>().timetemp;
  // Ten seconds are several delays long. If the spawner renewed its time while at the limit, the
  // check of timetemp below would fail and a replacement would have to wait again.
  frames(600);
  EXPECT_EQ(count_named(engine, "Copy(Clone)"), 1);
  EXPECT_EQ(object("Spawner").require_component<Spawner>().timetemp, made_at);
  eng::destroy(object("Copy(Clone)"));
  // Two frames leave time for the removal to take effect and for the spawner to count again. They
  // are far shorter than the delay, so a copy seen now did not wait for a new one.
  frames(2);
  EXPECT_EQ(count_named(engine, "Copy(Clone)"), 1) << "the next copy follows at once";
  EXPECT_GT(object("Spawner").require_component<Spawner>().timetemp, made_at);
}

TEST_F(SpawnerTest, WithoutATemplateFaultsEveryFrame) {
  load(R"({"scene": "spawn", "objects": [{"name": "Spawner", "components": [{"type": "Spawner", "fields": {"enemyCount": 3}}]}]})");
  // 60 frames are only one second, less than the delay before a first copy. One error for each
  // frame therefore shows that the missing template is needed from the first frame on, not just
  // when a copy is due.
  frames(60);
  EXPECT_EQ(engine.log().count(eng::LogLevel::Error), 60);
}

// The five-point spawners: "Points" holds P0 to P5, P5 far off; the template "Walker" plays clips.
struct TimedSpawnerTest : GameTest, ::testing::WithParamInterface<const char*> {
  // Points stand 10 apart on x and are turned 30 degrees more each, so a copy's place and rotation
  // both tell which point it came from. The sixth stands at 1000, where a copy using it cannot be
  // missed.
  void load_spawner(int point_count) {
    std::string points, refs;
    for (int i = 0; i < point_count; ++i) {
      const float x = i == 5 ? 1000.f : static_cast<float>(10 * i);
      points += R"({"id": "p)" + std::to_string(i) + R"(", "name": "P)" + std::to_string(i) + R"(", "position": [)" +
                std::to_string(x) + R"(, 0, 30], "rotation": [0, )" + std::to_string(30 * i) + R"(, 0]},)";
      refs += std::string(i ? ", " : "") + R"({"ref": "p)" + std::to_string(i) + R"("})";
    }
    // The test's parameter is the component's type name, so the same scene runs with either class.
    load(R"({"scene": "spawn", "include": ["templates/walker.json"], "objects": [)" + points + R"(
      {"name": "Spawner", "components": [{"type": ")" + GetParam() + R"(", "fields": {"enemyspawn": {"ref": "walker"}, "points": [)" + refs + R"(]}}]}]})");
  }
  std::vector<eng::GameObject*> copies() {
    std::vector<eng::GameObject*> out;
    for (eng::GameObject* root : engine.root_objects())
      if (root->name() == "Walker(Clone)") out.push_back(root);
    return out;
  }
};

TEST_P(TimedSpawnerTest, OneCopyPerFiveSecondsRoundedUpToWholeFramesAtTheFirstFivePoints) {
  struct Case {
    double dt;
    int period;  // frames
  };
  // At 0.125 s, 40 frames are exactly 5 s. At 0.3 s, 16 frames give only 4.8 s, so the copy comes
  // with the 17th, at 5.1 s.
  for (const Case c : {Case{0.125, 40}, Case{0.3, 17}}) {
    load_spawner(6);
    frames(c.period - 1, c.dt);
    EXPECT_TRUE(copies().empty()) << c.dt;
    frames(1, c.dt);
    EXPECT_EQ(copies().size(), 1u) << c.dt;
    // Forty more periods show that the time past 5 s is dropped and not carried over. At 0.3 s the
    // 41st copy comes in frame 41 × 17 = 697; with the extra 0.1 s carried over it would come in
    // frame 684.
    frames(c.period * 40 - 1, c.dt);
    EXPECT_EQ(copies().size(), 40u) << c.dt;
    frames(1, c.dt);
    ASSERT_EQ(copies().size(), 41u) << c.dt;
  }
  // These are the copies of the last case only, since each load starts with a new scene.
  for (const eng::GameObject* copy : copies()) {
    const eng::Vec3 p = copy->transform().position();
    // Dividing x by 10 gives back the index of the point, from which the expected position and
    // rotation are worked out.
    const int index = static_cast<int>(p.x) / 10;
    ASSERT_LT(p.x, 1000) << "the sixth point is never used";
    EXPECT_EQ(p, eng::Vec3(10.f * index, 0, 30));
    EXPECT_LT(eng::angle_between(copy->transform().rotation(), eng::euler(0, 30.f * index, 0)), 0.01f);
    EXPECT_TRUE(copy->require_component<eng::Animation>().is_playing("RunForward"));
  }
  EXPECT_EQ(engine.log().count(eng::LogLevel::Error), 0);
}

TEST_P(TimedSpawnerTest, APointMissingFromTheListFaultsItsFrameAndTriesAgainNextFrame) {
  load_spawner(2);
  // The spawner picks among five points, but the list holds two. A pick of a missing one logs an
  // error and is tried again in the next frame, so a copy comes a little late and is not lost. 30
  // s allow six copies at most; asking for five leaves room for the retries.
  frames(60 * 30);
  for (const eng::GameObject* copy : copies()) EXPECT_LE(copy->transform().position().x, 10);
  EXPECT_GE(copies().size(), 5u);
  EXPECT_GT(engine.log().count(eng::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(BothClasses, TimedSpawnerTest, ::testing::Values("spawner", "spawnerstatic"));

// The EnemySpawner at the origin, scale 30 on x, two templates; "Player" stands `distance` along z.
struct EnemySpawnerTest : GameTest {
  // The returned reference belongs to the scene just loaded, so callers take a new one after every
  // load.
  EnemySpawner& load_spawner(float distance, bool player_enter, int max_object = 10, bool templates = true) {
    load(R"({"scene": "spawn", "templates": [{"id": "a", "name": "A"}, {"id": "b", "name": "B"}], "objects": [
      {"id": "ground", "name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "fields": {"size": [100, 1, 100]}}]},
      {"name": "Player", "tag": "Player", "position": [0, 0, )" + std::to_string(distance) + R"(]},
      {"name": "Spawner", "scale": [30, 1, 10], "components": [{"type": "EnemySpawner", "fields": {"Objectman": )" +
         (templates ? R"([{"ref": "a"}, {"ref": "b"}])" : "[]") + R"(, "PlayerEnter": )" + (player_enter ? "true" : "false") +
         R"(, "MaxObject": )" + std::to_string(max_object) + R"(}}]}]})");
    return object("Spawner").require_component<EnemySpawner>();
  }
};

TEST_F(EnemySpawnerTest, PreparesASpawnEveryThreeSecondsWhileActiveAndCreatesNothing) {
  struct Case {
    float distance;
    bool player_enter;
    int max_object;
    bool templates;
    bool prepares;
  };
  // The player has to be closer than the scale on x: 29.9 is inside 30, and 30 itself is not. With
  // PlayerEnter off the distance does not matter, as the case at 500 shows. A MaxObject of 0 or an
  // empty template list stops the spawner even with the player at its centre.
  for (const Case c : {Case{29.9f, true, 10, true, true}, Case{30, true, 10, true, false}, Case{500, false, 10, true, true},
                       Case{0, true, 0, true, false}, Case{0, true, 10, false, false}}) {
    EnemySpawner& spawner = load_spawner(c.distance, c.player_enter, c.max_object, c.templates);
    const size_t roots = engine.root_objects().size();
    frames(60 * 10);
    // Within 10 s spawns are prepared at about 3, 6 and 9 s, and timetemp keeps the last of these
    // times. A value above 8 therefore means that the preparing went on and did not end after the
    // first.
    EXPECT_EQ(spawner.timetemp > 8, c.prepares) << c.distance << " " << c.max_object;
    // The number of objects stays at 0 because nothing is created, so the limit of 10 is never
    // reached by preparing alone.
    EXPECT_EQ(spawner.ObjectsNumber, 0);
    EXPECT_TRUE(spawner.indexSpawn == 0 || spawner.indexSpawn == 1);
    EXPECT_EQ(engine.root_objects().size(), roots) << "nothing is created";
  }
}

TEST_F(EnemySpawnerTest, AScaleBeyondIntRangeOrNotANumberStillPreparesItsSpawns) {
  // C++ does not define the conversion to int of a float beyond its range or of NaN, so these
  // scales test that the spawner copes with them. PlayerEnter is off, so the comparison of
  // distance and scale cannot stop it first.
  for (const float scale : {1e30f, -1e30f, std::nanf("")}) {
    EnemySpawner& spawner = load_spawner(0, false);
    object("Spawner").transform().set_local_scale({scale, 1, scale});
    // Four seconds contain one preparation, at about 3 s, so timetemp above 2 shows that it took
    // place.
    frames(60 * 4);
    EXPECT_GT(spawner.timetemp, 2) << scale;
  }
}

// Characters_AI's start: the frame time is added to its timer, and a pick resets it.
TEST(CharactersAI, PicksAtStartWhenItsWanderTimeHasComeAndDoesNothingAfter) {
  struct Case {
    float wanderTimer;
    float timer_after;
  };
  // The first frame adds 1/60, about 0.0167, to the timer. That reaches 0 and 0.01, so a pick sets
  // it back to 0, but it does not reach 5, so the sum stays.
  for (const Case c : {Case{0, 0}, Case{0.01f, 0}, Case{5, 1.0f / 60}}) {
    eng::Engine engine(GameTest::options());
    ASSERT_TRUE(engine.load_scene_text(R"({"scene": "ai", "objects": [{"name": "AI", "components": [
      {"type": "Characters_AI", "fields": {"wanderRadius": 5, "wanderTimer": )" + std::to_string(c.wanderTimer) + R"(}}]}]})"));
    engine.run_frame(1.0 / 60);
    // The second frame must change nothing: if the time were added again, the last case would read
    // 2/60.
    engine.run_frame(1.0 / 60);
    EXPECT_FLOAT_EQ(engine.find("AI")->require_component<Characters_AI>().timer, c.timer_after) << c.wanderTimer;
  }
}

// RandomNavSphere from points of a 40 x 40 floor whose top lies at 2.1: the random point's nearest mesh point within the
// distance, predicted from a generator of the engine's seed; the layer mask changes nothing.
TEST(CharactersAI, RandomNavSphereGivesTheMeshPointNearestARandomPointWithinTheDistance) {
  // The masks have all bits, no bits and a single bit set; the same points have to come out for
  // each of them.
  for (const int layermask : {-1, 0, 1 << 3}) {
    eng::EngineOptions o = GameTest::options();
    o.seed = 11;
    eng::Engine engine(o);
    ASSERT_TRUE(engine.load_scene_text(R"({"scene": "nav", "objects": [{"name": "Floor", "position": [0, 2, 0], "components": [
      {"type": "NavMeshGeometry", "fields": {"size": [40, 0.2, 40]}}]}]})"));
    // The mirror has the engine's seed and must draw in step with it, one point in the sphere for
    // each call. Any other draw from the engine's generator in between would put the two out of
    // step and spoil the prediction.
    eng::Random mirror(11);
    for (int i = 0; i < 50; ++i) {
      // The starting points run over x from -9 to 9 and z from -8 to 8, at the height of the
      // floor's top. With a distance of 4 the random points stay within 13 of the centre, well
      // inside the floor's edges at 20.
      const eng::Vec3 origin(static_cast<float>(i % 7) * 3 - 9, 2.1f, static_cast<float>(i % 5) * 4 - 8);
      const float dist = 4;
      const eng::Vec3 around = origin + mirror.inside_unit_sphere() * dist;
      const std::optional<eng::Vec3> point = Characters_AI::RandomNavSphere(origin, dist, layermask);
      ASSERT_TRUE(point) << i;
      EXPECT_LE(glm::distance(*point, around), dist) << i;
      // Sampling again with a reach of only 0.01 finds a point just if the result already lies on
      // the mesh, and the check below asks for nearly the same place.
      const std::optional<eng::NavSample> on_mesh = eng::NavMesh::sample_position(*point, 0.01f);
      ASSERT_TRUE(on_mesh) << i;
      EXPECT_NEAR(glm::distance(on_mesh->position, *point), 0, 1e-3f);
    }
    // Far above the floor, the mesh has no point within the distance.
    EXPECT_FALSE(Characters_AI::RandomNavSphere({0, 50, 0}, 4, layermask));
  }
}

}  // namespace
}  // namespace game::test
