// Counting tagged objects without collecting them, and the scene's terrain: a collider in the world
// on an object named "Ground" or "Terrain", below which a ray finds whatever lies nearest.
#include <string>

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/terrain.h"

namespace eng::test {
namespace {

// Four objects count after the first frame: a, b, kid and gone. The object off is inactive itself,
// k sits below an inactive parent, "Enemies" is a different tag, and the template tagged Enemy is
// no object in the world. Once gone has left, 3 remain, and the number find_all_with_tag returns
// must agree with that.
TEST_F(EngineTest, CountWithTagCountsActiveLiveObjectsAsFindAllDoes) {
  ASSERT_TRUE(engine.load_scene_text(R"({"scene": "s", "templates": [{"id": "t", "name": "T", "tag": "Enemy"}], "objects": [
    {"name": "a", "tag": "Enemy"}, {"name": "b", "tag": "Enemy", "children": [{"name": "kid", "tag": "Enemy"}]},
    {"name": "off", "tag": "Enemy", "active": false}, {"name": "under_off", "active": false, "children": [{"name": "k", "tag": "Enemy"}]},
    {"name": "other", "tag": "Enemies"}, {"name": "gone", "tag": "Enemy"}]})"));
  engine.run_frame(0.02);
  EXPECT_EQ(engine.count_with_tag("Enemy"), 4);
  destroy(*engine.find("gone"));
  EXPECT_EQ(engine.count_with_tag("Enemy"), 4) << "a destroyed object counts until the end of the frame";
  engine.run_frame(0.02);
  EXPECT_EQ(engine.count_with_tag("Enemy"), 3);
  EXPECT_EQ(engine.count_with_tag("Enemy"), static_cast<int>(engine.find_all_with_tag("Enemy").size()));
  // A tag has to match in full: "Enem" is a prefix of a tag in use and still gives 0. An empty tag
  // gives 0 as well.
  EXPECT_EQ(engine.count_with_tag("Enem"), 0);
  EXPECT_EQ(engine.count_with_tag(""), 0);
}

struct TerrainCase {
  const char* name;
  std::string objects;
  bool present;
  float hit_y;  // of the ray down from (0, 50, 0); NaN: no hit
};

// The box is 1 high and centred at y = -0.5, so its top face lies at y = 0; the roof's centre at
// 9.5 puts its top at 10 in the same way. Those heights are the expected hits below.
const std::string kGround = R"({"name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "fields": {"size": [100, 1, 100]}}]})";
const std::string kRoof = R"({"name": "Roof", "position": [0, 9.5, 0], "components": [{"type": "BoxCollider", "fields": {"size": [10, 1, 10]}}]})";
const float kNoHit = std::nanf("");

TEST_F(EngineTest, TerrainIsAColliderInTheWorldNamedGroundOrTerrain) {
  // Presence and the hit are separate answers. A roof alone is no terrain, so the ray finds
  // nothing; with a Ground 500 to the side, terrain is present and the ray hits the roof at 10.
  const TerrainCase cases[] = {
      {"ground", kGround, true, 0},
      {"terrain", R"({"name": "Terrain", "position": [0, 2, 0], "components": [{"type": "MeshCollider", "fields": {"vertices": [[-50, 0, -50], [-50, 0, 50], [50, 0, 50], [50, 0, -50]], "indices": [0, 1, 2, 0, 2, 3]}}]})", true, 2},
      {"roof above the ground", kGround + "," + kRoof, true, 10},
      {"a roof alone", kRoof, false, kNoHit},
      {"no collider", R"({"name": "Ground"})", false, kNoHit},
      {"collider off", R"({"name": "Ground", "components": [{"type": "BoxCollider", "enabled": false}]})", false, kNoHit},
      {"object off", R"({"name": "Terrain", "active": false, "components": [{"type": "BoxCollider"}]})", false, kNoHit},
      {"ground to the side", R"({"name": "Ground", "position": [500, 0, 0], "components": [{"type": "BoxCollider"}]}, )" + kRoof, true, 10},
      {"nothing below", R"({"name": "Ground", "position": [500, 0, 0], "components": [{"type": "BoxCollider"}]})", true, kNoHit},
  };
  for (const TerrainCase& c : cases) {
    ASSERT_TRUE(engine.load_scene_text(R"({"scene": "s", "objects": [)" + c.objects + "]}")) << c.name;
    engine.run_frame(0.02);
    EXPECT_EQ(Terrain::present(), c.present) << c.name;
    const std::optional<RaycastHit> hit = Terrain::ground_below({0, 50, 0});
    // NaN is unequal even to itself, so an expected miss is recognised with isnan, not by
    // comparing with kNoHit.
    ASSERT_EQ(hit.has_value(), !std::isnan(c.hit_y)) << c.name;
    if (hit) {
      EXPECT_NEAR(hit->point.y, c.hit_y, 1e-4f) << c.name;
    }
  }
}

TEST_F(EngineTest, TheRayBelowATerrainHasNoLengthLimit) {
  ASSERT_TRUE(engine.load_scene_text(R"({"scene": "s", "objects": [)" + kGround + "]}"));
  engine.run_frame(0.02);
  const std::optional<RaycastHit> hit = Terrain::ground_below({0, 5000, 0});
  ASSERT_TRUE(hit);
  // The tolerance is wider than in the table above because neighbouring floats near 5000 are
  // already about 0.0005 apart.
  EXPECT_NEAR(hit->point.y, 0, 1e-3f);
}

}  // namespace
}  // namespace eng::test
