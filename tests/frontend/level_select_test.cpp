// The level-select template in an engine of its own scene list (tests/frontend/fixtures/level_select):
// map and level buttons opened by stored stars, the chosen level's template created by name.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/LeveSelect.h"
#include "frontend/MapSelect.h"
#include "game_fixture.h"
#include "platform/log.h"
#include "platform/settings_store.h"

namespace game::test {
namespace {

// Loads small scenes with a chosen set of stored values and reads which buttons and maps open.
// Scene 0 holds the maps and their level panels, scene 2 creates the chosen level's template. A
// level's stars are stored under "level" plus its number, the total that opens maps under its own
// key totalNum, and the chosen level under nowLevel, which passes it from one scene to the other.
// Panels start hidden, so a test shows a panel or selects its map before it relies on the buttons.
struct LevelSelect : ::testing::Test {
  // Static, because the initialiser of engine calls it while the fixture is still under
  // construction.
  static eng::EngineOptions options() {
    eng::EngineOptions o = GameTest::options();
    o.scenes_dir = std::string(SNIPER_SOURCE_DIR) + "/tests/frontend/fixtures/level_select";
    return o;
  }
  void open_select_scene() {
    ASSERT_TRUE(engine.load_scene_now(0));
    engine.run_frame(1.0 / 60);
  }
  // Also finds hidden objects, such as the panels before they are shown. Throwing makes a wrong
  // path fail with its name instead of a null dereference.
  eng::GameObject& any(const std::string& path) {
    eng::GameObject* o = engine.find_any(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  // Shows a panel, so that its buttons wake and start.
  void show(const std::string& panel) {
    any("Canvas/" + panel).set_active(true);
    engine.run_frame(1.0 / 60);
  }
  // Levels 1 to 3 sit on the first panel, higher ones on the second: 3 is Canvas/Panel1/3 and 4 is
  // Canvas/Panel2/4.
  eng::GameObject& button(int level) {
    return any("Canvas/Panel" + std::to_string(level <= 3 ? 1 : 2) + "/" + std::to_string(level));
  }
  bool open(int level) { return any(button(level).path() + "/num").active_self(); }
  int stars_shown(int level) {
    int n = 0;
    for (int i = 1; i <= 3; ++i) n += any(button(level).path() + "/Star" + std::to_string(i)).active_self();
    return n;
  }
  MapSelect& map(int k) { return *any("Canvas/MapView/Map" + std::to_string(k)).get_component<MapSelect>(); }
  eng::SettingsStore& store() { return engine.store(); }
  int warnings() { return engine.log().count(eng::LogLevel::Warning); }
  eng::Engine engine{options()};
};

struct StarsCase {
  const char* name;
  std::vector<std::pair<int, int>> stored;  // level, stars
  std::vector<bool> open;                   // levels 1 to 3
  std::vector<int> shown;                   // star icons of levels 1 to 3
};

// A level opens when the level before it has a positive star count; level 1 needs none. Icons show
// the level's own stars, at most three and only on an open button: with {2, 1} alone, level 3
// opens, but level 2 stays closed and shows none of its stars.
TEST_F(LevelSelect, StoredStarsOpenButtonsAndShowTheirIcons) {
  const StarsCase cases[] = {
      {"none stored: only the first", {}, {true, false, false}, {0, 0, 0}},
      {"stars of level 1 open level 2", {{1, 2}}, {true, true, false}, {2, 0, 0}},
      {"a chain", {{1, 3}, {2, 1}}, {true, true, true}, {3, 1, 0}},
      {"a gap: level 3 opens, level 2 not", {{2, 1}}, {true, false, true}, {0, 0, 0}},
      {"more stars than icons show all", {{1, 7}, {2, 3}}, {true, true, true}, {3, 3, 0}},
      {"a negative count opens nothing", {{1, -4}}, {true, false, false}, {0, 0, 0}},
  };
  for (const StarsCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one store; stars left from the case before would open further levels.
    store().delete_all();
    for (auto [level, stars] : c.stored) store().set_int("level" + std::to_string(level), stars);
    open_select_scene();
    show("Panel1");
    for (int level = 1; level <= 3; ++level) {
      EXPECT_EQ(open(level), c.open[level - 1]) << "level " << level;
      EXPECT_EQ(button(level).get_component<LeveSelect>()->isSelect, c.open[level - 1]) << "level " << level;
      EXPECT_EQ(stars_shown(level), c.shown[level - 1]) << "level " << level;
    }
  }
}

TEST_F(LevelSelect, AnOpenButtonShowsItsPicture) {
  open_select_scene();
  show("Panel1");
  EXPECT_EQ(button(1).get_component<eng::Image>()->sprite, "level_open");
  EXPECT_EQ(button(2).get_component<eng::Image>()->sprite, "level_locked");
}

TEST_F(LevelSelect, MapsOpenByTheTotalAgainstTheirThreshold) {
  struct Case {
    int total;
    bool second_open;
  };
  // The second map needs 5: a total of 4 keeps it locked and 5 opens it, so reaching the threshold
  // is enough. The same rule opens map 1 at 0.
  for (const Case c : {Case{0, false}, Case{4, false}, Case{5, true}, Case{21, true}}) {
    SCOPED_TRACE(c.total);
    store().set_int("totalNum", c.total);
    open_select_scene();
    EXPECT_TRUE(map(1).isSelect);  // its threshold is 0
    EXPECT_FALSE(any("Canvas/MapView/Map1/Lock").active_self());
    EXPECT_EQ(map(2).isSelect, c.second_open);
    EXPECT_EQ(any("Canvas/MapView/Map2/Lock").active_self(), !c.second_open);
    EXPECT_EQ(any("Canvas/MapView/Map2/Stars").active_self(), c.second_open);
    // On a locked map this changes nothing, so the map view stays and the panel remains hidden.
    map(2).Selected();
    EXPECT_EQ(any("Canvas/Panel2").active_self(), c.second_open);
    EXPECT_EQ(any("Canvas/MapView").active_self(), !c.second_open);
    map(2).panelSelect();
    EXPECT_FALSE(any("Canvas/Panel2").active_self());
    EXPECT_TRUE(any("Canvas/MapView").active_self());
  }
}

TEST_F(LevelSelect, TheStarsTextSumsTheMapsLevels) {
  open_select_scene();
  EXPECT_EQ(any("Canvas/MapView/Map1/Stars/Count").get_component<eng::Text>()->text, "0/21");
  // A total of 5 is what unlocks the second map. The texts add up the levels' own stars: map 1
  // gets 3 + 0 + 2 = 5, map 2 gets 1 + 2 = 3, and the 3 of level 7 appear in neither.
  store().set_int("totalNum", 5);
  store().set_int("level1", 3);
  store().set_int("level3", 2);
  store().set_int("level4", 1);  // on the second map
  store().set_int("level5", 2);
  store().set_int("level7", 3);  // on neither
  open_select_scene();
  EXPECT_EQ(any("Canvas/MapView/Map1/Stars/Count").get_component<eng::Text>()->text, "5/21");
  EXPECT_EQ(any("Canvas/MapView/Map2/Stars/Count").get_component<eng::Text>()->text, "3/21");
}

TEST_F(LevelSelect, AnEditedStoreCannotOverflowTheSum) {
  // Two int maxima would overflow an int; the text has to hold at 2147483647.
  store().set_int("level1", 2147483647);
  store().set_int("level2", 2147483647);
  open_select_scene();
  EXPECT_EQ(any("Canvas/MapView/Map1/Stars/Count").get_component<eng::Text>()->text, "2147483647/21");
}

TEST_F(LevelSelect, SelectingAnOpenLevelStoresItsNameAndLoadsSceneTwoOfItsOwnList) {
  // One star on level 2 opens level 3, while level 2 stays closed because level 1 has none.
  store().set_int("level2", 1);
  open_select_scene();
  map(1).Selected();
  engine.run_frame(1.0 / 60);
  button(2).get_component<LeveSelect>()->Selected();  // closed: nothing happens
  engine.run_frame(1.0 / 60);
  EXPECT_EQ(engine.scene_name(), "LevelSelect");
  EXPECT_EQ(store().get_string("nowLevel", "-"), "-");
  button(3).get_component<LeveSelect>()->Selected();
  engine.run_frame(1.0 / 60);
  EXPECT_EQ(store().get_string("nowLevel", ""), "level3");
  EXPECT_EQ(engine.scene_loads().back().build, 2);
  EXPECT_EQ(engine.scene_name(), "Level");
  EXPECT_NE(engine.find("level3(Clone)/Ground"), nullptr);
  EXPECT_EQ(warnings(), 0);
}

TEST_F(LevelSelect, TheLevelSceneCreatesOnlyATemplateItBroughtIn) {
  struct Case {
    const char* stored;
    const char* created;  // nullptr: nothing
  };
  for (const Case c : {Case{"level3", "level3(Clone)"}, Case{"level6", "level6(Clone)"}, Case{"", nullptr},
                       Case{"level99", nullptr}, Case{"../scenes/menu", nullptr}, Case{"Loader", nullptr}}) {
    SCOPED_TRACE(c.stored);
    store().set_string("nowLevel", c.stored);
    const int warned = warnings();
    ASSERT_TRUE(engine.load_scene_now(2));
    int roots = 0;
    // Counts every root whose name starts with level, so an extra template would fail the case
    // too.
    for (eng::GameObject* root : engine.root_objects()) roots += root->name().starts_with("level");
    EXPECT_EQ(roots, c.created ? 1 : 0);
    if (c.created) {
      EXPECT_NE(engine.find(c.created), nullptr);
    }
    EXPECT_EQ(warnings() - warned, c.created ? 0 : 1);
  }
}

// Button names that are no level number within the int range keep their buttons closed.
TEST(LevelButtonNames, ThatAreNoNumberKeepTheirButtonsClosed) {
  eng::Engine engine(GameTest::options());
  // The button named -2147483648 asks for the stars of the level before it, a number that a 32-bit
  // int cannot hold.
  engine.store().set_int("level-2147483649", 1);  // the level before the lowest int
  engine.store().set_int("level41", 1);
  // The names tried are a word, with isSelect preset to true, one above the int maximum, the int
  // minimum, and 42 with spaces, which opens through level41. Every num starts hidden, so a shown
  // one was switched on after the load.
  ASSERT_TRUE(engine.load_scene_text(R"({"scene": "names", "objects": [{"id": "panel", "children": [
    {"id": "first", "name": "1", "components": [{"type": "Image"}, {"type": "LeveSelect"}], "children": [{"id": "n1", "name": "num", "active": false}]},
    {"id": "word", "name": "four", "components": [{"type": "Image"}, {"type": "LeveSelect", "fields": {"isSelect": true}}],
     "children": [{"id": "n2", "name": "num", "active": false}]},
    {"id": "big", "name": "2147483648", "components": [{"type": "Image"}, {"type": "LeveSelect"}], "children": [{"id": "n3", "name": "num", "active": false}]},
    {"id": "min", "name": "-2147483648", "components": [{"type": "Image"}, {"type": "LeveSelect"}], "children": [{"id": "n4", "name": "num", "active": false}]},
    {"id": "spaced", "name": " 42 ", "components": [{"type": "Image"}, {"type": "LeveSelect"}], "children": [{"id": "n5", "name": "num", "active": false}]}]}]})"));
  engine.run_frame(1.0 / 60);
  auto shown = [&](const char* button) { return engine.find_any(std::string("panel/") + button + "/num")->active_self(); };
  EXPECT_TRUE(shown("1"));
  EXPECT_FALSE(shown("four"));
  EXPECT_FALSE(shown("2147483648"));
  EXPECT_TRUE(shown("-2147483648"));
  EXPECT_TRUE(shown(" 42 "));  // a whole number with spaces around, as numbers are read
  EXPECT_EQ(engine.log().count(eng::LogLevel::Error), 0);
}

}  // namespace
}  // namespace game::test
