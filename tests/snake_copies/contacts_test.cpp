// The copied trigger routine's edge names and wrap, and real 2D contacts on a carrier of each variant:
// the engine runs the first trigger routine only.
#include <string>

#include "carrier_fixture.h"
#include "carrier_rows.h"
#include "missions/Level6.h"

namespace game::test {
namespace {

// One contact between the carrier and a named, tagged item, and the state it must leave. Name and
// tag vary separately because the outcome depends on both: "Up" is an edge when untagged but food
// when tagged "Food".
struct EdgeCase {
  const char* name;
  const char* item;  // its name
  const char* tag;
  // Goes into the display's hasBorder before the contact. With false an edge moves the carrier to
  // another place; with true the same edge kills it where it stands.
  bool walls;
  eng::Vec3 at;  // the carrier's position after the contact, from (100, 200, 7)
  int length;
  bool dies;
};

class Edges : public CarrierTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(Edges, WrapOnlyOnExactNamesWithTheWallsOff) {
  const EdgeCase c = GetParam();
  load_board("boom");
  display().hasBorder = c.walls;
  // The view's members refer to the carrier's own fields, so a view taken before the contact still
  // shows isDie as the contact leaves it.
  const SnakeView v = carrier_row("boom")->view(carrier());
  engine.random().script_int_draws({50, 0, 0, 0});
  EXPECT_TRUE(touch(item(c.item, c.tag)));
  EXPECT_EQ(carrier_at(), c.at);
  EXPECT_EQ(display().length, c.length);
  EXPECT_EQ(v.isDie, c.dies);
}

// Equal to the carrier's starting place, so a row that expects it says the contact must not move
// the carrier.
const eng::Vec3 kAt{100, 200, 7};
// Up and Down change y alone, Left and Right x alone, and z stays 7. From y = 200, Up gives -200 +
// 30 = -170 and Down gives -200 - 30 = -230, so swapped edges fail. The lower-case and
// trailing-blank rows catch a name comparison that ignores case or trims.
INSTANTIATE_TEST_SUITE_P(
    Copies, Edges,
    ::testing::Values(EdgeCase{"Up", "Up", "Untagged", false, {100, -170, 7}, 0, false},
                      EdgeCase{"Down", "Down", "Untagged", false, {100, -230, 7}, 0, false},
                      EdgeCase{"Left", "Left", "Untagged", false, {80, 200, 7}, 0, false},
                      EdgeCase{"Right", "Right", "Untagged", false, {140, 200, 7}, 0, false},
                      EdgeCase{"LowerCaseUpIsNoEdge", "up", "Untagged", false, kAt, 0, false},
                      EdgeCase{"UpWithATrailingBlankIsNoEdge", "Up ", "Untagged", false, kAt, 0, false},
                      EdgeCase{"FoodNamedUpIsEatenNotWrapped", "Up", "Food", false, kAt, 1, false},
                      EdgeCase{"FoodIsEatenWithTheWallsOn", "Up", "Food", true, kAt, 1, false},
                      EdgeCase{"AnEdgeKillsWithTheWallsOn", "Up", "Untagged", true, kAt, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct RealContact {
  const char* type;
  const char* tag;  // of the item the carrier's object meets
  int length;       // the display's afterwards
  int segments;     // in the carrier's bodyList
  bool dies;
};

class RealContacts : public CarrierTest, public ::testing::WithParamInterface<RealContact> {};

TEST_P(RealContacts, ABox2DContactRunsTheFirstTriggerRoutineOnce) {
  const RealContact c = GetParam();
  // The box and the kinematic body let the physics step find the contact, where the edge cases
  // above call touch() directly.
  load_board(c.type, live_with(R"(, {"type": "BoxCollider2D", "fields": {"size": [20, 20]}},
                                                   {"type": "Rigidbody2D", "fields": {"is_kinematic": true}})"));
  const SnakeView v = carrier_row(c.type)->view(carrier());
  display().hasBorder = false;
  engine.random().script_int_draws({50, 0, 0, 0});
  eng::Collider2D& other = item("Item", c.tag);
  other.set_trigger(true);
  // The x and y match the carrier's, so the two colliders overlap; the differing z has no part in
  // a 2D contact.
  other.transform().set_position({100, 200, 0});
  // The overlap lasts over two frames, so a row that expects a length or a segment count of 1 also
  // shows that staying in contact does not repeat the routine.
  frames(2, 0.05);
  EXPECT_EQ(display().length, c.length);
  EXPECT_EQ(v.bodyList.size(), static_cast<size_t>(c.segments));
  EXPECT_EQ(v.isDie, c.dies);
  EXPECT_EQ(stored("lasts"), c.dies);
  EXPECT_NE(engine.find("Canvas/Carrier"), nullptr) << "no own death handling ran (EnemyHealth's own Die removes it)";
}

INSTANTIATE_TEST_SUITE_P(Copies, RealContacts,
                         ::testing::Values(RealContact{"boom", "Body", 0, 0, true},
                                           RealContact{"LevelTimer", "Food", 0, 0, false},
                                           RealContact{"GunsUnlock", "Food", 1, 0, false},
                                           RealContact{"DailyBonus", "Reward", 0, 1, false},
                                           RealContact{"FoodMaker", "Body", 0, 0, true},
                                           RealContact{"SpinWithMouse", "Food", 1, 1, false},
                                           RealContact{"tuichu", "Body", 0, 0, true},
                                           RealContact{"EnemyHealth", "Body", 0, 0, true},
                                           RealContact{"CameraMover", "Food", 1, 1, false},
                                           RealContact{"AttackersSniper", "Body", 0, 0, true}),
                         [](const auto& info) { return std::string(info.param.type); });

// A mission script's own repeating tick ends with a death of its copy.
TEST_F(CarrierTest, ADeathStopsTheMissionScriptsTick) {
  Board board = live_with(R"(, {"type": "Animation"})");
  board.fields = std::string(kSceneFields) + R"(, "person1": {"ref": "carrier"}, "destination": {"ref": "carrier"})";
  load_board("Level6", board);
  run_until(1.2);
  Level6& script = static_cast<Level6&>(carrier());
  // Proves that the tick was running before the death; without it the check for no timed calls
  // below could pass on a script that never started one.
  ASSERT_TRUE(script.is_invoking<&Level6::_Update>());
  EXPECT_TRUE(touch(item("Body", "Body")));
  EXPECT_FALSE(script.is_invoking()) << "no timed call of the script is left";
  EXPECT_TRUE(stored("lasts"));
}

}  // namespace
}  // namespace game::test
