// The end of a game: the last result always, the best one when beaten, and the reload of the game
// 1.5 s of game time later unless the player went home first.
#include <optional>

#include "frontend/SettingKeys.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "snake/snake_fixture.h"

namespace game::test {
namespace {

// Ends games by calling Die directly, then checks the stored results and the scene loads that
// follow. The result cases compare one fixed game with different stored bests, while the reload
// tests count scene loads over game time. Nothing reloads within Die itself: the wait passes only
// as frames run, which leaves room to go home first.
struct ResultCase {
  const char* name;
  std::optional<int> stored_best;  // "bests" before the death, with "bestl" 9
  int best_score, best_length;     // after it
};

class Results : public SnakeTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(Results, TheLastAlwaysTheBestWhenBeaten) {
  const ResultCase c = GetParam();
  // An empty optional leaves both keys unwritten, which is the state of a first game and not the
  // same as a stored 0.
  if (c.stored_best) {
    keys::write(keys::kSnakeBestScore, *c.stored_best);
    keys::write(keys::kSnakeBestLength, 9);
  }
  start_game();
  // Sets the result directly. The length 4 differs from the stored 9, so the check shows which
  // game the best length belongs to.
  ui().score = 50;
  ui().length = 4;
  head().Die();
  EXPECT_TRUE(head().isDie);
  EXPECT_EQ(keys::read(keys::kSnakeLastScore), 50);
  EXPECT_EQ(keys::read(keys::kSnakeLastLength), 4);
  EXPECT_EQ(keys::read(keys::kSnakeBestScore), c.best_score);
  EXPECT_EQ(keys::read(keys::kSnakeBestLength), c.best_length);
  EXPECT_NE(engine.find("DieEffect(Clone)"), nullptr) << "the effect has no parent";
  EXPECT_EQ(eng::played_audio().back().event.clip, "snake_die");
}

// Score and length are replaced together, and only by a higher score: at 50 against 50 the old
// length 9 stays.
INSTANTIATE_TEST_SUITE_P(Snake, Results,
                         ::testing::Values(ResultCase{"NoStoredBest", std::nullopt, 50, 4},
                                           ResultCase{"ALowerBest", 40, 50, 4},
                                           ResultCase{"AnEqualBestStays", 50, 50, 9},
                                           ResultCase{"AHigherBestStays", 60, 60, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReloadTest : SnakeTest {
  size_t loads() { return engine.scene_loads().size(); }
};

TEST_F(ReloadTest, TheGameReloadsOneAndAHalfSecondsOfGameTimeAfterTheDeath) {
  start_game();
  head().Die();
  const size_t before = loads();
  const double died = eng::Time::time();
  // 14 frames of 0.1 s make 1.4 s, just short of the wait. Two more reach 1.6 s, so the result
  // does not hang on rounding at exactly 1.5 s.
  frames(14, 0.1);
  EXPECT_EQ(loads(), before) << "still waiting at " << eng::Time::time() - died;
  frames(2, 0.1);
  ASSERT_EQ(loads(), before + 1);
  EXPECT_EQ(engine.scene_loads().back().build, snake_builds::kGame);
  EXPECT_FALSE(head().isDie) << "a new head";
  EXPECT_EQ(ui().score, 0);
}

TEST_F(ReloadTest, HomeDuringTheWaitCancelsTheReload) {
  start_game();
  head().Die();
  frames(5, 0.1);
  ui().Home();
  // 3 s is well past the 1 s that was left of the wait, so a reload still pending would show up as
  // the latest load.
  frames(30, 0.1);
  EXPECT_EQ(engine.scene_loads().back().build, snake_builds::kStart);
  EXPECT_EQ(engine.scene_build_index(), snake_builds::kStart);
}

}  // namespace
}  // namespace game::test
