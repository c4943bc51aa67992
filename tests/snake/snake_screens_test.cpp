// The start screen's results, skin and wall choice, and the game's display: stages, pause, home.
#include <functional>
#include <string>

#include "frontend/SettingKeys.h"
#include "platform/collider_2d.h"
#include "platform/color_text.h"
#include "platform/engine.h"
#include "platform/settings_store.h"
#include "platform/ui.h"
#include "platform/ui_controls.h"
#include "snake/StartUIController.h"
#include "snake/snake_fixture.h"

namespace game::test {
namespace {

struct StartScreenTest : SnakeTest {
  // The scene is loaded at once and one frame is run, so that the screen has set its texts and
  // toggles before a test reads them. Keys a test wants the screen to find must be written before
  // this call. A failed ASSERT leaves only this helper, not the calling test.
  void open_start() {
    ASSERT_TRUE(engine.load_scene_now(snake_builds::kStart));
    frames(1);
  }
  StartUIController& start_screen() { return *object("Canvas").get_component<StartUIController>(); }
  std::string text(const char* path) { return object(path).get_component<eng::Text>()->text; }
  bool on(const char* path) { return object(path).get_component<eng::Toggle>()->is_on(); }
};

TEST_F(StartScreenTest, AFreshStoreShowsZerosAndStoresBlueAndWalls) {
  open_start();
  EXPECT_EQ(text("Canvas/Last"), "上次：长度0，分数0");
  EXPECT_EQ(text("Canvas/Best"), "最好：长度0，分数0");
  EXPECT_TRUE(on("Canvas/Blue"));
  EXPECT_FALSE(on("Canvas/Yellow"));
  EXPECT_TRUE(on("Canvas/Walls"));
  EXPECT_FALSE(on("Canvas/NoWalls"));
  EXPECT_EQ(keys::read(keys::kSnakeHead), "sh01");
  EXPECT_EQ(keys::read(keys::kSnakeBody1), "sb0101");
  EXPECT_EQ(keys::read(keys::kSnakeBody2), "sb0102");
  // The fallback of -1 is neither border value, so a 1 here proves that opening the screen wrote
  // the key; a missing key would read -1.
  EXPECT_EQ(keys::read(keys::kSnakeBorder, -1), 1);
}

TEST_F(StartScreenTest, StoredResultsAreShownJoinedWithoutSpaces) {
  keys::write(keys::kSnakeLastLength, 3);
  keys::write(keys::kSnakeLastScore, 15);
  keys::write(keys::kSnakeBestLength, 12);
  keys::write(keys::kSnakeBestScore, 1120);
  open_start();
  EXPECT_EQ(text("Canvas/Last"), "上次：长度3，分数15");
  EXPECT_EQ(text("Canvas/Best"), "最好：长度12，分数1120");
}

// One row of the stored-choice table: what the store holds before the screen opens, and the
// toggles that must follow. One bool is enough for each pair of toggles, because the partner must
// show the opposite.
struct StoredChoice {
  const char* name;
  std::function<void(eng::SettingsStore&)> store;
  bool blue, walls;  // the toggles switched on, and so the keys stored
};

class StoredChoices : public StartScreenTest, public ::testing::WithParamInterface<StoredChoice> {};

TEST_P(StoredChoices, SwitchOnTheirTogglesAndAreStoredNormalised) {
  const StoredChoice& c = GetParam();
  // The row fills the store before the screen opens, since opening reads it. The rows use the
  // store's own setters with the bare key name, which lets them put a value of the wrong type
  // under a key.
  c.store(engine.store());
  open_start();
  EXPECT_EQ(on("Canvas/Blue"), c.blue);
  EXPECT_EQ(on("Canvas/Yellow"), !c.blue);
  EXPECT_EQ(on("Canvas/Walls"), c.walls);
  EXPECT_EQ(on("Canvas/NoWalls"), !c.walls);
  EXPECT_EQ(keys::read(keys::kSnakeHead), c.blue ? "sh01" : "sh02");
  EXPECT_EQ(keys::read(keys::kSnakeBody1), c.blue ? "sb0101" : "sb0201");
  EXPECT_EQ(keys::read(keys::kSnakeBody2), c.blue ? "sb0102" : "sb0202");
  EXPECT_EQ(keys::read(keys::kSnakeBorder, -1), c.walls ? 1 : 0);
}

// The text 0 under the border key gives walls although the number 0 gives none: a value of the
// wrong type ends in the same choice as a fresh store. A value of the right type that is not the
// expected one, such as 7, takes the second choice instead.
INSTANTIATE_TEST_SUITE_P(
    Snake, StoredChoices,
    ::testing::Values(
        StoredChoice{"StoredYellow", [](eng::SettingsStore& s) { s.set_string(keys::kSnakeHead.name, "sh02"); }, false, true},
        StoredChoice{"AnyOtherHeadIsYellow", [](eng::SettingsStore& s) { s.set_string(keys::kSnakeHead.name, "../sh01"); }, false, true},
        StoredChoice{"AHeadOfTheWrongTypeReadsBlue", [](eng::SettingsStore& s) { s.set_int(keys::kSnakeHead.name, 2); }, true, true},
        StoredChoice{"StoredNoWalls", [](eng::SettingsStore& s) { s.set_int(keys::kSnakeBorder.name, 0); }, true, false},
        StoredChoice{"ABorderOtherThanOneIsNoWalls", [](eng::SettingsStore& s) { s.set_int(keys::kSnakeBorder.name, 7); }, true, false},
        StoredChoice{"ABorderOfTheWrongTypeReadsWalls", [](eng::SettingsStore& s) { s.set_string(keys::kSnakeBorder.name, "0"); }, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartScreenTest, OnlyAToggleSwitchedOnWrites) {
  open_start();
  engine.post_ui_action([] { eng::Ui::click("Canvas/Yellow"); });
  engine.post_ui_action([] { eng::Ui::click("Canvas/NoWalls"); });
  frames(1);
  EXPECT_EQ(keys::read(keys::kSnakeHead), "sh02");
  EXPECT_EQ(keys::read(keys::kSnakeBody1), "sb0201");
  EXPECT_EQ(keys::read(keys::kSnakeBorder, -1), 0);
  // Called with false, the handlers must leave the keys alone, so the yellow skin and the missing
  // walls stored by the clicks above survive. A write here would let the toggle going off
  // overwrite the choice of the one going on.
  start_screen().BlueSelected(false);
  start_screen().BorderSelected(false);
  EXPECT_EQ(keys::read(keys::kSnakeHead), "sh02");
  EXPECT_EQ(keys::read(keys::kSnakeBorder, -1), 0);
  start_screen().BlueSelected(true);
  start_screen().BorderSelected(true);
  EXPECT_EQ(keys::read(keys::kSnakeBody2), "sb0102");
  EXPECT_EQ(keys::read(keys::kSnakeBorder, -1), 1);
}

TEST_F(StartScreenTest, StartLoadsTheGameInTheSkinChosen) {
  keys::write(keys::kSnakeHead, "sh02");
  open_start();
  // Blue is queued before Start so that its skin replaces sh02 in the store before the game scene
  // reads it. Two frames leave room for the clicks and for the scene change they ask for.
  engine.post_ui_action([] { eng::Ui::click("Canvas/Blue"); });
  engine.post_ui_action([] { eng::Ui::click("Canvas/Start"); });
  frames(2);
  ASSERT_EQ(engine.scene_build_index(), snake_builds::kGame);
  EXPECT_EQ(object("Canvas/Head").get_component<eng::Image>()->sprite, "sh01");
  EXPECT_EQ(head().bodySprites[1].name(), "sb0102");
}

struct StageCase {
  int score;
  const char* color;  // the board's, as the scene or the stage sets it
  const char* message;
};

class Stages : public SnakeTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(Stages, TintTheBoardAndNameTheStage) {
  const StageCase c = GetParam();
  start_game();
  ui().score = c.score;
  frames(1);
  EXPECT_EQ(ui().bgImage->color, *eng::parse_html_color(c.color));
  EXPECT_EQ(ui().msgText->text, c.message);
}

// The scores sit at edges of the stages: 299 is the last of the first stage and 300 begins the
// second, while 1099 still belongs to the fifth and 1100 is already endless. The score makes up
// the test's name, so each one may occur only once here.
INSTANTIATE_TEST_SUITE_P(Snake, Stages,
                         ::testing::Values(StageCase{299, "#F5F5F5FF", "阶段1"}, StageCase{300, "#CCEEFFFF", "阶段2"},
                                           StageCase{500, "#CCFFDBFF", "阶段3"}, StageCase{899, "#EBFFCCFF", "阶段4"},
                                           StageCase{1099, "#FFF3CCFF", "阶段5"}, StageCase{1100, "#FFDACCFF", "无尽阶段"},
                                           StageCase{5000, "#FFDACCFF", "无尽阶段"}),
                         [](const auto& info) { return "Score" + std::to_string(info.param.score); });

TEST_F(SnakeTest, ScoresAndLengthsAreShownOnTwoLines) {
  start_game();
  ui().UpdateUI(5, 1);
  ui().UpdateUI(140, 1);
  EXPECT_EQ(ui().scoreText->text, "得分:\n145");
  EXPECT_EQ(ui().lengthText->text, "长度:\n2");
}

TEST_F(SnakeTest, PausingTwiceRunsTimeAgainWithTheFirstPicture) {
  start_game();
  ui().Pause();
  EXPECT_TRUE(ui().isPause);
  EXPECT_EQ(eng::Time::time_scale(), 0);
  EXPECT_EQ(ui().pauseImage->sprite, "play");
  ui().Pause();
  EXPECT_FALSE(ui().isPause);
  EXPECT_EQ(eng::Time::time_scale(), 1);
  EXPECT_EQ(ui().pauseImage->sprite, "pause");
}

TEST_F(SnakeTest, HomeWhilePausedThenStartGivesARunningGame) {
  start_game();
  engine.post_ui_action([] { eng::Ui::click("Canvas/Pause"); });
  frames(1);
  ASSERT_EQ(eng::Time::time_scale(), 0);
  engine.post_ui_action([] { eng::Ui::click("Canvas/Home"); });
  frames(2);
  ASSERT_EQ(engine.scene_build_index(), snake_builds::kStart);
  // The time scale belongs to the engine and not to the scene, so going home has to set it back to
  // 1. Left at 0, it would make the game started next stand still.
  EXPECT_EQ(eng::Time::time_scale(), 1);
  engine.post_ui_action([] { eng::Ui::click("Canvas/Start"); });
  frames(2);
  ASSERT_EQ(engine.scene_build_index(), snake_builds::kGame);
  const eng::Vec3 at = head_at();
  frames(30);
  EXPECT_NE(head_at(), at) << "the new game steps";
}

TEST_F(SnakeTest, WallsOffHideTheEdgePicturesAndKeepTheirColliders) {
  keys::write(keys::kSnakeBorder, 0);
  start_game();
  EXPECT_FALSE(ui().hasBorder);
  for (const char* edge : {"Up", "Down", "Left", "Right"}) {
    eng::GameObject& o = object(std::string("Canvas/Board/") + edge);
    EXPECT_FALSE(o.get_component<eng::Image>()->enabled()) << edge;
    // The hidden edges must still report contacts, since with walls off a touch on an edge is what
    // moves the head across the board.
    EXPECT_TRUE(o.get_component<eng::BoxCollider2D>()->in_world()) << edge;
  }
  EXPECT_TRUE(object("Canvas/Board").get_component<eng::Image>()->enabled()) << "only the children";
}

}  // namespace
}  // namespace game::test
