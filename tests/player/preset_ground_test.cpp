// The presets' ground helpers stand on the scene's terrain: whatever a ray straight down meets
// first once the scene holds a "Ground", else the point itself (which TerrainFloor then lifts 101).
#include <string>

#include "game_fixture.h"
#include "player/AS_ActionPreset.h"

namespace game::test {
namespace {

TEST_F(GameTest, PresetGroundHelpersTakeTheFirstHitBelowOnlyWithATerrain) {
  struct Case {
    const char* ground_name;
    float position_y;  // PositionOnTerrain from (0, 50, 0)
    float floor_y;     // TerrainFloor of (0, 2, 0)
  };
  for (const Case c : {Case{"Ground", 10, 11}, Case{"Floor", 50, 103}}) {
    load(R"({"scene": "s", "objects": [
      {"name": ")" + std::string(c.ground_name) + R"(", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "fields": {"size": [100, 1, 100]}}]},
      {"name": "Roof", "position": [0, 9.5, 0], "components": [{"type": "BoxCollider", "fields": {"size": [10, 1, 10]}}]},
      {"name": "Preset", "components": [{"type": "AP_FastHit"}]}]})");
    frames(1);
    const AS_ActionPreset& preset = object("Preset").require_component<AS_ActionPreset>();
    EXPECT_NEAR(preset.PositionOnTerrain({0, 50, 0}).point.y, c.position_y, 1e-4f) << c.ground_name;
    EXPECT_NEAR(preset.TerrainFloor({0, 2, 0}).y, c.floor_y, 1e-4f) << c.ground_name;
  }
}

}  // namespace
}  // namespace game::test
